#include "data-management/DataIndex.h"

namespace Quor::DataManagement {

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = LowerAscii(c);
    }
    return out;
}

DataIndex::DataIndex(std::string_view tableName, std::string_view instanceId, std::string_view valueName)
    : tableName_(ToLowerAscii(tableName)),
      instanceId_(ToLowerAscii(instanceId)),
      valueName_(ToLowerAscii(valueName)) {
    hash_ = static_cast<std::int32_t>(KeyHash(LowerCaseHash(tableName_), LowerCaseHash(instanceId_), LowerCaseHash(valueName_)));
}

std::string DataIndex::ToString() const {
    return "System: " + tableName_ + ", ID: " + instanceId_ + ", Field: " + valueName_;
}

}  // namespace Quor::DataManagement
