/*
 * Shortens a type's demangled name for log messages to what follows the last "::", or keeps it
 * whole.
 */
#include "UiSystem/Framework/UiController.h"

#include "di/TypeName.h"

namespace Quorvel::UiSystem::Detail {

std::string ReadableTypeName(const std::type_info& type) {
    auto name = Quor::DI::Demangle(type.name());
    const auto last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace Quorvel::UiSystem::Detail
