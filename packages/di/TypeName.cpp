/*
 * Keeps the logging header out of TypeName.h by forwarding to its demangler here.
 */
#include "di/TypeName.h"

#include "logging/ExceptionText.h"

namespace Quor::DI {

std::string Demangle(const char* mangled) {
    return Quorvel::Utilities::Logging::DemangledName(mangled);
}

}  // namespace Quor::DI
