#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quor::MVRP::Exceptions {

// Misuse of the model framework.
class QuorMVRPException : public std::runtime_error {
public:
    explicit QuorMVRPException(const std::string& message) : std::runtime_error(message) {}
    QuorMVRPException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

// A typed property or collection lookup asked for another value type than the property holds.
class PropertyTypeMismatch : public std::logic_error {
public:
    explicit PropertyTypeMismatch(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Quor::MVRP::Exceptions
