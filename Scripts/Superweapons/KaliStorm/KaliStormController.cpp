/*
 * Runs the storm weapon from rocket to falling offenders. A storm rocket that completes its action
 * opens a zone and a storm on it; the storage's Added event gives that storm a handler, which
 * hears of offenders entering the zone. The handler passes its falls back here, where the end of a
 * fall is tied to the flight it interrupted. Storms and falls from a saved match come in through
 * the same Added events.
 */
#include "Superweapons/KaliStorm/KaliStormController.h"

#include <functional>
#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "data-management/Generated/Tables.h"
#include "reactive/Event.h"

namespace Quorvel::Superweapons::KaliStorm {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::Offenders::IOffender;
using Headers = Quor::DataManagement::Generated::Tables::KaliStorm::Headers;
constexpr auto KALI = Quor::DataManagement::Generated::Tables::KALI_STORM;

KaliStormController::KaliStormController(const Services& services, const SuperweaponValues& values,
                                         World world)
    : RocketSuperweaponController(Rockets::WeaponType::KaliStorm, services, values),
      w_(std::move(world)),
      radius_(values.NotNegative(KALI, Headers::RADIUS)),
      duration_(values.NotNegative(KALI, Headers::DURATION)),
      exitStates_{GameActionState::Cancelled, GameActionState::Completed} {
    stormAdded_ =
        w_.Storms->Added().Subscribe([this](const std::shared_ptr<IKaliStorm>& s) { OnStormAdded(s); });
    stormRemoved_ = w_.Storms->Removed().Subscribe([this](const std::shared_ptr<IKaliStorm>& s) {
        // By the storm's id: a disposed storm no longer holds its zone.
        if (s) {
            storms_.erase(s->Id());
        }
    });
    if (w_.FallsSaved) {
        fallAdded_ = w_.FallsSaved->Added().Subscribe(
            [this](const std::shared_ptr<IKaliStormFall>& f) { OnFallAdded(f); });
    }
    offenderAdded_ =
        w_.Offenders->Added().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnOffenderAdded(o); });
}

void KaliStormController::OnOffenderAdded(const std::shared_ptr<IOffender>& offender) {
    if (!offender || offender->OffenderData().Type() != Rockets::WeaponType::KaliStorm) {
        return;
    }
    const auto action = offender->Action();
    if (!action || GameActions::IsFinished(action->State())) {
        return;
    }
    const int key = action->Id();
    // Held weakly, so the watch doesn't keep the rocket alive; if it is gone at landing, no storm
    // opens.
    std::weak_ptr<IOffender> weak = offender;
    auto& watch = rockets_.Renew(key);
    watch += GameActions::GameActionExtensions::SubscribeToState(
        *action, GameActionState::Completed, [this, weak](GameActions::IGameAction& rocket) {
            // Read when it lands: a rocket that fell in another storm lands beneath its entry.
            if (const auto o = weak.lock()) {
                OpenStorm(rocket, o->Destination());
            }
        });
    watch += GameActions::GameActionExtensions::SubscribeToState(
        *action, GameActionState::Cancelled, [this, key](GameActions::IGameAction&) { rockets_.End(key); });
}

void KaliStormController::OpenStorm(GameActions::IGameAction& rocket, const glm::vec3& center) {
    const int owner = rocket.Owner();
    rockets_.End(rocket.Id());
    // The order is fixed: the zone is built on this action and the storm on the zone, so the
    // action's duration is the storm's. The new storm isn't kept here; its handler is made in
    // OnStormAdded.
    const auto action = w_.Actions->Create(owner, duration_, GameActionType::Spawn, false);
    const auto aoe =
        w_.Areas->Create(owner, Rockets::AreaOfEffect::AreaOfEffectType::KaliStorm, center, radius_, action);
    w_.Factory->Create(aoe);
}

void KaliStormController::OnStormAdded(const std::shared_ptr<IKaliStorm>& storm) {
    const auto aoe = storm ? storm->Aoe() : nullptr;
    if (!aoe) {
        return;
    }
    KaliStormHandler::Services services{
        w_.Damage, w_.Actions, w_.Globe,
        [this](const std::shared_ptr<IOffender>& o, const std::shared_ptr<GameActions::IGameAction>& flight) {
            // Without a fall factory the flight is linked directly and there is no fall model.
            // With one, OnFallAdded does the linking when the storage reports the model; falling_
            // is up during Create, so a fall reported within that call isn't taken for a continued
            // one.
            if (!w_.FallsMade) {
                KaliStormHandler::Link(*falls_, exitStates_, o->Action(), flight, o->CrashState());
                return;
            }
            falling_ = true;
            w_.FallsMade->Create(o, flight, o->CrashState());
            falling_ = false;
        }};
    // A storm opens at progress 0; one further on comes from a saved match.
    const bool restored = aoe->Action() && aoe->Action()->Progress() > 0.0f;
    auto handler = std::make_unique<KaliStormHandler>(
        KaliStormHandler::InitData{storm, exitStates_, restored}, services);
    KaliStormHandler* raw = handler.get();
    storms_[storm->Id()] = std::move(handler);
    Rockets::AreaOfEffect::AddZoneHandler(
        *w_.AreaHandlers, *aoe, [raw](const std::shared_ptr<IOffender>& o) { raw->OnOffenderEnter(o); });
}

void KaliStormController::OnFallAdded(const std::shared_ptr<IKaliStormFall>& model) {
    const auto offender = model ? model->Offender() : nullptr;
    const auto fall = offender ? offender->Action() : nullptr;
    const auto flight = model ? model->Flight() : nullptr;
    // Only a fall, that is a Stun action, is linked; an offender whose action is of another type
    // is left alone.
    if (!fall || !flight || fall->Type() != GameActionType::Stun) {
        return;
    }
    const auto crash = model->CrashState();
    std::function<void()> landed;
    // `landed` stays empty for a fall being made right now, for a crash state other than
    // Completed, and when there is no hit reporter or damage dealer.
    if (!falling_ && crash == GameActionState::Completed && w_.Hits && w_.Damage) {
        // Continued: the offender came back with its fall as its action, so no resolution
        // watches the flight; the fall's completion deals the hit beneath it.
        std::weak_ptr<IOffender> weak = offender;
        landed = [this, weak] {
            if (const auto o = weak.lock()) {
                w_.Hits->RocketHit(*o, o->Destination());
                w_.Damage->DistributeDamage(o->OffenderData().CountryDamage(), o->DamageDistribution());
            }
        };
    }
    // Weak, so the link held in falls_ doesn't keep the model alive. The model is disposed once
    // its fall is over, whether completed or cancelled.
    std::weak_ptr<IKaliStormFall> weakModel = model;
    KaliStormHandler::Link(*falls_, exitStates_, fall, flight, crash, std::move(landed), [weakModel] {
        if (const auto m = weakModel.lock()) {
            m->Dispose();
        }
    });
}

void KaliStormController::Dispose() {
    // The subscriptions go first: clearing storms_ destroys handlers that dispose their storms,
    // and a Removed event still heard then would erase from the map in the middle of its clearing.
    fallAdded_ = {};
    offenderAdded_ = {};
    stormAdded_ = {};
    stormRemoved_ = {};
    storms_.clear();
    rockets_.Clear();
    falls_->Clear();
}

}  // namespace Quorvel::Superweapons::KaliStorm
