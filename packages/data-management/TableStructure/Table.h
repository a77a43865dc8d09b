#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data-management/TableStructure/Database.h"
#include "data-management/TableStructure/ITable.h"

namespace Quor::DataManagement::TableStructure {

// One table of a store. Its name, instance ids and value names are lower-cased and hashed once,
// when they are made; the keys and cells live in the store's database.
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
    DataRecord ReadValues(DataName instanceId, DataName valueHeader) const override;

    Table& CreateInstance(std::string_view instanceId) override;
    Table& CreateValueHeader(std::string_view valueHeader) override;
    // Copies the values into the store.
    Table& AppendValues(std::string_view instanceId, std::string_view valueHeader,
                        std::span<const std::string> values) override;

    // The places of the instance and the value name made last.
    std::uint32_t LastInstance() const { return static_cast<std::uint32_t>(instanceKeys_.size() - 1); }
    std::uint32_t LastHeader() const { return static_cast<std::uint32_t>(headerKeys_.size() - 1); }
    // Appends cells that live as long as the store (views of its kept documents) to the list
    // of the instance and the value name at these places.
    void AppendKeptCells(std::uint32_t instance, std::uint32_t header, std::span<const std::string_view> cells);

    std::string_view LoweredName() const { return loweredName_; }
    std::string_view LoweredInstance(std::uint32_t instance) const { return Text(instanceKeys_[instance]); }
    std::string_view LoweredHeader(std::uint32_t header) const { return Text(headerKeys_[header]); }

private:
    // A lower-cased name in `lowered_`, with its hash; `kept` once all its keys were made.
    struct Name {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint32_t hash;
        bool kept;
    };

    std::string_view Text(const Name& name) const { return std::string_view(lowered_).substr(name.offset, name.size); }
    Name AddName(std::string_view text);
    void AddKey(std::uint32_t instance, std::uint32_t header);
    Database::ListId& ListAt(std::uint32_t instance, std::uint32_t header);
    Database::ListId Find(const DataName& instanceId, const DataName& valueHeader) const;

    std::string tableName_;
    std::string loweredName_;
    std::uint32_t nameHash_;
    Database& database_;
    std::vector<std::string> instances_;
    std::vector<std::string> valueHeaders_;
    // By place of creation (an instance or name whose keys failed keeps its place here).
    std::vector<Name> instanceKeys_;
    std::vector<Name> headerKeys_;
    std::string lowered_;
    // The list of each instance and value name, instance by instance, `stride_` to a row.
    std::vector<Database::ListId> grid_;
    std::uint32_t stride_ = 0;
};

}  // namespace Quor::DataManagement::TableStructure
