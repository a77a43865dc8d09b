#pragma once

#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data-management/TableStructure/Database.h"
#include "data-management/TableStructure/ITable.h"

namespace Quor::DataManagement::TableStructure {

// One table of a store. Its name, instance ids and value names are hashed once, when they are
// made; the keys and cells live in the store's database.
class Table final : public ITable {
public:
    // `database` belongs to the store that owns this table and outlives it.
    Table(std::string tableName, Database& database);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& TableName() const override { return tableName_; }
    // The hash of the name lower-cased (LowerCaseHash).
    std::uint32_t NameHash() const { return name_.hash; }
    const std::vector<std::string>& Instances() const override { return instances_; }
    DataRecord ReadValues(DataName instanceId, DataName valueHeader) const override;

    Table& CreateInstance(std::string_view instanceId) override;
    Table& CreateValueHeader(std::string_view valueHeader) override;
    // Copies the values into the store.
    Table& AppendValues(std::string_view instanceId, std::string_view valueHeader,
                        std::span<const std::string> values) override;

    // As CreateInstance and CreateValueHeader, for text the store keeps already. They give the
    // first of the lists made: one per value name (per instance) in creation order, numbered on
    // from it.
    Database::ListId CreateKeptInstance(std::string_view instanceId);
    Database::ListId CreateKeptValueHeader(std::string_view valueHeader);
    // The instance named like the table (single-instance tables).
    Database::ListId CreateSingleInstance();
    // Appends cells that live as long as the store (views of its kept documents) to a list.
    void AppendKeptCells(Database::ListId list, std::span<const std::string_view> cells) {
        database_.Append(list, cells);
    }
    // Appends cells[k] to the list `first + k`, skipping the empty ones: one row of an instance.
    void AppendKeptRow(Database::ListId first, std::span<const std::string_view> cells) {
        database_.AppendEach(first, cells);
    }

private:
    Database::ListId AddInstance(const Database::Name& instance, std::string_view instanceId);
    Database::ListId Find(const DataName& instanceId, const DataName& valueHeader) const;
    [[noreturn]] void ThrowDuplicate(const Database::Name& instance, const Database::Name& header) const;

    std::string tableName_;
    Database& database_;
    const Database::Name& name_;
    std::vector<std::string> instances_;
    // Instance ids and value names in creation order; one whose keys failed is left out.
    std::pmr::vector<const Database::Name*> instanceNames_;
    std::pmr::vector<const Database::Name*> headerNames_;
};

}  // namespace Quor::DataManagement::TableStructure
