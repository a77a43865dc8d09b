/*
 * Turns an offender's flight into a straight drop to the ground below it. OnOffenderEnter aims the
 * offender downwards, pauses its flight, gives it a short fall action and passes both on through
 * the Fallen service. Link, which needs no handler, makes the end of that fall decide the end of
 * the paused flight.
 */
#include "Superweapons/KaliStorm/KaliStormHandler.h"

#include <utility>

#include <glm/geometric.hpp>

#include "Easings/Easing.h"
#include "GameActions/GameActionExtensions.h"

namespace Quorvel::Superweapons::KaliStorm {

using GameActions::GameActionState;

// Reads the radius from s_, since services has been moved from by then; globeRadius_ must stay
// declared after s_. Without a globe the radius is 1.
KaliStormHandler::KaliStormHandler(InitData data, Services services)
    : data_(std::move(data)), s_(std::move(services)), globeRadius_(s_.Globe ? s_.Globe->Radius() : 1.0f) {}

void KaliStormHandler::Link(Falls& falls, const std::vector<GameActionState>& exitStates,
                            const std::shared_ptr<GameActions::IGameAction>& fall,
                            const std::shared_ptr<GameActions::IGameAction>& flight, GameActionState crash,
                            std::function<void()> landed, std::function<void()> ended) {
    const int key = fall->Id();
    auto& group = falls.Renew(key);
    group += GameActions::GameActionExtensions::SubscribeToState(
        *fall, GameActionState::Completed, [flight, crash, landed](GameActions::IGameAction&) {
            if (landed) {
                landed();
            }
            flight->SetState(crash);
        });
    group += GameActions::GameActionExtensions::SubscribeToState(
        *fall, GameActionState::Cancelled, [flight](GameActions::IGameAction&) { flight->Interrupt(); });
    // The callback keeps a reference to falls, so that object must outlive the subscription. End
    // comes last because it drops the group this callback belongs to.
    group += GameActions::GameActionExtensions::SubscribeToState(
        *fall, exitStates, [&falls, key, ended](GameActions::IGameAction&) {
            if (ended) {
                ended();
            }
            falls.End(key);
        });
}

void KaliStormHandler::OnOffenderEnter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    const auto flight = offender ? offender->Action() : nullptr;
    if (!flight || !s_.Actions || !s_.Fallen) {
        return;
    }
    // Falls are straight down, so a falling offender is only ever inside a storm that opened
    // over it; a restored storm's zone reports again those it stopped before the save.
    if (data_.Restored && flight->Type() == GameActions::GameActionType::Stun) {
        return;
    }
    const glm::vec3 at = offender->Trajectory().Sample(flight->Progress());
    const float height = glm::length(at);
    // Scales the position to the globe's surface: (0, 3, 0) with radius 2 gives (0, 2, 0). A
    // position at the centre has no direction, so it is kept to avoid dividing by zero.
    const glm::vec3 ground = height > 0.0f ? at / height * globeRadius_ : at;
    // The point of impact has moved, so the damage is forecast again for the new ground.
    if (s_.Damage) {
        offender->SetDamageDistribution(
            s_.Damage->ForecastDamageDistribution(ground, offender->OffenderData().ImpactRadius()));
    }
    offender->SetOrigin(at);
    offender->SetDestination(ground);
    auto path = Easings::Easing::CreateEmpty();
    path.SetupLinear(at, ground);
    offender->SetTrajectory(std::move(path));
    flight->Pause(true);
    // The Stun type is what the check for restored storms above recognises.
    auto fall = s_.Actions->Create(-1, OFFENDER_FALL_TIME, GameActions::GameActionType::Stun, false);
    offender->SetAction(fall);
    s_.Fallen(offender, flight);
}

void KaliStormHandler::Dispose() {
    // Emptying the field first makes a second call, such as the destructor's, do nothing.
    if (const auto storm = std::exchange(data_.KaliStorm, nullptr)) {
        storm->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::KaliStorm
