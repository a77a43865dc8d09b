#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data-management/DataName.h"

namespace Quor::DataManagement {

// The key of one value list: table, instance and value name, each lower-cased (ASCII) when the key
// is built, so lookups ignore letter case but keep blanks.
class DataIndex {
public:
    DataIndex(std::string_view tableName, std::string_view instanceId, std::string_view valueName);

    const std::string& TableName() const { return tableName_; }
    const std::string& InstanceId() const { return instanceId_; }
    const std::string& ValueName() const { return valueName_; }

    // ((h(table) * 397) ^ h(instance)) * 397 ^ h(value), 32-bit wrap-around.
    std::int32_t HashCode() const { return hash_; }

    // "System: <table>, ID: <instance>, Field: <value>"
    std::string ToString() const;

    friend bool operator==(const DataIndex& a, const DataIndex& b) {
        return a.hash_ == b.hash_ && a.tableName_ == b.tableName_ && a.instanceId_ == b.instanceId_ &&
               a.valueName_ == b.valueName_;
    }

private:
    std::string tableName_;
    std::string instanceId_;
    std::string valueName_;
    std::int32_t hash_;
};

struct DataIndexHash {
    std::size_t operator()(const DataIndex& index) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(index.HashCode()));
    }
};

}  // namespace Quor::DataManagement
