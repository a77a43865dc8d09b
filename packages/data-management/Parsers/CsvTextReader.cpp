#include "data-management/Parsers/CsvTextReader.h"

namespace Quor::DataManagement::Parsers {

namespace {

char ChooseSeparator(std::string_view firstRow) {
    std::size_t at = firstRow.find_first_of("\t;");
    return at == std::string_view::npos ? ',' : firstRow[at];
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

bool CsvTextReader::NextLine(std::string_view& line) {
    if (position_ >= text_.size()) {
        return false;
    }
    // A plain scan: find_first_of looks each character up in the set.
    std::size_t end = position_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') {
        ++end;
    }
    line = text_.substr(position_, end - position_);
    position_ = end;
    if (position_ < text_.size()) {
        position_ +=
            (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') ? 2
                                                                                                       : 1;
    }
    ++lineNumber_;
    return true;
}

bool CsvTextReader::NextRow(std::string_view& line) {
    while (NextLine(line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (separator_ == '\0') {
            separator_ = ChooseSeparator(line);
        }
        return true;
    }
    return false;
}

bool CsvTextReader::ReadRow(std::vector<std::string>& fields) {
    std::string_view line;
    if (!NextRow(line)) {
        return false;
    }
    fields.clear();
    SplitFields(line, [&fields](std::string_view field) { fields.push_back(Unquote(field)); });
    return true;
}

bool CsvTextReader::ReadRow(std::vector<std::string_view>& fields,
                            const std::function<std::string_view(std::string&&)>& keep) {
    std::string_view line;
    if (!NextRow(line)) {
        return false;
    }
    fields.clear();
    SplitFields(line, [&fields, &keep](std::string_view field) {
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

template <class F>
void CsvTextReader::SplitFields(std::string_view line, F&& field) const {
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        if (i < n && line[i] == '"') {
            ++i;
            while (i < n && line[i] != '"') {
                i += line[i] == '\\' ? 2 : 1;
            }
            if (i < n) {
                ++i;  // the closing quote
            }
            if (i > n) {
                i = n;
            }
        }
        while (i < n && line[i] != separator_) {
            ++i;
        }
        field(line.substr(start, i - start));
        if (i >= n) {
            return;
        }
        ++i;  // the separator; one at the end of the line gives a last, empty field
    }
}

}  // namespace Quor::DataManagement::Parsers
