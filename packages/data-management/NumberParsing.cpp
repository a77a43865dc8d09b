/*
 * Turns table text into floats, integers and booleans with std::from_chars and hand-written
 * scanning, so that signs, blanks and separators are dealt with before from_chars sees the digits.
 * Floats first try a short path for plain decimals; anything else goes through a left-to-right
 * scan that strips the decoration, rebuilds the number if needed and applies the sign last. Words
 * such as "nan" are tried once that scan cannot account for the whole text. Both integer parsers
 * share one reader that yields a sign and a 64-bit magnitude, and then apply their own range. On
 * failure the caller's result keeps its old value.
 */
#include "data-management/NumberParsing.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "text/Ascii.h"

namespace Quor::DataManagement::NumberParsing {

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // the invariant currency sign, UTF-8

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gets the whole original text, not what the number scan left over. A sign before "nan" is
// accepted but has no effect on the result.
bool TryParseSymbol(std::string_view text, float& result) {
    text = Quorvel::Text::Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (Quorvel::Text::EqualsIgnoreCase(text, "infinity")) {
        result = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (Quorvel::Text::EqualsIgnoreCase(text, "nan")) {
        result = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    return false;
}

// Parses an unsigned run of decimal digits that must fill `digits` entirely.
template <typename T>
bool ParseDigits(std::string_view digits, T& value) {
    if (digits.empty()) {
        return false;
    }
    // Checking each character first leaves overflow of T as the failure for from_chars to report.
    for (char c : digits) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return ec == std::errc{} && end == digits.data() + digits.size();
}

// Integer style: surrounding blanks, a leading sign, decimal digits.
bool ParseInteger(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    // The sign is split off so that the magnitude of a negative number can be range-checked
    // unsigned. Blanks between the sign and the digits fail, because only the outer ones are
    // trimmed.
    text = Quorvel::Text::Trim(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return ParseDigits(text, magnitude);
}

}  // namespace

namespace {

// Digits with at most one decimal point, as nearly every number in the tables is written.
bool IsPlainDecimal(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "5." and ".5" count as plain; an empty text or a lone "." does not.
    return digit;
}

}  // namespace

bool TryParseFloat(std::string_view text, float& result) {
    if (IsPlainDecimal(text)) {
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc{} && end == text.data() + text.size()) {
            result = value;
            return true;
        }
        // out of range: the full reading below tells overflow from underflow
    }
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    bool sign = false;
    bool parens = false;
    bool currency = false;
    auto currencyAt = [&](std::size_t at) { return text.substr(at, kCurrencySign.size()) == kCurrencySign; };

    // Leading blanks, sign or "(", currency sign. A blank after the sign is allowed only once a
    // currency sign was seen.
    while (i < n) {
        char c = text[i];
        // With "(" also counted as a sign, "( 5)" stops here and fails, while "- 5" fails for the
        // same reason.
        if (Quorvel::Text::IsBlank(c) && (!sign || currency)) {
            ++i;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            negative = c == '-';
            ++i;
        } else if (!sign && c == '(') {
            // Setting sign as well rules out a second sign, leading or trailing, so "(-5)" and
            // "(5-)" both fail.
            sign = parens = negative = true;
            ++i;
        } else if (!currency && currencyAt(i)) {
            currency = true;
            i += kCurrencySign.size();
        } else {
            break;
        }
    }

    // Digits with group separators before the decimal point; given to from_chars as "ddd.ddd".
    const std::size_t start = i;
    bool grouped = false;
    bool digits = false;
    bool decimal = false;
    std::size_t integerDigits = 0;
    std::size_t firstNonZero = std::string::npos;  // position among all digits
    std::size_t digitCount = 0;
    while (i < n) {
        char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            // Leading zeros are counted but not marked, so the position can later be set against
            // integerDigits to find the size of the number.
            if (c != '0' && firstNonZero == std::string::npos) {
                firstNonZero = digitCount;
            }
            ++digitCount;
            if (!decimal) {
                ++integerDigits;
            }
        } else if (c == '.' && !decimal) {
            // A comma after this point ends the digits, so "1.5,0" is rejected further down.
            decimal = true;
        } else if (c == ',' && digits && !decimal) {
            // Group sizes are not checked: "12,3" reads as 123.
            grouped = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) {
        return TryParseSymbol(text, result);
    }
    const std::size_t stop = i;

    long long exponent = 0;
    bool hasExponent = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        // The "e" is consumed only if a digit follows. Otherwise i stays on it, the trailing loop
        // stops there and a text such as "1e" fails.
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) {
                // Stops growing at seven digits at most, so a long exponent cannot overflow; the
                // remaining digits are still skipped. Such an exponent is already far outside the
                // range of a float.
                if (exponent < 1000000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            hasExponent = true;
            i = j;
        }
    }

    // Trailing blanks, sign (when none led), ")" closing a "(", currency sign.
    while (i < n) {
        char c = text[i];
        if (Quorvel::Text::IsBlank(c)) {
            ++i;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            negative = c == '-';
            ++i;
        } else if (parens && c == ')') {
            // Clearing the flag lets a second ")" fail, and a flag still set after the loop means
            // the "(" was never closed.
            parens = false;
            ++i;
        } else if (!currency && currencyAt(i)) {
            currency = true;
            i += kCurrencySign.size();
        } else {
            break;
        }
    }
    if (i != n || parens) {
        return TryParseSymbol(text, result);
    }

    // Most numbers are plain digits and a point, read where they stand.
    std::string_view number = text.substr(start, stop - start);
    // Declared outside the branch because number may become a view of it and is read by from_chars
    // below.
    std::string rebuilt;
    if (grouped || hasExponent) {
        for (char c : number) {
            if (c != ',') {
                rebuilt += c;
            }
        }
        if (hasExponent) {
            rebuilt += 'e';
            rebuilt += std::to_string(exponent);
        }
        number = rebuilt;
    }

    float value = 0.0f;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Decimal magnitude of the first non-zero digit tells overflow from underflow.
        long long magnitude = exponent + static_cast<long long>(integerDigits) -
                              static_cast<long long>(firstNonZero == std::string::npos ? 0 : firstNonZero);
        // The value is 0.ddd times ten to this magnitude. "1e39" gives 39 + 1 - 0 = 40, an
        // overflow; "0.001e-50" gives -50 + 1 - 3 = -52, which becomes 0.
        if (magnitude > 0) {
            return false;
        }
        value = 0.0f;
    } else if (ec != std::errc{} || end != number.data() + number.size()) {
        return false;
    }
    // The sign goes on last because the scanned number never includes it; a negative number that
    // underflowed becomes negative zero.
    result = negative ? -value : value;
    return true;
}

bool TryParseInt32(std::string_view text, std::int32_t& result) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!ParseInteger(text, negative, magnitude)) {
        return false;
    }
    // The negative side reaches one further: "-2147483648" passes and "2147483648" fails.
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    if (magnitude > limit) {
        return false;
    }
    // Negated in 64 bits, since a magnitude of 2147483648 does not fit a positive std::int32_t.
    result = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                      : static_cast<std::int32_t>(magnitude);
    return true;
}

bool TryParseUInt64(std::string_view text, std::uint64_t& result) {
    bool negative = false;
    std::uint64_t value = 0;
    if (!ParseInteger(text, negative, value)) {
        return false;
    }
    // "-0" is accepted as 0; any other negative number fails rather than wrapping round.
    if (negative && value != 0) {
        return false;
    }
    result = value;
    return true;
}

// Only the two words count, so "1", "0" and an empty text fail.
bool TryParseBool(std::string_view text, bool& result) {
    text = Quorvel::Text::Trim(text);
    if (Quorvel::Text::EqualsIgnoreCase(text, "true")) {
        result = true;
        return true;
    }
    if (Quorvel::Text::EqualsIgnoreCase(text, "false")) {
        result = false;
        return true;
    }
    return false;
}

}  // namespace Quor::DataManagement::NumberParsing
