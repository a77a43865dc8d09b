#pragma once

#include <optional>
#include <string_view>

namespace Quor::DataManagement::Parsers {

enum class ParseStatus : int { Ok = 0, WrongFormat = 1, Duplicate = 2, InvalidOperation = 3 };

// Name of a status; throws std::out_of_range for a value outside the enumeration.
std::string_view ToString(ParseStatus status);
// The status of an exact name, or nothing.
std::optional<ParseStatus> ParseStatusFromString(std::string_view name);

}  // namespace Quor::DataManagement::Parsers
