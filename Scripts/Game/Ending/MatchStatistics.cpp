/*
 * Converts raw match counts into the number and bar fraction of each statistics row, and into the
 * time and percentage texts' values. The functions keep no state and guard their divisions against
 * an empty whole.
 */
#include "Game/Ending/MatchStatistics.h"

#include <cmath>

#include <fmt/format.h>

#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Game::Ending {

namespace {

float Share(double part, double whole) {
    return whole > 0.0 ? static_cast<float>(part / whole) : 0.0f;
}

}  // namespace

UiSystem::StatisticsRow MatchStatistics::NationsDestroyed(int destroyed, int countries) {
    return {destroyed, Share(destroyed, countries)};
}

UiSystem::StatisticsRow MatchStatistics::Casualties(std::uint64_t destroyedPopulation,
                                                    std::uint64_t totalPopulation,
                                                    std::uint64_t worldPopulation) {
    if (totalPopulation == 0) {
        return {0, 0.0f};
    }
    // Converted before dividing, since integer division would give 0 for any partial loss. With 1
    // of 4 million destroyed and a world of 8 billion, the fraction is 0.25 and the row shows 2000
    // million.
    const double fraction = static_cast<double>(destroyedPopulation) / static_cast<double>(totalPopulation);
    const auto casualties = static_cast<std::uint64_t>(fraction * static_cast<double>(worldPopulation));
    const double millions = std::nearbyint(static_cast<double>(casualties) / 1'000'000.0);
    return {static_cast<long long>(millions), static_cast<float>(fraction)};
}

UiSystem::StatisticsRow MatchStatistics::Megatons(int impacts, int countries) {
    // With 10 impacts and 10 countries this gives 150 and a bar of 0.5; more than 20 impacts would
    // take the bar above 1, as nothing caps it here.
    return {static_cast<long long>(impacts) * SINGLE_BOMB_MEGATONS, Share(impacts, 2.0 * countries)};
}

std::string MatchStatistics::TimePlayed(float seconds) {
    // NaN and infinity count as 0 too. For example, 90061.7 seconds floor to 90061, which is 25 h
    // 1 min 1 s and prints as "01:01:01".
    const double whole =
        seconds > 0.0f && std::isfinite(seconds) ? std::floor(static_cast<double>(seconds)) : 0.0;
    const auto total = static_cast<std::uint64_t>(whole);
    return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

int MatchStatistics::UnlockPercentage(float progress) {
    if (!std::isfinite(progress)) {
        return 0;
    }
    return Quor::QuorUtilities::Science::RoundHalfToEvenInt(progress * 100.0f);
}

}  // namespace Quorvel::Game::Ending
