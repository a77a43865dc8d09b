#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data-management/TableStructure/IReadOnlyTable.h"

namespace Quor::DataManagement::TableStructure {

// A table being filled. The store holds one list for every pair of instance id and value name;
// creating a key that exists (compared lower-cased) throws DuplicateEntryError.
class ITable : public IReadOnlyTable {
public:
    virtual ITable& CreateInstance(std::string_view instanceId) = 0;
    virtual ITable& CreateValueHeader(std::string_view valueHeader) = 0;
    // Appends to the existing list of the pair; a pair that does not exist throws std::out_of_range.
    virtual ITable& AppendValues(std::string_view instanceId, std::string_view valueHeader,
                                 std::span<const std::string> values) = 0;
};

}  // namespace Quor::DataManagement::TableStructure
