#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::DataManagement::Parsers {

// Splits a data document into rows and fields.
// - Lines end at CR, LF or CRLF; empty lines and lines starting with '#' are no rows.
// - The separator is the first tab or semicolon of the first row, else a comma.
// - A field starting with '"' is quoted up to its closing quote (a backslash makes the next
//   character ordinary and both stay); after it the field runs on to the next separator. An
//   unclosed quote takes the rest of the line.
// - A field that starts and ends with '"' (two characters at least) loses them and every '""'
//   inside becomes '"'. Nothing else is changed; blanks are kept.
class CsvTextReader {
public:
    // `text` must outlive the reader.
    explicit CsvTextReader(std::string_view text) : text_(text) {}

    // The next row's fields (at least one); false when the text is used up.
    bool ReadRow(std::vector<std::string>& fields);
    // The same as views of the text; a field whose doubled quotes had to become single ones is
    // handed to `keep`, which returns a view of a copy that lasts as long as the caller needs.
    bool ReadRow(std::vector<std::string_view>& fields,
                 const std::function<std::string_view(std::string&&)>& keep);

    // The separator, once the first row has been read.
    char Separator() const { return separator_; }
    // 1-based line number of the row read last.
    std::size_t LineNumber() const { return lineNumber_; }

private:
    // Moves to the start of the next row, past empty and '#' lines; false at the end.
    bool NextRowStart();
    void SkipLineBreak();
    // Calls `field` with each field of the row that starts here as it stands (quotes and all),
    // then moves past the row.
    template <class F>
    void SplitRow(F&& field);

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
    char separator_ = '\0';
};

}  // namespace Quor::DataManagement::Parsers
