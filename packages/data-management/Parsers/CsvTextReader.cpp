#include "data-management/Parsers/CsvTextReader.h"

namespace Quor::DataManagement::Parsers {

namespace {

char ChooseSeparator(std::string_view firstRow) {
    std::size_t at = firstRow.find_first_of("\t;");
    return at == std::string_view::npos ? ',' : firstRow[at];
}

std::string Unquote(std::string_view field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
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
    std::size_t end = text_.find_first_of("\r\n", position_);
    if (end == std::string_view::npos) {
        end = text_.size();
    }
    line = text_.substr(position_, end - position_);
    position_ = end;
    if (position_ < text_.size()) {
        position_ += (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') ? 2 : 1;
    }
    ++lineNumber_;
    return true;
}

bool CsvTextReader::ReadRow(std::vector<std::string>& fields) {
    std::string_view line;
    while (NextLine(line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (separator_ == '\0') {
            separator_ = ChooseSeparator(line);
        }
        SplitFields(line, fields);
        return true;
    }
    return false;
}

void CsvTextReader::SplitFields(std::string_view line, std::vector<std::string>& fields) const {
    fields.clear();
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
        fields.push_back(Unquote(line.substr(start, i - start)));
        if (i >= n) {
            return;
        }
        ++i;  // the separator; one at the end of the line gives a last, empty field
    }
}

}  // namespace Quor::DataManagement::Parsers
