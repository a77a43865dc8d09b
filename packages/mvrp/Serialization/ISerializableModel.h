#pragma once

#include <cstdint>
#include <string>

#include "mvrp/Model/IModel.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quor::MVRP::Serialization {

// Bit i of a mask selects strategy entry i; entries from 64 on are never saved.
inline constexpr std::uint64_t AllEntries = ~std::uint64_t{0};

// A model that takes part in saving. `log` may be null (no log).
class ISerializableModel : public Model::IModel {
public:
    virtual ByteBuffer GetPatchByMask(std::uint64_t mask, std::string* log) = 0;
    // Appends the same bytes to `out`; saving a match uses this, so a model that can write
    // in place overrides it.
    virtual void AppendPatchByMask(std::uint64_t mask, ByteBuffer& out, std::string* log) {
        ByteBuffer patch = GetPatchByMask(mask, log);
        out.insert(out.end(), patch.begin(), patch.end());
    }
    virtual void ApplyPatch(std::uint64_t mask, ByteArrayConverter& patch, std::string* log) = 0;
};

}  // namespace Quor::MVRP::Serialization
