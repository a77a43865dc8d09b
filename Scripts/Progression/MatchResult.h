#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Progression {

// How a match ended for the local player.
enum class GameResult : std::int32_t { None = 0, Lose = 1, Win = 2, TrueWin = 3 };

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<GameResult>, 4> GameResultNames{{
    {GameResult::None, "None"},
    {GameResult::Lose, "Lose"},
    {GameResult::Win, "Win"},
    {GameResult::TrueWin, "TrueWin"},
}};
constexpr const auto& EnumNames(GameResult) {
    return GameResultNames;
}

// What the end of one match hands to progression.
struct MatchResult {
    GameResult Result = GameResult::None;
    std::string SuperpowerName;
    bool IsHardcore = false;
    std::int32_t OpponentsCount = 0;
};

}  // namespace Quorvel::Progression
