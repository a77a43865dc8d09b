#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data-management/DataName.h"
#include "data-management/DataRecord.h"

namespace Quor::DataManagement::TableStructure {

class IReadOnlyTable {
public:
    virtual ~IReadOnlyTable() = default;

    // The exact name (letter case and blanks kept).
    virtual const std::string& TableName() const = 0;
    // Instance ids in creation order.
    virtual const std::vector<std::string>& Instances() const = 0;
    // The values of (this table, instanceId, valueHeader); a missing key logs and gives the empty record.
    virtual DataRecord ReadValues(DataName instanceId, DataName valueHeader) const = 0;
};

}  // namespace Quor::DataManagement::TableStructure
