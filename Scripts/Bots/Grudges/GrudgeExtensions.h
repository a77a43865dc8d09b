#pragma once

#include <memory>

#include "Bots/Grudges/IGrudge.h"

namespace Quorvel::Bots::Grudges {

// The highest of a list of grudges: the largest sum of damage launched and dealt, above 0; the
// first of equal sums. Null for an empty list or one whose sums are all 0 or less.
struct GrudgeExtensions {
    template <class List>
    static std::shared_ptr<IGrudge> PickHighest(const List& grudges) {
        std::shared_ptr<IGrudge> best;
        float top = 0.0f;
        for (const auto& grudge : grudges) {
            if (!grudge) {
                continue;
            }
            const float sum = grudge->DamageDealt() + grudge->DamageLaunched();
            if (sum > top) {
                best = grudge;
                top = sum;
            }
        }
        return best;
    }
};

}  // namespace Quorvel::Bots::Grudges
