/*
 * Treats the table's own name as the instance id, so the instance and the value name must both
 * exist before values are appended.
 */
#include "data-management/TableStructure/InstanceTableExtension.h"

namespace Quor::DataManagement::TableStructure::InstanceTableExtension {

ITable& MakeSingleInstance(ITable& table) {
    return table.CreateInstance(table.TableName());
}

ITable& AppendInstanceValues(ITable& table, std::string_view valueHeader,
                             std::span<const std::string> values) {
    return table.AppendValues(table.TableName(), valueHeader, values);
}

}  // namespace Quor::DataManagement::TableStructure::InstanceTableExtension
