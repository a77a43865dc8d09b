#include "data-management/Parsers/CsvDataParser.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data-management/DataErrors.h"
#include "data-management/Parsers/CsvTextReader.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quor::DataManagement::Parsers {

using Quorvel::Utilities::Logging::QuorLog;
using TableStructure::Database;
using TableStructure::Table;

namespace {

using Fields = std::vector<std::string_view>;
using Keep = std::function<std::string_view(std::string&&)>;

bool IsBlank(std::string_view field) {
    for (char c : field) {
        if (!Quorvel::Text::IsBlank(c)) {
            return false;
        }
    }
    return true;
}

// Cells are views of the store's copy of the document. The value names are made before any
// instance, so an instance's lists follow one another in column order. `row` holds the header
// row, and then each further row.
void ParseOneTable(DataRepository& repository, std::string_view docName, CsvTextReader& reader, Fields& row,
                   const Keep& keep) {
    Table& table = repository.CreateTable(docName);
    for (std::size_t column = 1; column < row.size(); ++column) {
        table.CreateKeptValueHeader(row[column]);
    }
    const std::size_t columns = row.size();
    std::string_view current;
    Database::ListId first = Database::None;
    while (reader.ReadRow(row, keep)) {
        if (!row[0].empty() && (first == Database::None || row[0] != current)) {
            current = row[0];
            first = table.CreateKeptInstance(current);
        }
        if (first == Database::None) {
            continue;
        }
        if (row.size() < columns) {
            throw DataFormatError(fmt::format("Line {0} holds {1} fields, the header row {2}",
                                              reader.LineNumber(), row.size(), columns));
        }
        for (std::size_t column = 1; column < columns; ++column) {
            if (IsBlank(row[column])) {
                row[column] = {};
            }
        }
        table.AppendKeptRow(first, std::span<const std::string_view>(row.data() + 1, columns - 1));
    }
}

void ParseSingleInstanceTables(DataRepository& repository, CsvTextReader& reader, Fields& row,
                               const Keep& keep) {
    Table* table = nullptr;
    do {
        if (row[0].empty()) {
            continue;
        }
        if (row[0].front() == '>') {
            table = &repository.CreateTable(row[0].substr(1));
            table->CreateSingleInstance();
            continue;
        }
        if (table == nullptr) {
            continue;
        }
        std::size_t end = 1;
        while (end < row.size() && !row[end].empty()) {
            ++end;
        }
        table->AppendKeptCells(table->CreateKeptValueHeader(row[0]),
                               std::span<const std::string_view>(row.data() + 1, end - 1));
    } while (reader.ReadRow(row, keep));
}

// The entry carries the stack of the parse call to the log file.
void LogFailure(const char* prefix, std::string_view docName, const std::exception& failure) {
    if (!QuorLog::Input().HasHandlers()) {
        return;  // nobody listens: skip building the message
    }
    QuorLog::Error(fmt::format("{0}{1}\nError message: {2}", prefix, docName, failure.what()));
}

}  // namespace

ParseStatus CsvDataParser::Parse(DataRepository& repository, std::string_view docName,
                                 std::string_view text) {
    // Editors may save the documents with a UTF-8 byte-order mark; it is no part of the first field.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    try {
        // A first guess (the shipped documents hold about one key in sixteen bytes); more keys
        // grow the array.
        repository.ReserveKeys(text.size() / 16);
        CsvTextReader reader(repository.KeepText(text));
        const Keep keep = [&repository](std::string&& cell) { return repository.KeepText(cell); };
        Fields first;
        first.reserve(32);
        if (!reader.ReadRow(first, keep)) {
            throw DataFormatError("The document holds no row");
        }
        if (first[0].empty()) {
            throw DataFormatError("The first field of the first row is empty");
        }
        if (first[0].front() == '>') {
            ParseSingleInstanceTables(repository, reader, first, keep);
        } else {
            ParseOneTable(repository, docName, reader, first, keep);
        }
        return ParseStatus::Ok;
    } catch (const InvalidDataOperation& failure) {
        LogFailure("Error while parsing csv: ", docName, failure);
        return ParseStatus::InvalidOperation;
    } catch (const std::invalid_argument& failure) {
        LogFailure("Found duplicate in csv: ", docName, failure);
        return ParseStatus::Duplicate;
    } catch (const std::exception& failure) {
        LogFailure("Wrong CSV Format in csv: ", docName, failure);
        return ParseStatus::WrongFormat;
    }
}

}  // namespace Quor::DataManagement::Parsers
