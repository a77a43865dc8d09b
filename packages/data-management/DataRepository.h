#pragma once

#include <memory>
#include <memory_resource>
#include <vector>

#include "data-management/DataIndex.h"
#include "data-management/IDataRepositoryReader.h"
#include "data-management/TableStructure/Table.h"

namespace Quor::DataManagement {

// The store of every table: one flat map from key to value list shared by all tables, and the
// tables by exact name. Filled once at start-up, read-only afterwards. Tables refer to the map, so
// the store is neither copied nor moved.
class DataRepository final : public IDataRepositoryReader {
public:
    DataRepository() = default;
    ~DataRepository() override;
    DataRepository(const DataRepository&) = delete;
    DataRepository& operator=(const DataRepository&) = delete;

    DataRecord Read(DataName tableName, DataName instanceId, DataName valueName) const override;
    DataRecord Read(DataName tableName, DataName valueName) const override;
    const std::vector<std::string>& GetInstances(std::string_view table) const override;
    const TableStructure::IReadOnlyTable& GetReadOnlyTable(std::string_view table) const override;

    DataRecord Read(const DataIndex& index) const;
    // Registers an empty table under its exact name; a name taken already throws DuplicateEntryError.
    TableStructure::Table& CreateTable(std::string_view table);
    // A copy of a document's text that lives as long as the store: cells read from it are views.
    std::string_view KeepText(std::string_view text) { return database_.Keep(text); }
    // Room for this many more keys.
    void ReserveKeys(std::size_t keys) { database_.Reserve(keys); }

private:
    // Tables live in the database's memory: they are ended in place, before it goes.
    struct EndInPlace {
        void operator()(TableStructure::Table* table) const;
    };

    const TableStructure::Table* FindTable(std::string_view table) const;
    const TableStructure::Table& GetTable(std::string_view table) const;
    void Index(TableStructure::Table* table);

    // First, so that it outlives the tables.
    TableStructure::Database database_;
    std::pmr::vector<std::unique_ptr<TableStructure::Table, EndInPlace>> tables_{&database_.Memory()};
    // The tables by exact name, open-addressed by the hash of the name; empty places are null.
    std::pmr::vector<TableStructure::Table*> index_{&database_.Memory()};
};

}  // namespace Quor::DataManagement
