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
    std::string ToString() const {
        // Appended rather than "[" + RuntimeKey(): GCC 12 warns falsely (-Wrestrict) on a
        // literal added to a temporary string when optimizing.
        std::string text = "[";
        text += RuntimeKey();
        text += ']';
        return text;
    }
};

}  // namespace Quorvel::Engine
