#include "data-management/Parsers/CsvTextReader.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quor::DataManagement::Parsers {

namespace {

char ChooseSeparator(std::string_view firstRow) {
    for (char c : firstRow) {
        if (c == '\t' || c == ';') {
            return c;
        }
    }
    return ',';
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// The first `stop` or line break at or after `i`, or `n`. Fields are short, so sixteen bytes
// are looked at in one step where the text has them.
std::size_t FieldEnd(const char* text, std::size_t i, std::size_t n, char stop) {
#if defined(__SSE2__)
    const __m128i stops = _mm_set1_epi8(stop);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    for (; i + 16 <= n; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i found =
            _mm_or_si128(_mm_cmpeq_epi8(chunk, stops),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeeds), _mm_cmpeq_epi8(chunk, returns)));
        if (const auto bits = static_cast<unsigned>(_mm_movemask_epi8(found)); bits != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(bits));
        }
    }
#endif
    while (i < n && text[i] != stop && !IsLineBreak(text[i])) {
        ++i;
    }
    return i;
}

// Bit k set where text[at + k] is `stop` or a line break, for the 64 bytes from `at` (those past
// the end have none).
std::uint64_t StopBits(const char* text, std::size_t at, std::size_t n, char stop) {
    std::uint64_t bits = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i stops = _mm_set1_epi8(stop);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    for (; k < 64 && at + k + 16 <= n; k += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + k));
        const __m128i found =
            _mm_or_si128(_mm_cmpeq_epi8(chunk, stops),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeeds), _mm_cmpeq_epi8(chunk, returns)));
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(found))) << k;
    }
#endif
    for (; k < 64 && at + k < n; ++k) {
        const char c = text[at + k];
        if (c == stop || IsLineBreak(c)) {
            bits |= std::uint64_t{1} << k;
        }
    }
    return bits;
}

std::size_t LineEnd(const char* text, std::size_t i, std::size_t n) {
    return FieldEnd(text, i, n, '\n');
}

bool IsQuoted(std::string_view field) {
    return field.size() >= 2 && field.front() == '"' && field.back() == '"';
}

std::string Unquote(std::string_view field) {
    if (!IsQuoted(field)) {
        return std::string(field);
    }
    field = field.substr(1, field.size() - 2);
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        out += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

}  // namespace

void CsvTextReader::SkipLineBreak() {
    if (position_ < text_.size()) {
        const bool pair =
            text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n';
        position_ += pair ? 2 : 1;
    }
}

bool CsvTextReader::NextRowStart() {
    while (position_ < text_.size()) {
        const char first = text_[position_];
        if (IsLineBreak(first)) {
            ++lineNumber_;  // an empty line
            SkipLineBreak();
            continue;
        }
        ++lineNumber_;
        if (first == '#') {
            position_ = LineEnd(text_.data(), position_, text_.size());
            SkipLineBreak();
            continue;
        }
        if (separator_ == '\0') {
            const std::size_t end = LineEnd(text_.data(), position_, text_.size());
            separator_ = ChooseSeparator(text_.substr(position_, end - position_));
        }
        return true;
    }
    return false;
}

// One pass over the row: fields end at the separator or the line break, so the line is never
// looked for on its own. Those of the next 64 bytes are found at once and kept as bits, so the end
// of each short field is a shift and a count.
template <class F>
void CsvTextReader::SplitRow(F&& field) {
    const char* const text = text_.data();
    const std::size_t n = text_.size();
    const char separator = separator_;
    std::size_t i = position_;
    std::size_t base = i;
    std::uint64_t stops = StopBits(text, base, n, separator);
    while (true) {
        const std::size_t start = i;
        if (i < n && text[i] == '"') {
            ++i;
            while (i < n && text[i] != '"' && !IsLineBreak(text[i])) {
                // A backslash makes the next character ordinary, but never the line break.
                i += text[i] == '\\' && i + 1 < n && !IsLineBreak(text[i + 1]) ? 2 : 1;
            }
            if (i < n && text[i] == '"') {
                ++i;  // the closing quote
            }
        }
        while (true) {
            if (i - base >= 64) {
                base = i;
                stops = StopBits(text, base, n, separator);
            }
            if (const std::uint64_t ahead = stops >> (i - base); ahead != 0) {
                i += static_cast<std::size_t>(std::countr_zero(ahead));
                break;
            }
            if (base + 64 >= n) {
                i = n;
                break;
            }
            i = base + 64;
        }
        field(text_.substr(start, i - start));
        if (i >= n || text[i] != separator) {
            break;
        }
        ++i;  // the separator; one at the end of the line gives a last, empty field
    }
    position_ = i;
    SkipLineBreak();
}

bool CsvTextReader::ReadRow(std::vector<std::string>& fields) {
    if (!NextRowStart()) {
        return false;
    }
    fields.clear();
    SplitRow([&fields](std::string_view field) { fields.push_back(Unquote(field)); });
    return true;
}

bool CsvTextReader::ReadRow(std::vector<std::string_view>& fields,
                            const std::function<std::string_view(std::string&&)>& keep) {
    if (!NextRowStart()) {
        return false;
    }
    fields.clear();
    SplitRow([&fields, &keep](std::string_view field) {
        if (!IsQuoted(field)) {
            fields.push_back(field);
        } else if (field.substr(1, field.size() - 2).find("\"\"") == std::string_view::npos) {
            fields.push_back(field.substr(1, field.size() - 2));
        } else {
            fields.push_back(keep(Unquote(field)));
        }
    });
    return true;
}

}  // namespace Quor::DataManagement::Parsers
