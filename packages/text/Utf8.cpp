/*
 * Copies bytes into a string, replacing what is not well-formed UTF-8. SequenceLength judges one
 * sequence at a time, and the sign of its result tells ValidUtf8 whether to copy or replace that
 * many bytes.
 */
#include "text/Utf8.h"

#include <cstdint>

namespace Quorvel::Text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at i, or the length of its maximal
// ill-formed prefix as a negative number (at least 1).
int SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(s[i]);
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    // Only the second byte has a narrowed range: the limits below shut out overlong forms after E0
    // and F0, surrogates after ED and values beyond U+10FFFF after F4.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (i + static_cast<std::size_t>(k) >= s.size()) {
            // The k bytes before the failing one form the prefix; the failing byte is examined
            // afresh as a possible lead. E2 82 41 gives -2, so one replacement is followed by the
            // letter A.
            return -k;
        }
        const auto b = static_cast<std::uint8_t>(s[i + static_cast<std::size_t>(k)]);
        const bool ok = k == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!ok) {
            return -k;
        }
    }
    return length;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    // Enough for well-formed input; a replacement takes three bytes, so bad input can grow past
    // it.
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const int length = SequenceLength(bytes, i);
        if (length > 0) {
            text.append(bytes.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else {
            text += kReplacement;
            i += static_cast<std::size_t>(-length);
        }
    }
    return text;
}

}  // namespace Quorvel::Text
