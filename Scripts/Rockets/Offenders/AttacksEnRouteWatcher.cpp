/*
 * Keeps running totals of incoming attacks per country, driven by the offender storage's added and
 * removed events. OnAdded records in shares_ what it puts into countries_, and OnRemoved undoes
 * that record, so the two maps must change together. The getters only read, through Find.
 */
#include "Rockets/Offenders/AttacksEnRouteWatcher.h"

#include <algorithm>
#include <utility>

#include "reactive/Event.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Rockets::Offenders {

AttacksEnRouteWatcher::AttacksEnRouteWatcher(std::shared_ptr<Storage> offenders) {
    added_ = offenders->Added().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnAdded(o); });
    removed_ = offenders->Removed().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnRemoved(o); });
}

void AttacksEnRouteWatcher::OnAdded(const std::shared_ptr<IOffender>& offender) {
    if (!offender || shares_.contains(offender.get())) {
        return;
    }
    // The row's hit points are used, not the offender's current ones, so damage taken in flight
    // changes no total. Hit points of 3 with forecast {5, 10}, {9, 4} add 3 to both countries, 10
    // damage to country 5 and 4 to country 9.
    const int durability =
        Quor::QuorUtilities::Science::CheckedFloatToInt(offender->OffenderData().HitPoints());
    auto& shares = shares_[offender.get()];
    shares.reserve(offender->DamageDistribution().size());
    for (const auto& [graphId, points] : offender->DamageDistribution()) {
        auto& country = countries_[graphId];
        country.durability += durability;
        country.damage += static_cast<float>(points);
        country.attacks.push_back(offender);
        shares.push_back({graphId, durability, points});
    }
}

void AttacksEnRouteWatcher::OnRemoved(const std::shared_ptr<IOffender>& offender) {
    // OnAdded never records a null offender, so null ends here too.
    const auto it = shares_.find(offender.get());
    if (it == shares_.end()) {
        return;
    }
    for (const Share& share : it->second) {
        auto& country = countries_[share.country];
        country.durability -= share.durability;
        country.damage -= static_cast<float>(share.damage);
        auto& attacks = country.attacks;
        if (const auto at = std::find(attacks.begin(), attacks.end(), offender); at != attacks.end()) {
            attacks.erase(at);
        }
    }
    shares_.erase(it);
}

const AttacksEnRouteWatcher::Country* AttacksEnRouteWatcher::Find(int graphId) const {
    const auto it = countries_.find(graphId);
    return it == countries_.end() ? nullptr : &it->second;
}

int AttacksEnRouteWatcher::GetNumberOfAttacksOnCountry(int graphId) const {
    const auto* country = Find(graphId);
    return country ? country->durability : 0;
}

float AttacksEnRouteWatcher::GetPotentialDamageToCountry(int graphId) const {
    const auto* country = Find(graphId);
    return country ? country->damage : 0.0f;
}

// The pointer survives later arrivals, as unordered_map does not move its elements and no country
// is erased. Arrivals and removals do change the list, so a loop over it must not trigger them.
const IAttacksEnRouteWatcher::OffenderList* AttacksEnRouteWatcher::GetAttacksOnCountry(int graphId) const {
    const auto* country = Find(graphId);
    return country ? &country->attacks : nullptr;
}

void AttacksEnRouteWatcher::Dispose() {
    added_ = {};
    removed_ = {};
}

}  // namespace Quorvel::Rockets::Offenders
