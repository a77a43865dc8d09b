#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Quorvel::PersistentData::IO {

enum class IOStatus { Ok = 0, Error = 1, NotFound = 2 };

// Outcome of one file operation: Ok, NotFound (no file), or Error with the failure.
struct IOResult {
    IOStatus Status = IOStatus::Ok;
    std::exception_ptr Exception;

    static IOResult CreateOk() { return {}; }
    static IOResult NotFound() { return {IOStatus::NotFound, nullptr}; }
    static IOResult Failed(std::exception_ptr e) { return {IOStatus::Error, std::move(e)}; }
};

// A read's outcome with the file's bytes when Ok.
struct IOReadResult : IOResult {
    std::vector<std::uint8_t> Value;
};

}  // namespace Quorvel::PersistentData::IO
