/*
 * Converts parse statuses to their names and back by searching one shared table, so the two
 * directions cannot disagree. A new status needs its own row here, and the array size raised with
 * it.
 */
#include "data-management/Parsers/ParseStatus.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quor::DataManagement::Parsers {

namespace {
constexpr std::array<std::pair<ParseStatus, std::string_view>, 4> kNames{{
    {ParseStatus::Ok, "Ok"},
    {ParseStatus::WrongFormat, "WrongFormat"},
    {ParseStatus::Duplicate, "Duplicate"},
    {ParseStatus::InvalidOperation, "InvalidOperation"},
}};
}  // namespace

std::string_view ToString(ParseStatus status) {
    for (const auto& [value, name] : kNames) {
        if (value == status) {
            return name;
        }
    }
    throw std::out_of_range("ParseStatus out of range: " + std::to_string(static_cast<int>(status)));
}

std::optional<ParseStatus> ParseStatusFromString(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    // The comparison is exact, so "ok" in lower case ends here too.
    return std::nullopt;
}

}  // namespace Quor::DataManagement::Parsers
