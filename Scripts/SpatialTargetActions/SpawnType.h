#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::SpatialTargetActions {

// What travels under a spatial target action.
enum class SpawnType : std::int32_t {
    SemeyChild = 0,
    InfiltratorPod = 1,
};

inline constexpr std::array<std::string_view, 2> SpawnTypeNames{"SemeyChild", "InfiltratorPod"};

inline std::string ToString(SpawnType type) {
    auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < static_cast<std::int32_t>(SpawnTypeNames.size())
               ? std::string(SpawnTypeNames[static_cast<std::size_t>(index)])
               : std::to_string(index);
}

}  // namespace Quorvel::SpatialTargetActions
