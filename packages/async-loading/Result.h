#pragma once

#include <exception>
#include <string>
#include <utility>

#include "async-loading/Status.h"

namespace Quorvel::AsyncLoading {

// The outcome of an operation that may fail in an expected way: Ok, Error (with the
// failure) or NotFound.
class Result {
public:
    explicit Result(AsyncLoading::Status status) : status_(status) {}
    // An Error result carrying the failure; the stack where the result was made is kept
    // with it for the log.
    explicit Result(std::exception_ptr failure);
    static Result CreateOk() { return Result(AsyncLoading::Status::Ok); }

    AsyncLoading::Status Status() const { return status_; }
    // Set only for Error.
    const std::exception_ptr& Exception() const { return exception_; }
    // The failure's type and message; empty when there is none.
    std::string ExceptionText() const;
    // Where the result was made, for the log file.
    const std::string& StackTrace() const { return stackTrace_; }

private:
    AsyncLoading::Status status_;
    std::exception_ptr exception_;
    std::string stackTrace_;
};

// A result with a value; the value stays at its default for Error.
template <class T>
class ResultOf : public Result {
public:
    ResultOf(AsyncLoading::Status status, T value) : Result(status), value_(std::move(value)) {}
    explicit ResultOf(std::exception_ptr failure) : Result(std::move(failure)), value_() {}
    static ResultOf CreateOk(T value) { return ResultOf(AsyncLoading::Status::Ok, std::move(value)); }

    const T& Value() const { return value_; }
    T& Value() { return value_; }

private:
    T value_;
};

}  // namespace Quorvel::AsyncLoading
