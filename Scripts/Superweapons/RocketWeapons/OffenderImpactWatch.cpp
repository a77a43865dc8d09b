/*
 * Turns storage announcements into impact calls: an announced offender of the watched row type
 * gets a subscription on its attack part, kept under the offender's id until the offender is
 * removed or the watch is disposed. The handler runs from that subscription and receives the
 * offender it was made for.
 */
#include "Superweapons/RocketWeapons/OffenderImpactWatch.h"

#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "reactive/Event.h"

namespace Quorvel::Superweapons::RocketWeapons {

using GameActions::GameActionType;

OffenderImpactWatch::OffenderImpactWatch(const std::shared_ptr<Storage>& offenders,
                                         Rockets::WeaponType rowType, Handler onImpact)
    : rowType_(rowType), onImpact_(std::move(onImpact)) {
    // The callbacks here and in OnAdded capture this as a raw pointer, so the watch has to stay at
    // one address while they are held.
    added_ = offenders->Added().Subscribe(
        [this](const std::shared_ptr<Rockets::Offenders::IOffender>& o) { OnAdded(o); });
    removed_ = offenders->Removed().Subscribe(
        [this](const std::shared_ptr<Rockets::Offenders::IOffender>& o) { watched_.End(o->Id()); });
}

void OffenderImpactWatch::OnAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    if (!offender || offender->OffenderData().Type() != rowType_) {
        return;
    }
    const auto action = offender->Action();
    const auto attack = action ? action->WhenType(GameActionType::Attack) : nullptr;
    if (!attack || GameActions::IsFinished(attack->State())) {
        return;
    }
    // The offender stays alive while its flight does; the watch ends when it leaves the storage.
    std::weak_ptr<Rockets::Offenders::IOffender> weak = offender;
    watched_.Renew(offender->Id()) += GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *attack, [this, weak](GameActions::IGameAction&) {
            if (const auto o = weak.lock()) {
                onImpact_(*o);
            }
        });
}

// Storage subscriptions go first, so no new entry can join watched_ once it is cleared.
void OffenderImpactWatch::Dispose() {
    added_ = {};
    removed_ = {};
    watched_.Clear();
}

}  // namespace Quorvel::Superweapons::RocketWeapons
