#pragma once

#include <cstdint>
#include <string>

#include "UiSystem/IGameEndingView.h"

namespace Quorvel::Game::Ending {

// The ending window's figures, from plain counts. Numbers shown from fractions round to the
// nearest integer, halves to the even neighbour.
struct MatchStatistics {
    static constexpr int SINGLE_BOMB_MEGATONS = 15;

    // n countries ever destroyed; the bar is n of all countries (empty without countries).
    static UiSystem::StatisticsRow NationsDestroyed(int destroyed, int countries);
    // The share of the cities' population that was destroyed, of the world population, shown in
    // millions; the bar is that share. Cities without any population give no casualties.
    static UiSystem::StatisticsRow Casualties(std::uint64_t destroyedPopulation,
                                              std::uint64_t totalPopulation, std::uint64_t worldPopulation);
    // 15 megatons per recorded impact; the bar is impacts of twice the countries.
    static UiSystem::StatisticsRow Megatons(int impacts, int countries);
    // "hh:mm:ss" of the hours within a day (whole days are not shown); below 0 counts as 0.
    static std::string TimePlayed(float seconds);
    static int UnlockPercentage(float progress);
};

}  // namespace Quorvel::Game::Ending
