#include "data-management/Parsers/CsvDataParser.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data-management/DataErrors.h"
#include "data-management/Parsers/CsvTextReader.h"
#include "data-management/TableStructure/InstanceTableExtension.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement::Parsers {

using TableStructure::Table;
using Quorvel::Utilities::Logging::QuorLog;

namespace {

bool IsBlank(const std::string& field) {
    for (char c : field) {
        if (c != ' ' && !(c >= '\t' && c <= '\r')) {
            return false;
        }
    }
    return true;
}

void ParseOneTable(DataRepository& repository, std::string_view docName, CsvTextReader& reader,
                   const std::vector<std::string>& header) {
    Table& table = repository.CreateTable(docName);
    for (std::size_t column = 1; column < header.size(); ++column) {
        table.CreateValueHeader(header[column]);
    }
    std::vector<std::string> row;
    std::string current;
    bool hasCurrent = false;
    while (reader.ReadRow(row)) {
        if (!row[0].empty() && (!hasCurrent || row[0] != current)) {
            current = row[0];
            hasCurrent = true;
            table.CreateInstance(current);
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
                table.AppendValues(current, header[column], std::span<const std::string>(&row[column], 1));
            }
        }
    }
}

void ParseSingleInstanceTables(DataRepository& repository, CsvTextReader& reader, std::vector<std::string> row) {
    Table* table = nullptr;
    do {
        if (row[0].empty()) {
            continue;
        }
        if (row[0].front() == '>') {
            table = &repository.CreateTable(std::string_view(row[0]).substr(1));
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
        TableStructure::InstanceTableExtension::AppendInstanceValues(
            *table, row[0], std::span<const std::string>(row.data() + 1, end - 1));
    } while (reader.ReadRow(row));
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
        CsvTextReader reader(text);
        std::vector<std::string> first;
        if (!reader.ReadRow(first)) {
            throw DataFormatError("The document holds no row");
        }
        if (first[0].empty()) {
            throw DataFormatError("The first field of the first row is empty");
        }
        if (first[0].front() == '>') {
            ParseSingleInstanceTables(repository, reader, std::move(first));
        } else {
            ParseOneTable(repository, docName, reader, first);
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
