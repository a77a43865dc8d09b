#pragma once

#include <stdexcept>
#include <string>

namespace Quor::DI {

// A binding that cannot be resolved (missing, ambiguous, cyclic, its scope ended) or a
// container used out of turn (binding after Start). The message names the types involved.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Quor::DI
