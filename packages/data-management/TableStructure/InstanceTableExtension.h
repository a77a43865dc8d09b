#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data-management/TableStructure/ITable.h"

namespace Quor::DataManagement::TableStructure::InstanceTableExtension {

// Creates the instance whose id is the table's own name (single-instance tables).
ITable& MakeSingleInstance(ITable& table);
// Appends to the value list of that instance.
ITable& AppendInstanceValues(ITable& table, std::string_view valueHeader,
                             std::span<const std::string> values);

}  // namespace Quor::DataManagement::TableStructure::InstanceTableExtension
