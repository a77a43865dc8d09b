#pragma once

#include <array>
#include <string_view>

#include "GameActions/GameActionType.h"

namespace Quorvel::GameActions {

struct GameActionSymbol {
    GameActionType Type;
    std::string_view Glyph;
};

// The icon-font glyph a nation shows for its current activity.
inline constexpr std::array<GameActionSymbol, 7> GameActionSymbols{{
    {GameActionType::Construct, "M"},
    {GameActionType::Deconstruct, "M"},
    {GameActionType::Attack, "M"},
    {GameActionType::Defend, "M"},
    {GameActionType::Cooldown, "M"},
    {GameActionType::Research, "R"},
    {GameActionType::Expand, "E"},
}};

struct GameActionTypeExtensions {
    // The type's glyph; any other value, combinations included, gives one blank.
    static std::string_view GetSymbol(GameActionType type) {
        for (const auto& entry : GameActionSymbols) {
            if (entry.Type == type) {
                return entry.Glyph;
            }
        }
        return " ";
    }
};

}  // namespace Quorvel::GameActions
