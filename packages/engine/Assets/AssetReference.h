#pragma once

#include <string>

namespace Quorvel::Engine {

// An authored reference to an asset of the catalogue: the asset's GUID and, optionally,
// one named sub-object of it. An empty GUID is the empty reference.
struct AssetReference {
    std::string AssetGUID;
    std::string SubObjectName;

    bool IsEmpty() const { return AssetGUID.empty(); }
    // The key the catalogue finds the asset by: "<guid>" or "<guid>[<sub-object>]".
    std::string RuntimeKey() const {
        return SubObjectName.empty() ? AssetGUID : AssetGUID + "[" + SubObjectName + "]";
    }
    std::string ToString() const { return "[" + RuntimeKey() + "]"; }
};

}  // namespace Quorvel::Engine
