#include "data-management/TableStructure/Table.h"

#include <stdexcept>

#include "data-management/DataErrors.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement::TableStructure {

Table::Table(std::string tableName, Database& database) : tableName_(std::move(tableName)), database_(database) {}

DataRecord Table::ReadValues(std::string_view instanceId, std::string_view valueHeader) const {
    DataIndex index(tableName_, instanceId, valueHeader);
    auto found = database_.find(index);
    if (found == database_.end()) {
        Quorvel::Utilities::Logging::QuorLog::Error("There's no value present in table: " + tableName_ +
                                                    " for index: " + index.ToString() + "!");
        return DataRecord::Empty();
    }
    return DataRecord(found->second);
}

void Table::AddKey(std::string_view instanceId, std::string_view valueHeader) {
    DataIndex index(tableName_, instanceId, valueHeader);
    if (!database_.try_emplace(index).second) {
        throw DuplicateEntryError("An entry with the same key already exists: " + index.ToString());
    }
}

Table& Table::CreateInstance(std::string_view instanceId) {
    std::string id(instanceId);
    for (const auto& header : valueHeaders_) {
        AddKey(id, header);
    }
    instances_.push_back(std::move(id));
    return *this;
}

Table& Table::CreateValueHeader(std::string_view valueHeader) {
    std::string header(valueHeader);
    for (const auto& instance : instances_) {
        AddKey(instance, header);
    }
    valueHeaders_.push_back(std::move(header));
    return *this;
}

Table& Table::AppendValues(std::string_view instanceId, std::string_view valueHeader,
                           std::span<const std::string> values) {
    DataIndex index(tableName_, instanceId, valueHeader);
    auto found = database_.find(index);
    if (found == database_.end()) {
        throw std::out_of_range("No value list for " + index.ToString());
    }
    found->second.insert(found->second.end(), values.begin(), values.end());
    return *this;
}

}  // namespace Quor::DataManagement::TableStructure
