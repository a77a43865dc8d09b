#pragma once

#include <stdexcept>
#include <string>

namespace Quorvel::SceneSystem {

// A scene request that was refused or failed; the text says which and why.
class SceneOperationException : public std::runtime_error {
public:
    explicit SceneOperationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Quorvel::SceneSystem
