#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::DataManagement {

// A read-only view of one value list of the store (never a copy). The getters read the first value
// (GetFloatArray every value); a record without values or a value that does not parse logs an
// error and gives the caller's default.
class DataRecord {
public:
    // The record without values.
    DataRecord() = default;
    // A view of `values`, which must outlive the record (the store's cells live as long as it).
    explicit DataRecord(std::span<const std::string_view> values) : values_(values) {}

    static DataRecord Empty() { return DataRecord(); }

    // Views of the store's cells.
    std::span<const std::string_view> Values() const { return values_; }

    float GetFloat(float defaultValue) const;
    std::int32_t GetInt(std::int32_t defaultValue) const;
    std::uint64_t GetULong(std::uint64_t defaultValue) const;
    bool GetBool(bool defaultValue) const;
    // One entry per value; a value that fails becomes `defaultValue` and logs its position.
    std::vector<float> GetFloatArray(float defaultValue) const;
    // Clears `result`, then fills it as GetFloatArray does.
    void GetFloatArrayNonAlloc(std::vector<float>& result, float defaultValue) const;

    // The values joined with "; ".
    std::string ToString() const;

private:
    std::span<const std::string_view> values_;
};

}  // namespace Quor::DataManagement
