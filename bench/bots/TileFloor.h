#pragma once

#include <algorithm>
#include <cmath>

// The tile perception formulas with the default caps and weights written in, for the floors of
// the bots' benchmarks.
namespace Quorvel::Bench::TileFloor {

struct Figures {
    float offense = 0.0f, defense = 0.0f, production = 0.0f;
};

inline float Low(int n, float cap, float weight) {
    const float r = static_cast<float>(n) / cap;
    return (r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f)) * weight;
}

// The defence terms of every tile: the place, the hit points, the cold and the attacks on it.
inline float Common(int tiles, int enemies, float hitPoints, float chile, int enRoute) {
    return Low(tiles, 6.0f, 2.0f) + Low(enemies, 3.0f, 1.0f) +
           std::clamp(hitPoints, 0.0f, 50.0f) / 50.0f * 2.0f + std::clamp(chile, 0.0f, 1.0f) -
           static_cast<float>(enRoute);
}

// A country, or a nation seen in the country form: its rockets do not count.
inline Figures Country(int self, int free, float common) {
    return {std::max(0.0f, static_cast<float>(std::min(self, 3)) + 7.0f), std::max(0.0f, common + 4.0f),
            std::max(0.0f, 2.0f * static_cast<float>(std::min(free, 5)))};
}

inline Figures Nation(int self, int free, float common, int cruise, int irbm, int icbm, int capacity,
                      float progress) {
    const int attackers =
        static_cast<int>(std::nearbyint((2.0f * static_cast<float>(icbm) + static_cast<float>(irbm)) / 1.5f));
    const int variety = (cruise > 0) + (irbm > 0) + (icbm > 0);
    const float saturation = static_cast<float>(std::clamp(attackers + cruise, 0, capacity)) /
                             static_cast<float>(std::max(capacity, 1));
    return {
        std::max(0.0f, static_cast<float>(std::min(self, 3)) +
                           3.5f * static_cast<float>(std::min(attackers, 2)) + static_cast<float>(variety)),
        std::max(0.0f, common + 2.0f * static_cast<float>(std::min(cruise, 2))),
        std::max(0.0f, static_cast<float>(std::min(free, 5)) + std::clamp(1.0f - progress, 0.0f, 1.0f) +
                           std::clamp(saturation, 0.0f, 5.0f) * 4.0f)};
}

}  // namespace Quorvel::Bench::TileFloor
