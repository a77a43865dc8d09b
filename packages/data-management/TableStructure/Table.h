#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data-management/DataIndex.h"
#include "data-management/TableStructure/ITable.h"

namespace Quor::DataManagement::TableStructure {

// The one map from key to value list that all tables of a store share.
using Database = std::unordered_map<DataIndex, std::vector<std::string>, DataIndexHash>;

class Table final : public ITable {
public:
    // `database` belongs to the store that owns this table and outlives it.
    Table(std::string tableName, Database& database);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& TableName() const override { return tableName_; }
    const std::vector<std::string>& Instances() const override { return instances_; }
    // Value names in creation order.
    const std::vector<std::string>& ValueHeaders() const { return valueHeaders_; }
    DataRecord ReadValues(std::string_view instanceId, std::string_view valueHeader) const override;

    Table& CreateInstance(std::string_view instanceId) override;
    Table& CreateValueHeader(std::string_view valueHeader) override;
    Table& AppendValues(std::string_view instanceId, std::string_view valueHeader,
                        std::span<const std::string> values) override;

private:
    void AddKey(std::string_view instanceId, std::string_view valueHeader);

    std::string tableName_;
    Database& database_;
    std::vector<std::string> instances_;
    std::vector<std::string> valueHeaders_;
};

}  // namespace Quor::DataManagement::TableStructure
