#include "Superpowers/HitPointsBonusWatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Nations/INation.h"
#include "reactive/Event.h"

namespace Quorvel::Superpowers {

HitPointsBonusWatcher::HitPointsBonusWatcher(ISuperpower& affectedPower)
    : affectedPower_(affectedPower), previousValue_(affectedPower.Effects().Get<float>(KEY)) {
    modified_ = affectedPower_.Effects().ValueModified().Subscribe(
        [this](EffectsBlackboard& blackboard) { OnBlackboardModified(blackboard); });
    // The walk buffer grows with the nations, as they come, so that a change never grows it.
    nationCount_ = affectedPower_.Nations().ObserveCountChanged().Subscribe([this](int count) {
        if (static_cast<std::size_t>(count) > walked_.capacity()) {
            walked_.reserve(std::max(static_cast<std::size_t>(count), 2 * walked_.capacity()));
        }
    });
}

void HitPointsBonusWatcher::TakeCurrentValue() {
    previousValue_ = affectedPower_.Effects().Get<float>(KEY);
}

void HitPointsBonusWatcher::OnBlackboardModified(EffectsBlackboard& blackboard) {
    const float multiplier = blackboard.Get<float>(KEY);
    const float diff = multiplier - previousValue_;
    if (!(std::fabs(diff) >= std::numeric_limits<float>::denorm_min())) {
        return;
    }
    // A country that falls disposes its nation, which leaves the list: walk a copy. The copy's
    // buffer is taken out while it is walked, so a change raised meanwhile makes its own.
    std::vector<std::shared_ptr<Nations::INation>> nations = std::move(walked_);
    nations.assign(affectedPower_.Nations().begin(), affectedPower_.Nations().end());
    for (const auto& nation : nations) {
        const auto country = nation ? nation->Country() : nullptr;
        if (!country) {
            continue;
        }
        country->SetMaxHitPoints(country->MaxHitPoints() + diff * country->HitPoints());
        if (!(country->HitPoints() > 0.0f)) {
            country->SetState(Countries::CountryState::Destroyed);
        }
    }
    previousValue_ = multiplier;
    nations.clear();
    walked_ = std::move(nations);
}

}  // namespace Quorvel::Superpowers
