#include "data-management/TableStructure/Table.h"

#include <algorithm>
#include <stdexcept>

#include "data-management/DataErrors.h"
#include "data-management/DataIndex.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quor::DataManagement::TableStructure {

Table::Table(std::string tableName, Database& database)
    : tableName_(std::move(tableName)),
      loweredName_(Quorvel::Text::ToLowerAscii(tableName_)),
      nameHash_(LowerCaseHash(tableName_)),
      database_(database) {}

Database::ListId Table::Find(const DataName& instanceId, const DataName& valueHeader) const {
    return database_.Find(KeyHash(nameHash_, instanceId.Hash(), valueHeader.Hash()), loweredName_, instanceId.Text(),
                          valueHeader.Text());
}

DataRecord Table::ReadValues(DataName instanceId, DataName valueHeader) const {
    const auto list = Find(instanceId, valueHeader);
    if (list == Database::None) {
        Quorvel::Utilities::Logging::QuorLog::Error("There's no value present in table: " + tableName_ + " for index: " +
                                                    DataIndex(tableName_, instanceId, valueHeader).ToString() + "!");
        return DataRecord::Empty();
    }
    return DataRecord(database_.Cells(list));
}

Table::Name Table::AddName(std::string_view text) {
    const auto offset = static_cast<std::uint32_t>(lowered_.size());
    lowered_.append(text);
    for (auto it = lowered_.begin() + offset; it != lowered_.end(); ++it) {
        *it = LowerAscii(*it);
    }
    return Name{offset, static_cast<std::uint32_t>(text.size()), LowerCaseHash(text), false};
}

Database::ListId& Table::ListAt(std::uint32_t instance, std::uint32_t header) {
    if (header >= stride_) {
        // Value names made after instances: widen the rows.
        const std::uint32_t stride = std::max<std::uint32_t>(header + 1, stride_ * 2);
        std::vector<Database::ListId> grid(static_cast<std::size_t>(instanceKeys_.size()) * stride, Database::None);
        for (std::size_t row = 0; row * stride_ < grid_.size(); ++row) {
            std::copy_n(grid_.begin() + static_cast<std::ptrdiff_t>(row * stride_), stride_,
                        grid.begin() + static_cast<std::ptrdiff_t>(row * stride));
        }
        grid_ = std::move(grid);
        stride_ = stride;
    }
    const std::size_t at = static_cast<std::size_t>(instance) * stride_ + header;
    if (at >= grid_.size()) {
        grid_.resize(static_cast<std::size_t>(instanceKeys_.size()) * stride_, Database::None);
    }
    return grid_[at];
}

void Table::AddKey(std::uint32_t instance, std::uint32_t header) {
    const auto list = database_.Insert(KeyHash(nameHash_, instanceKeys_[instance].hash, headerKeys_[header].hash),
                                       *this, instance, header);
    if (list == Database::None) {
        throw DuplicateEntryError("An entry with the same key already exists: " +
                                  DataIndex(tableName_, LoweredInstance(instance), LoweredHeader(header)).ToString());
    }
    ListAt(instance, header) = list;
}

Table& Table::CreateInstance(std::string_view instanceId) {
    instanceKeys_.push_back(AddName(instanceId));
    const std::uint32_t instance = LastInstance();
    for (std::uint32_t header = 0; header < headerKeys_.size(); ++header) {
        if (headerKeys_[header].kept) {
            AddKey(instance, header);
        }
    }
    instances_.emplace_back(instanceId);
    instanceKeys_[instance].kept = true;
    return *this;
}

Table& Table::CreateValueHeader(std::string_view valueHeader) {
    headerKeys_.push_back(AddName(valueHeader));
    const std::uint32_t header = LastHeader();
    for (std::uint32_t instance = 0; instance < instanceKeys_.size(); ++instance) {
        if (instanceKeys_[instance].kept) {
            AddKey(instance, header);
        }
    }
    valueHeaders_.emplace_back(valueHeader);
    headerKeys_[header].kept = true;
    return *this;
}

Table& Table::AppendValues(std::string_view instanceId, std::string_view valueHeader,
                           std::span<const std::string> values) {
    const auto list = Find(instanceId, valueHeader);
    if (list == Database::None) {
        throw std::out_of_range("No value list for " + DataIndex(tableName_, instanceId, valueHeader).ToString());
    }
    for (const auto& value : values) {
        const std::string_view kept = database_.Keep(value);
        database_.Append(list, std::span<const std::string_view>(&kept, 1));
    }
    return *this;
}

void Table::AppendKeptCells(std::uint32_t instance, std::uint32_t header, std::span<const std::string_view> cells) {
    database_.Append(ListAt(instance, header), cells);
}

}  // namespace Quor::DataManagement::TableStructure
