/*
 * Turns compiler type names and caught exceptions into readable text; each path ends in the
 * demangler below.
 */
#include "logging/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quorvel::Utilities::Logging {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. A name it cannot demangle
    // comes back unchanged.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string DemangledName(const std::type_info& type) {
    return DemangledName(type.name());
}

std::string ExceptionText(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return DemangledName(typeid(e)) + ": " + e.what();
    } catch (...) {
        // A thrown value outside std::exception, such as an int, carries no message, so its type
        // name is the whole text.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type != nullptr ? DemangledName(*type) : std::string("unknown exception");
    }
}

}  // namespace Quorvel::Utilities::Logging
