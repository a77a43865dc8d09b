#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Quorvel::Utilities::Logging {

// The readable, namespace-qualified name of a type ("Quorvel::AsyncLoading::Result").
std::string DemangledName(const std::type_info& type);
std::string DemangledName(const char* mangled);

template <class T>
std::string TypeNameOf(const T& value) {
    return DemangledName(typeid(value));
}

// "type: message" of a failure; empty for no failure.
std::string ExceptionText(const std::exception_ptr& failure);

}  // namespace Quorvel::Utilities::Logging
