#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "persistent-data/Converters/TypeInfo.h"
#include "persistent-data/IPersistentData.h"

namespace Quorvel::PersistentData::Converters {

// Turns a container's record into the bytes of its file and back. Both directions throw
// on failure (std::exception).
class IPersistentDataConverter {
public:
    virtual ~IPersistentDataConverter() = default;
    virtual std::vector<std::uint8_t> ConvertToBytes(const IPersistentData& data) const = 0;
    virtual std::unique_ptr<IPersistentData> ConvertFromBytes(std::span<const std::uint8_t> buffer,
                                                              const TypeInfo& dataType) const = 0;
};

}  // namespace Quorvel::PersistentData::Converters
