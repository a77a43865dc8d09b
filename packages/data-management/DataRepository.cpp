#include "data-management/DataRepository.h"

#include <stdexcept>

#include "data-management/DataErrors.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement {

DataRecord DataRepository::Read(std::string_view tableName, std::string_view instanceId,
                                std::string_view valueName) const {
    return Read(DataIndex(tableName, instanceId, valueName));
}

DataRecord DataRepository::Read(std::string_view tableName, std::string_view valueName) const {
    return Read(DataIndex(tableName, tableName, valueName));
}

DataRecord DataRepository::Read(const DataIndex& index) const {
    auto found = database_.find(index);
    if (found == database_.end()) {
        Quorvel::Utilities::Logging::QuorLog::Error("There's no value present for index: " + index.ToString() + "!");
        return DataRecord::Empty();
    }
    return DataRecord(found->second);
}

const TableStructure::Table& DataRepository::FindTable(std::string_view table) const {
    auto found = tables_.find(table);
    if (found == tables_.end()) {
        throw std::out_of_range("The data table '" + std::string(table) + "' was never parsed");
    }
    return *found->second;
}

const std::vector<std::string>& DataRepository::GetInstances(std::string_view table) const {
    return FindTable(table).Instances();
}

const TableStructure::IReadOnlyTable& DataRepository::GetReadOnlyTable(std::string_view table) const {
    return FindTable(table);
}

TableStructure::Table& DataRepository::CreateTable(std::string_view table) {
    auto [it, added] = tables_.try_emplace(std::string(table));
    if (!added) {
        throw DuplicateEntryError("A table named '" + std::string(table) + "' exists already");
    }
    it->second = std::make_unique<TableStructure::Table>(std::string(table), database_);
    return *it->second;
}

}  // namespace Quor::DataManagement
