#pragma once

#include <string_view>

namespace Quorvel::Data::ScriptableData {

// The authoring categories of the data assets.
struct ScriptableCategories {
    static constexpr std::string_view DATA = "Game Data";
    static constexpr std::string_view MOVEMENT = "Movement";
    static constexpr std::string_view WEAPON_DATA = "Weapon Data";
};

}  // namespace Quorvel::Data::ScriptableData
