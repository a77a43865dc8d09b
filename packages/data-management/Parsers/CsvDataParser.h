#pragma once

#include <string_view>

#include "data-management/DataRepository.h"
#include "data-management/Parsers/ParseStatus.h"

namespace Quor::DataManagement::Parsers {

// Parses one data document into a store. A document whose first field starts with '>' holds
// single-instance tables opened by "> Name" rows; any other document is one table named after the
// document, with a header row of value names. A UTF-8 byte-order mark before the first row is skipped. The
// first failure ends the document and is logged; what was added before it stays in the store.
class CsvDataParser {
public:
    static ParseStatus Parse(DataRepository& repository, std::string_view docName, std::string_view text);
};

}  // namespace Quor::DataManagement::Parsers
