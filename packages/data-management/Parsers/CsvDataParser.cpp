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
#include "data-management/TableStructure/InstanceTableExtension.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quor::DataManagement::Parsers {

using TableStructure::Table;
using Quorvel::Utilities::Logging::QuorLog;

namespace {

using Fields = std::vector<std::string_view>;
using Keep = std::function<std::string_view(std::string&&)>;

bool IsBlank(std::string_view field) { return Quorvel::Text::Trim(field).empty(); }

// Cells are views of the store's copy of the document; the value names are made once, so a
// cell goes to its list by place.
void ParseOneTable(DataRepository& repository, std::string_view docName, CsvTextReader& reader, const Fields& header,
                   const Keep& keep) {
    Table& table = repository.CreateTable(docName);
    for (std::size_t column = 1; column < header.size(); ++column) {
        table.CreateValueHeader(header[column]);
    }
    Fields row;
    std::string_view current;
    std::uint32_t instance = 0;
    bool hasCurrent = false;
    while (reader.ReadRow(row, keep)) {
        if (!row[0].empty() && (!hasCurrent || row[0] != current)) {
            current = row[0];
            hasCurrent = true;
            table.CreateInstance(current);
            instance = table.LastInstance();
        }
        if (!hasCurrent) {
            continue;
        }
        if (row.size() < header.size()) {
            throw DataFormatError(fmt::format("Line {0} holds {1} fields, the header row {2}", reader.LineNumber(),
                                              row.size(), header.size()));
        }
        for (std::size_t column = 1; column < header.size(); ++column) {
            if (!IsBlank(row[column])) {
                table.AppendKeptCells(instance, static_cast<std::uint32_t>(column - 1),
                                      std::span<const std::string_view>(&row[column], 1));
            }
        }
    }
}

void ParseSingleInstanceTables(DataRepository& repository, CsvTextReader& reader, Fields row, const Keep& keep) {
    Table* table = nullptr;
    do {
        if (row[0].empty()) {
            continue;
        }
        if (row[0].front() == '>') {
            table = &repository.CreateTable(row[0].substr(1));
            TableStructure::InstanceTableExtension::MakeSingleInstance(*table);
            continue;
        }
        if (table == nullptr) {
            continue;
        }
        std::size_t end = 1;
        while (end < row.size() && !row[end].empty()) {
            ++end;
        }
        table->CreateValueHeader(row[0]);
        table->AppendKeptCells(table->LastInstance(), table->LastHeader(),
                               std::span<const std::string_view>(row.data() + 1, end - 1));
    } while (reader.ReadRow(row, keep));
}

void LogFailure(const char* prefix, std::string_view docName, const std::exception& failure) {
    if (!QuorLog::Input().HasHandlers()) {
        return;  // nobody listens: skip taking the stack
    }
    QuorLog::Error(fmt::format("{0}{1}\nError message: {2}\nStack Trace:\n{3}", prefix, docName, failure.what(),
                               Quorvel::Utilities::Logging::CurrentStackTrace()));
}

}  // namespace

ParseStatus CsvDataParser::Parse(DataRepository& repository, std::string_view docName, std::string_view text) {
    // Editors may save the documents with a UTF-8 byte-order mark; it is no part of the first field.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    try {
        // Fewer keys than fields, and a field takes some eight bytes or more.
        repository.ReserveKeys(text.size() / 8);
        CsvTextReader reader(repository.KeepText(text));
        const Keep keep = [&repository](std::string&& cell) { return repository.KeepText(cell); };
        Fields first;
        if (!reader.ReadRow(first, keep)) {
            throw DataFormatError("The document holds no row");
        }
        if (first[0].empty()) {
            throw DataFormatError("The first field of the first row is empty");
        }
        if (first[0].front() == '>') {
            ParseSingleInstanceTables(repository, reader, std::move(first), keep);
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
