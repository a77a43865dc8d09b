/*
 * Converts between text and raw bytes: ToBytes copies without validating, while AsUtf8String
 * repairs ill-formed input, so a round trip keeps only well-formed text unchanged.
 */
#include "utilities/Extensions/StringExtensions.h"

#include "text/Utf8.h"

namespace Quorvel::Utilities::StringExtensions {

std::vector<std::uint8_t> ToBytes(std::string_view s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

std::string AsUtf8String(std::span<const std::uint8_t> buffer) {
    return Text::ValidUtf8(std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
}

}  // namespace Quorvel::Utilities::StringExtensions
