#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "BakedData/WeaponBakedData.h"

namespace Quorvel::BakedData {

// Reads the baked weapon assets: every "*.json" file directly in `folder`, in file-name order, each
// {"weapon": <WeaponType name>, "spawnPoints": [{"point": [x, y, z], "orientation": [x, y, z, w],
// "scale": s}, ...]}. A file that cannot be read or does not have this shape is logged and left out.
class WeaponBakedDataLoader {
public:
    static constexpr std::uintmax_t MaxAssetBytes = 1024u * 1024u;

    static std::vector<WeaponBakedData> Load(const std::filesystem::path& folder);
    // One asset's text; throws std::invalid_argument naming what is wrong.
    static WeaponBakedData Parse(std::string_view text);
};

}  // namespace Quorvel::BakedData
