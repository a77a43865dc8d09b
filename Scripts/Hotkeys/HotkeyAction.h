#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Input/KeyCode.h"

namespace Quorvel::Hotkeys {

// A keyboard shortcut; the value is also its index into the key table.
enum class HotkeyAction : int {
    None = 0,
    Pause = 1,
    FastForward = 2,
    Dravel = 3,
    FirstSuperweapon = 4,
    SecondSuperweapon = 5,
    Scan = 6,
    DiplomacyMenu = 7,
    BuildCruise = 8,
    BuildIRBM = 9,
    BuildICBM = 10,
    Deconstruct = 11,
    Research = 12,
    Expand = 13,
    Attack = 14,
    QuickDefend = 15,
    RotateLeft = 16,
    RotateRight = 17,
    Deselect = 18,
};

inline constexpr std::size_t HotkeyActionCount = 19;
inline constexpr std::array<std::string_view, HotkeyActionCount> HotkeyActionNames{
    "None",     "Pause",         "FastForward", "Dravel",      "FirstSuperweapon", "SecondSuperweapon",
    "Scan",     "DiplomacyMenu", "BuildCruise", "BuildIRBM",   "BuildICBM",        "Deconstruct",
    "Research", "Expand",        "Attack",      "QuickDefend", "RotateLeft",       "RotateRight",
    "Deselect"};

// The action of exactly that name (a number is not a name), or nothing.
inline std::optional<HotkeyAction> HotkeyActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < HotkeyActionCount; ++i) {
        if (HotkeyActionNames[i] == name) {
            return static_cast<HotkeyAction>(i);
        }
    }
    return std::nullopt;
}

// The hotkey of a radial option ("Attack", "Defend", ...); any other text throws
// std::out_of_range.
HotkeyAction ToHotkeyAction(std::string_view option);

// One entry of the authored default map.
struct HotkeyBind {
    Engine::KeyCode Key = Engine::KeyCode::None;
    HotkeyAction Action = HotkeyAction::None;
};

// Which shortcuts are live: the group follows the window on screen.
enum class HotkeyGroup : int { None = 0, Game = 1, Pause = 2, Diplomacy = 3, Research = 4 };

struct HotkeyActionGroup {
    HotkeyAction Action;
    HotkeyGroup Group;
    friend bool operator==(const HotkeyActionGroup&, const HotkeyActionGroup&) = default;
};

struct HotkeyActionGroupHash {
    std::size_t operator()(const HotkeyActionGroup& key) const {
        return static_cast<std::size_t>(static_cast<unsigned>(key.Group) ^
                                        (static_cast<unsigned>(key.Action) * 397u));
    }
};

}  // namespace Quorvel::Hotkeys
