#include "data-management/DataRepository.h"

#include <stdexcept>

#include "data-management/DataErrors.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement {

DataRecord DataRepository::Read(DataName tableName, DataName instanceId, DataName valueName) const {
    const auto list = database_.Find(KeyHash(tableName.Hash(), instanceId.Hash(), valueName.Hash()), tableName.Text(),
                                     instanceId.Text(), valueName.Text());
    if (list == TableStructure::Database::None) {
        Quorvel::Utilities::Logging::QuorLog::Error("There's no value present for index: " +
                                                    DataIndex(tableName, instanceId, valueName).ToString() + "!");
        return DataRecord::Empty();
    }
    return DataRecord(database_.Cells(list));
}

DataRecord DataRepository::Read(DataName tableName, DataName valueName) const {
    return Read(tableName, tableName, valueName);
}

DataRecord DataRepository::Read(const DataIndex& index) const {
    return Read(index.TableName(), index.InstanceId(), index.ValueName());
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
