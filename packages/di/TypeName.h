#pragma once

#include <string>
#include <typeinfo>

namespace Quor::DI {

// The readable form of a compiler type name ("Quor::DI::Container").
std::string Demangle(const char* mangled);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

}  // namespace Quor::DI
