#include "data-management/DataIndex.h"

namespace Quor::DataManagement {

namespace {
// 32-bit FNV-1a: stable across runs and machines.
std::uint32_t TextHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}
}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

DataIndex::DataIndex(std::string_view tableName, std::string_view instanceId, std::string_view valueName)
    : tableName_(ToLowerAscii(tableName)),
      instanceId_(ToLowerAscii(instanceId)),
      valueName_(ToLowerAscii(valueName)) {
    std::uint32_t h = TextHash(tableName_);
    h = (h * 397u) ^ TextHash(instanceId_);
    h = (h * 397u) ^ TextHash(valueName_);
    hash_ = static_cast<std::int32_t>(h);
}

std::string DataIndex::ToString() const {
    return "System: " + tableName_ + ", ID: " + instanceId_ + ", Field: " + valueName_;
}

}  // namespace Quor::DataManagement
