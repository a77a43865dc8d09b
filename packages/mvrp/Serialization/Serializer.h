#pragma once

#include <cstddef>
#include <string>

#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quor::MVRP::Serialization {

// Model records: id, patch length, patch (every entry selected).
struct Serializer {
    static void Serialize(ISerializableModel& model, ByteBuffer& buffer, std::string* log);
    // Reads the patch length and patch of one record at `index` (the id was read by the
    // caller), applies it and moves `index` past the record. A patch whose entries do not read
    // it to its end fails like one they read beyond.
    static void Deserialize(ISerializableModel& model, const ByteBuffer& stream, std::size_t& index,
                            std::string* log);
};

}  // namespace Quor::MVRP::Serialization
