#pragma once

#include <memory>
#include <vector>

#include "Superpowers/EffectsBlackboard.h"
#include "Superpowers/ISuperpower.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superpowers {

// Applies changes of the hit-points multiplier research gives to the countries of the
// superpower's nations: each country's maximum grows by the change times its current hit
// points (its hit points scale with the maximum). Owned by its superpower.
class HitPointsBonusWatcher {
public:
    static constexpr const char* KEY = "HitpointsMultiplier";

    // Takes the multiplier the blackboard holds now as already applied.
    explicit HitPointsBonusWatcher(ISuperpower& affectedPower);

    // Takes the multiplier the blackboard holds now as applied (after it was restored from
    // a saved match, whose countries already carry it).
    void TakeCurrentValue();

private:
    void OnBlackboardModified(EffectsBlackboard& blackboard);

    ISuperpower& affectedPower_;
    float previousValue_;
    // The nations walked by a change, kept so that a change does not allocate its copy.
    std::vector<std::shared_ptr<Nations::INation>> walked_;
    Quor::Reactive::Subscription modified_;
    Quor::Reactive::Subscription nationCount_;
};

}  // namespace Quorvel::Superpowers
