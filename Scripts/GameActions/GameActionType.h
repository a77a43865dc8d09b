#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::GameActions {

// What a timed action is. One action carries one value; masks combine values for queries.
enum class GameActionType : std::int32_t {
    None = 1,
    Attack = 2,
    Defend = 4,
    Expand = 8,
    Construct = 16,
    Deconstruct = 32,
    Cooldown = 64,
    Research = 128,
    Negotiate = 256,
    Stun = 512,
    Return = 1024,
    Composite = 2048,
    Spawn = 4096,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<GameActionType>, 13>
    GameActionTypeNames{{
        {GameActionType::None, "None"},
        {GameActionType::Attack, "Attack"},
        {GameActionType::Defend, "Defend"},
        {GameActionType::Expand, "Expand"},
        {GameActionType::Construct, "Construct"},
        {GameActionType::Deconstruct, "Deconstruct"},
        {GameActionType::Cooldown, "Cooldown"},
        {GameActionType::Research, "Research"},
        {GameActionType::Negotiate, "Negotiate"},
        {GameActionType::Stun, "Stun"},
        {GameActionType::Return, "Return"},
        {GameActionType::Composite, "Composite"},
        {GameActionType::Spawn, "Spawn"},
    }};
constexpr const auto& EnumNames(GameActionType) {
    return GameActionTypeNames;
}

constexpr GameActionType operator|(GameActionType a, GameActionType b) {
    return static_cast<GameActionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// A saved type: one known flag or a combination of known flags (an aircraft's outbound leg is
// Attack | Expand); 0 or an unknown flag throws std::out_of_range.
inline GameActionType GameActionTypeFromSaved(std::int32_t value) {
    std::int32_t known = 0;
    for (const auto& entry : GameActionTypeNames) {
        known |= static_cast<std::int32_t>(entry.value);
    }
    if (value == 0 || (value & ~known) != 0) {
        throw std::out_of_range("GameActionType has no value " + std::to_string(value));
    }
    return static_cast<GameActionType>(value);
}

// True when the two values share a flag.
constexpr bool SharesFlag(GameActionType value, GameActionType mask) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(mask)) != 0;
}

}  // namespace Quorvel::GameActions
