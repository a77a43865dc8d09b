#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Text {

// Texts are compared ordinally, never by the machine's locale: these touch ASCII letters and
// blanks only and keep every other byte (UTF-8 included) as it is.

// Space, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One byte: A-Z lower-cased, every other byte kept.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A-Z lower-cased.
std::string ToLowerAscii(std::string_view text);

// Without the leading and trailing blanks.
std::string_view Trim(std::string_view text);

// Equal once both are lower-cased.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Quorvel::Text
