#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data-management/DataName.h"
#include "data-management/DataRecord.h"
#include "data-management/TableStructure/IReadOnlyTable.h"

namespace Quor::DataManagement {

// Read-only access to the balancing tables. Keys ignore letter case but keep blanks.
class IDataRepositoryReader {
public:
    virtual ~IDataRepositoryReader() = default;

    // A missing key logs an error and gives DataRecord::Empty().
    virtual DataRecord Read(DataName tableName, DataName instanceId, DataName valueName) const = 0;
    // Single-instance tables: the instance id is the table name.
    virtual DataRecord Read(DataName tableName, DataName valueName) const = 0;
    // By exact table name; a table that was never parsed throws std::out_of_range.
    virtual const std::vector<std::string>& GetInstances(std::string_view table) const = 0;
    virtual const TableStructure::IReadOnlyTable& GetReadOnlyTable(std::string_view table) const = 0;
};

}  // namespace Quor::DataManagement
