/*
 * Builds a lookup key from three lower-cased names and computes its hash once, for use in both
 * hashing and equality.
 */
#include "data-management/DataIndex.h"

#include "text/Ascii.h"

namespace Quor::DataManagement {

DataIndex::DataIndex(std::string_view tableName, std::string_view instanceId, std::string_view valueName)
    : tableName_(Quorvel::Text::ToLowerAscii(tableName)),
      instanceId_(Quorvel::Text::ToLowerAscii(instanceId)),
      valueName_(Quorvel::Text::ToLowerAscii(valueName)) {
    // KeyHash wraps in unsigned arithmetic; the cast keeps its 32 bits as a signed value.
    hash_ = static_cast<std::int32_t>(
        KeyHash(LowerCaseHash(tableName_), LowerCaseHash(instanceId_), LowerCaseHash(valueName_)));
}

std::string DataIndex::ToString() const {
    return "System: " + tableName_ + ", ID: " + instanceId_ + ", Field: " + valueName_;
}

}  // namespace Quor::DataManagement
