#pragma once

#include <stdexcept>
#include <string>

namespace Quor::DataManagement {

// A table name or a (table, instance, value) key registered twice.
class DuplicateEntryError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An operation that the store does not allow in its current state.
class InvalidDataOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A document whose rows do not have the shape of a data table.
class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quor::DataManagement
