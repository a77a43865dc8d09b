/*
 * Tracks which offenders are inside which zones and runs the zones' enter and leave commands on
 * each change. The storages' events keep two maps current: inside_ lists the offenders per zone,
 * and watches_ holds the subscriptions per offender. Each update compares angles and calls Enter
 * or Leave, while a finished flight calls Leave directly through its watch. Commands may change
 * zones and offenders at any point, so both maps also serve as liveness checks during the walk.
 */
#include "Rockets/AreaOfEffect/AreaOfEffectController.h"

#include <algorithm>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "reactive/Event.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Rockets::AreaOfEffect {

using GameActions::GameActionState;
using Offenders::IOffender;

namespace {

// The zone's handlers as they stand: a command may dispose a handler, which leaves the list.
std::vector<std::shared_ptr<IAreaOfEffectHandler>> HandlersOf(IAreaOfEffect& zone) {
    const auto& list = zone.Handlers();
    return {list.begin(), list.end()};
}

}  // namespace

AreaOfEffectController::AreaOfEffectController(std::shared_ptr<ZoneStorage> zones,
                                               std::shared_ptr<OffenderStorage> offenders,
                                               std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : zones_(std::move(zones)), offenders_(std::move(offenders)), loop_(std::move(loop)) {
    subscriptions_.Add(zones_->Added().Subscribe([this](const auto& zone) { OnZoneAdded(zone); }));
    subscriptions_.Add(zones_->Removed().Subscribe([this](const auto& zone) { OnZoneRemoved(zone); }));
    subscriptions_.Add(offenders_->Added().Subscribe([this](const OffenderPointer& offender) {
        if (offender) {
            watches_.try_emplace(offender.get(), std::make_unique<Quor::Reactive::CompositeDisposable>());
        }
    }));
    subscriptions_.Add(offenders_->Removed().Subscribe([this](const OffenderPointer& offender) {
        // Taken out before it is disposed: a watch that fires meanwhile finds no composite.
        if (auto known = watches_.find(offender.get()); known != watches_.end()) {
            auto composite = std::move(known->second);
            watches_.erase(known);
            composite->Dispose();
        }
    }));
    // Picks up what the storages already held. try_emplace leaves an existing entry alone, so one
    // already added through an event keeps its state.
    for (const auto& zone : zones_->Entities()) {
        OnZoneAdded(zone);
    }
    for (const auto& offender : offenders_->Entities()) {
        if (offender) {
            watches_.try_emplace(offender.get(), std::make_unique<Quor::Reactive::CompositeDisposable>());
        }
    }
    loop_->SubscribeTimeDependant(*this);
}

AreaOfEffectController::~AreaOfEffectController() {
    Dispose();
    loop_->Detach(*this);
}

void AreaOfEffectController::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a nested call returns at once and OnUpdate does nothing from here on.
    disposed_ = true;
    loop_->UnsubscribeTimeDependant(*this);
    subscriptions_.Dispose();
    // Moved to a local, so the loop stays valid even if disposing a watch leads back to watches_.
    auto watches = std::move(watches_);
    watches_.clear();
    for (auto& [offender, composite] : watches) {
        composite->Dispose();
    }
    inside_.clear();
}

void AreaOfEffectController::OnZoneAdded(const std::shared_ptr<IAreaOfEffect>& zone) {
    if (zone) {
        inside_.try_emplace(zone->Id(), Inside{zone, {}});
    }
}

void AreaOfEffectController::OnZoneRemoved(const std::shared_ptr<IAreaOfEffect>& zone) {
    if (!zone) {
        return;
    }
    // Whatever was inside just stops being tracked: no leave commands run.
    inside_.erase(zone->Id());
    // The zone's list is already gone, so a flight that ends while the handlers are being disposed
    // finds nothing to leave.
    for (const auto& handler : HandlersOf(*zone)) {
        if (handler) {
            handler->Dispose();
        }
    }
}

bool AreaOfEffectController::TryGetAngle(const IOffender& offender, const glm::vec3& center, float& angle) {
    const auto action = offender.Action();
    // A flight that ended (it stays stored until the end of the actions' update) has left
    // every zone already: it must not enter one again.
    if (!action || GameActions::IsFinished(action->State())) {
        return false;
    }
    const glm::vec3 position = offender.Trajectory().Sample(action->Progress());
    angle = Quor::QuorUtilities::Science::VectorMath::AngleDegrees(position, center);
    return true;
}

void AreaOfEffectController::OnUpdate(float) {
    if (disposed_ || zones_->Entities().empty()) {
        return;
    }
    // The copies hold shared pointers, so a zone or offender removed by a command stays alive
    // until the walk ends.
    zoneWalk_.assign(zones_->Entities().begin(), zones_->Entities().end());
    offenderWalk_.assign(offenders_->Entities().begin(), offenders_->Entities().end());
    for (const auto& zone : zoneWalk_) {
        if (!zone || !inside_.contains(zone->Id())) {
            continue;  // removed by a handler earlier in this update
        }
        const glm::vec3 center = zone->Center();
        const float radius = zone->AngleRadius();
        for (const auto& offender : offenderWalk_) {
            // Removal from the storage also drops the watch entry, so an offender removed earlier
            // in this update is skipped although the copy still holds it.
            if (!offender || !watches_.contains(offender.get())) {
                continue;
            }
            float angle = 0.0f;
            if (!TryGetAngle(*offender, center, angle)) {
                continue;
            }
            // The edge counts as inside: with a radius of 10 degrees, an angle of 10 enters and
            // 10.5 leaves. Both calls run on each update and do nothing when the membership is
            // unchanged.
            if (radius >= angle) {
                Enter(*zone, offender);
            } else {
                Leave(zone->Id(), offender);
            }
            // A command may have removed this zone, or disposed the controller, which empties the
            // map. The centre and radius read above then no longer matter.
            if (!inside_.contains(zone->Id())) {
                break;
            }
        }
    }
    // Releases the shared pointers but keeps the vectors' capacity for the next update.
    zoneWalk_.clear();
    offenderWalk_.clear();
}

void AreaOfEffectController::Enter(IAreaOfEffect& zone, const OffenderPointer& offender) {
    const int zoneId = zone.Id();
    const auto list = inside_.find(zoneId);
    if (list == inside_.end()) {
        return;
    }
    auto& inside = list->second.offenders;
    if (std::find(inside.begin(), inside.end(), offender) != inside.end()) {
        return;
    }
    // Recorded before the commands run, so a nested Enter for the same pair stops at the check
    // above. A command may erase this zone's entry, so `inside` must not be used after the loop.
    inside.push_back(offender);
    for (const auto& handler : HandlersOf(zone)) {
        if (const auto command = handler ? handler->EnterHandler() : nullptr) {
            command->Execute(offender);
        }
    }
    const auto action = offender->Action();
    // Looked up only after the commands, since one of them may have removed the offender and its
    // watch entry.
    const auto watches = watches_.find(offender.get());
    if (!action || watches == watches_.end()) {
        return;
    }
    // The watch holds the zone's id and a weak offender, so it keeps neither alive. It stays
    // subscribed if the offender flies out earlier; when it fires later, Leave finds no membership
    // and returns.
    std::weak_ptr<IOffender> weak = offender;
    watches->second->Add(GameActions::GameActionExtensions::SubscribeToState(
        *action, {GameActionState::Completed, GameActionState::Cancelled},
        [this, zoneId, weak](GameActions::IGameAction&) {
            if (const auto leaving = weak.lock()) {
                Leave(zoneId, leaving);
            }
        }));
}

void AreaOfEffectController::Leave(int zoneId, const OffenderPointer& offender) {
    if (!offender) {
        return;
    }
    const auto list = inside_.find(zoneId);
    if (list == inside_.end()) {
        return;
    }
    auto& inside = list->second.offenders;
    const auto it = std::find(inside.begin(), inside.end(), offender);
    if (it == inside.end()) {
        return;
    }
    // Erased before the commands run, so a nested Leave for the same pair returns early and the
    // leave commands run once per exit.
    inside.erase(it);
    // The map holds zones weakly. If the zone is gone, the offender is simply dropped without
    // commands.
    const auto zone = list->second.zone.lock();
    if (!zone) {
        return;
    }
    for (const auto& handler : HandlersOf(*zone)) {
        if (const auto command = handler ? handler->LeaveHandler() : nullptr) {
            command->Execute(offender);
        }
    }
}

}  // namespace Quorvel::Rockets::AreaOfEffect
