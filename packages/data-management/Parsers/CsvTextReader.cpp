#include "data-management/Parsers/CsvTextReader.h"

namespace Quor::DataManagement::Parsers {

namespace {

char ChooseSeparator(std::string_view firstRow) {
    std::size_t at = firstRow.find_first_of("\t;");
    return at == std::string_view::npos ? ',' : firstRow[at];
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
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
            while (position_ < text_.size() && !IsLineBreak(text_[position_])) {
                ++position_;
            }
            SkipLineBreak();
            continue;
        }
        if (separator_ == '\0') {
            std::size_t end = position_;
            while (end < text_.size() && !IsLineBreak(text_[end])) {
                ++end;
            }
            separator_ = ChooseSeparator(text_.substr(position_, end - position_));
        }
        return true;
    }
    return false;
}

// One pass over the row: fields end at the separator or the line break, so the line is never
// looked for on its own.
template <class F>
void CsvTextReader::SplitRow(F&& field) {
    const char* const text = text_.data();
    const std::size_t n = text_.size();
    const char separator = separator_;
    std::size_t i = position_;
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
        while (i < n && text[i] != separator && !IsLineBreak(text[i])) {
            ++i;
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
