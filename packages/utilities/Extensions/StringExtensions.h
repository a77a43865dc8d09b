#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Utilities::StringExtensions {

// The UTF-8 bytes of the text, without a byte-order mark.
std::vector<std::uint8_t> ToBytes(std::string_view s);

// The text of UTF-8 bytes; each ill-formed sequence (bad lead or continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short) becomes U+FFFD.
std::string AsUtf8String(std::span<const std::uint8_t> buffer);

}  // namespace Quorvel::Utilities::StringExtensions
