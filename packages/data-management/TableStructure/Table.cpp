/*
 * Keeps one list in the database for each pair of instance and value name. Adding an instance
 * makes a key with every value name so far, and adding a value name makes one with every instance
 * so far, so the two can be created in any order. Values can be appended only after both exist.
 */
#include "data-management/TableStructure/Table.h"

#include <stdexcept>

#include "data-management/DataErrors.h"
#include "data-management/DataIndex.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement::TableStructure {

// name_ is built from the tableName_ member, which is declared before it and so already holds the
// moved text.
Table::Table(std::string tableName, Database& database)
    : tableName_(std::move(tableName)),
      database_(database),
      name_(database.MakeName(database.Keep(tableName_))),
      instanceNames_(&database.Memory()),
      headerNames_(&database.Memory()) {}

Database::ListId Table::Find(const DataName& instanceId, const DataName& valueHeader) const {
    return database_.Find(KeyHash(name_.hash, instanceId.Hash(), valueHeader.Hash()), name_.text,
                          instanceId.Text(), valueHeader.Text());
}

DataRecord Table::ReadValues(DataName instanceId, DataName valueHeader) const {
    const auto list = Find(instanceId, valueHeader);
    if (list == Database::None) {
        Quorvel::Utilities::Logging::QuorLog::Error(
            "There's no value present in table: " + tableName_ +
            " for index: " + DataIndex(tableName_, instanceId, valueHeader).ToString() + "!");
        return DataRecord::Empty();
    }
    return DataRecord(database_.Cells(list));
}

void Table::ThrowDuplicate(const Database::Name& instance, const Database::Name& header) const {
    throw DuplicateEntryError("An entry with the same key already exists: " +
                              DataIndex(tableName_, instance.text, header.text).ToString());
}

Database::ListId Table::AddInstance(const Database::Name& instance, std::string_view instanceId) {
    const Database::ListId first = database_.NextList();
    const std::size_t added = database_.InsertEach(name_, instance, headerNames_);
    // InsertEach stops at the first clash, so its count is also the index of the value name to
    // report. Keys made before it remain. Without value names no key is made and none can clash.
    if (added < headerNames_.size()) {
        ThrowDuplicate(instance, *headerNames_[added]);
    }
    instances_.emplace_back(instanceId);
    instanceNames_.push_back(&instance);
    // The new lists are consecutive: if this is 10 and there are three value names, they own lists
    // 10, 11 and 12. AppendKeptRow relies on that order.
    return first;
}

Database::ListId Table::CreateKeptInstance(std::string_view instanceId) {
    if (instances_.empty()) {
        // The tables with instances of their own hold a dozen or two: room for them at once.
        instances_.reserve(16);
        instanceNames_.reserve(16);
    }
    return AddInstance(database_.MakeName(instanceId), instanceId);
}

Database::ListId Table::CreateSingleInstance() {
    headerNames_.reserve(16);  // its value names come next, a few to a table
    // The table's own Name serves as the instance name too, so the text is neither stored nor
    // hashed again.
    return AddInstance(name_, tableName_);
}

Database::ListId Table::CreateKeptValueHeader(std::string_view valueHeader) {
    const Database::Name& header = database_.MakeName(valueHeader);
    const Database::ListId first = database_.NextList();
    for (const Database::Name* instance : instanceNames_) {
        if (database_.Insert(name_, *instance, header) == Database::None) {
            ThrowDuplicate(*instance, header);
        }
    }
    // Added only once every instance has its key, so a name that clashed is not used for later
    // instances.
    headerNames_.push_back(&header);
    return first;
}

Table& Table::CreateInstance(std::string_view instanceId) {
    // Copied first because the Name made from it keeps only a view, and the caller's text may go
    // away.
    CreateKeptInstance(database_.Keep(instanceId));
    return *this;
}

Table& Table::CreateValueHeader(std::string_view valueHeader) {
    CreateKeptValueHeader(database_.Keep(valueHeader));
    return *this;
}

Table& Table::AppendValues(std::string_view instanceId, std::string_view valueHeader,
                           std::span<const std::string> values) {
    // Looked up before anything is copied, so an unknown pair leaves the store unchanged.
    const auto list = Find(instanceId, valueHeader);
    if (list == Database::None) {
        throw std::out_of_range("No value list for " +
                                DataIndex(tableName_, instanceId, valueHeader).ToString());
    }
    for (const auto& value : values) {
        // The copy lies in the arena behind the list's cells, so the list cannot grow in place
        // after a non-empty value. Three such values take a list without a place through
        // capacities 1, 2 and 4.
        const std::string_view kept = database_.Keep(value);
        database_.Append(list, std::span<const std::string_view>(&kept, 1));
    }
    return *this;
}

}  // namespace Quor::DataManagement::TableStructure
