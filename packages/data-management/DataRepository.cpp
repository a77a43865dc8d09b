/*
 * Answers reads from one store in two ways: a value goes to the database by the hashes and texts
 * of its three names, while a table goes through a hash index probed here. A missing value is
 * logged and read as an empty record, but a missing table throws. CreateTable is what fills the
 * index, so it must run for a table before that table can be found.
 */
#include "data-management/DataRepository.h"

#include <new>
#include <stdexcept>

#include "data-management/DataErrors.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement {

using TableStructure::Table;

DataRepository::~DataRepository() = default;

// Runs the destructor only: the bytes belong to the database's memory, and delete would try to
// free them.
void DataRepository::EndInPlace::operator()(Table* table) const {
    table->~Table();
}

DataRecord DataRepository::Read(DataName tableName, DataName instanceId, DataName valueName) const {
    const auto list = database_.Find(KeyHash(tableName.Hash(), instanceId.Hash(), valueName.Hash()),
                                     tableName.Text(), instanceId.Text(), valueName.Text());
    if (list == TableStructure::Database::None) {
        Quorvel::Utilities::Logging::QuorLog::Error(
            "There's no value present for index: " + DataIndex(tableName, instanceId, valueName).ToString() +
            "!");
        return DataRecord::Empty();
    }
    return DataRecord(database_.Cells(list));
}

DataRecord DataRepository::Read(DataName tableName, DataName valueName) const {
    // The table name doubles as the instance id, which fits tables whose single instance bears the
    // table's name.
    return Read(tableName, tableName, valueName);
}

DataRecord DataRepository::Read(const DataIndex& index) const {
    return Read(index.TableName(), index.InstanceId(), index.ValueName());
}

const Table* DataRepository::FindTable(std::string_view table) const {
    if (index_.empty()) {
        return nullptr;
    }
    const std::size_t mask = index_.size() - 1;
    // The walk ends at the first null, so the index must keep empty places; CreateTable leaves at
    // least half of them empty.
    for (std::size_t i = LowerCaseHash(table) & mask; index_[i] != nullptr; i = (i + 1) & mask) {
        if (index_[i]->TableName() == table) {
            return index_[i];
        }
    }
    return nullptr;
}

const Table& DataRepository::GetTable(std::string_view table) const {
    const Table* found = FindTable(table);
    if (found == nullptr) {
        throw std::out_of_range("The data table '" + std::string(table) + "' was never parsed");
    }
    return *found;
}

const std::vector<std::string>& DataRepository::GetInstances(std::string_view table) const {
    return GetTable(table).Instances();
}

const TableStructure::IReadOnlyTable& DataRepository::GetReadOnlyTable(std::string_view table) const {
    return GetTable(table);
}

void DataRepository::Index(Table* table) {
    const std::size_t mask = index_.size() - 1;
    std::size_t i = table->NameHash() & mask;
    while (index_[i] != nullptr) {
        i = (i + 1) & mask;
    }
    index_[i] = table;
}

TableStructure::Table& DataRepository::CreateTable(std::string_view table) {
    if (FindTable(table) != nullptr) {
        throw DuplicateEntryError("A table named '" + std::string(table) + "' exists already");
    }
    // The mask needs a power of two. The first table makes 64 places; the 33rd gives 66 > 64 and
    // so 128, and the earlier tables are placed anew because their positions depend on the mask.
    if ((tables_.size() + 1) * 2 > index_.size()) {
        index_.assign(std::max<std::size_t>(64, index_.size() * 2), nullptr);
        for (const auto& kept : tables_) {
            Index(kept.get());
        }
    }
    void* place = database_.Memory().Allocate(sizeof(Table), alignof(Table));
    std::unique_ptr<Table, EndInPlace> made(new (place) Table(std::string(table), database_));
    Table& result = *made;
    tables_.push_back(std::move(made));
    Index(&result);
    return result;
}

}  // namespace Quor::DataManagement
