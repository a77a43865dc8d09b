#pragma once

#include <exception>
#include <string>

#include "mvrp/Exceptions/QuorMVRPException.h"

namespace Quor::MVRP::Serialization {

// A failed write or read of saved model bytes, with the serialization log at that moment.
class SerializationException : public Exceptions::QuorMVRPException {
public:
    SerializationException(const std::string& message, const std::string* log, std::exception_ptr inner)
        : QuorMVRPException(message, std::move(inner)),
          log_(log != nullptr ? *log : std::string("No logging information available.")) {}

    const std::string& SerializationLog() const { return log_; }

    // The message of the inner failure, or "No inner exception." when there is none.
    std::string InnerMessage() const;

private:
    std::string log_;
};

// A read past the end of saved bytes, or a count that the remaining bytes cannot hold.
class EndOfDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quor::MVRP::Serialization
