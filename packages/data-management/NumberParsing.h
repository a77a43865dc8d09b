#pragma once

#include <cstdint>
#include <string_view>

// Invariant-culture text to number conversions of the data tables. None of them depends on the
// machine's locale.
namespace Quor::DataManagement::NumberParsing {

// Any number style: surrounding blanks, a leading or a trailing sign, parentheses for a negative
// number, "." as decimal point, "," as group separator in the integer part, an exponent, the
// invariant currency sign; also "Infinity", "-Infinity" and "NaN" (any letter case). A value too
// large for a float fails; one too small becomes 0.
bool TryParseFloat(std::string_view text, float& result);

// Integer style: surrounding blanks and a leading sign only; out of range fails.
bool TryParseInt32(std::string_view text, std::int32_t& result);
bool TryParseUInt64(std::string_view text, std::uint64_t& result);

// "True" or "False" in any letter case, surrounding blanks allowed.
bool TryParseBool(std::string_view text, bool& result);

}  // namespace Quor::DataManagement::NumberParsing
