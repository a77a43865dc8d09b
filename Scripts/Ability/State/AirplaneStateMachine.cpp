/*
 * Runs an aircraft slot on top of the superweapon steps, adding the Active state while the
 * aircraft flies. The base moves the slot to Active when the owner uses the weapon, and a watch on
 * the flight action's State decides how it ends: Completed goes through Next() back to Ready,
 * Cancelled sets Researched so that a new build is needed. The constructor also picks up a flight
 * that was already in the air.
 */
#include "Ability/State/AirplaneStateMachine.h"

#include <utility>

#include "logging/QuorLog.h"
#include "reactive/Event.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Ability::State {

namespace {
using S = AbilityState;
using GameActions::GameActionState;
// Active leads back to Ready, so a returned aircraft needs no new build.
constexpr AbilityStateMachine::Transitions Table{S::Researching, S::Researched, S::Building, S::Ready,
                                                 S::Active,      S::Ready,      std::nullopt};
}  // namespace

AirplaneStateMachine::AirplaneStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
    std::shared_ptr<Superweapons::ISuperweaponController> controller,
    std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory, std::string researchName,
    Rockets::WeaponType weaponType, Services services, const FlightFinder& findFlight)
    : DefaultSuperweaponStateMachine(ability, std::move(controller), std::move(cooldownFactory),
                                     std::move(researchName), std::move(services), Table,
                                     "AirplaneStateMachine"),
      weaponType_(weaponType) {
    if (Controller()) {
        usedSubscription_ =
            Controller()->Used().Subscribe([this](const std::shared_ptr<GameActions::IGameAction>& action) {
                if (action && action->Owner() == Owner()) {
                    Watch(action);
                }
            });
    }
    // The capital handler of the base ran before this machine was complete.
    OnCapitalChangedImpl();
    // Read after the capital was checked: without a capital, Active has already become Researched
    // and no flight is looked for.
    if (State() == S::Active) {
        const auto flight = findFlight ? findFlight(Owner(), weaponType_) : nullptr;
        if (flight) {
            Watch(flight);
        } else {
            // A continued match without the aircraft in the air: it is lost.
            Utilities::Logging::QuorLog::Warning(
                "No " + Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(weaponType_) +
                " of superpower " + std::to_string(Owner()) + " is in the air; the slot must build it again");
            SetState(S::Researched);
        }
    }
}

std::string AirplaneStateMachine::Description() {
    if (State() == S::Active) {
        return "active";
    }
    return DefaultSuperweaponStateMachine::Description();
}

void AirplaneStateMachine::NextWhenUsed() {
    // Clears the end of the previous flight, which would otherwise let the next Next() leave
    // Active while the aircraft is still flying.
    gameActionFinished_ = false;
    Advance();
}

bool AirplaneStateMachine::NextOther() {
    if (State() != S::Active) {
        return false;
    }
    if (gameActionFinished_) {
        // Left true, the next Next() in Ready would count as a use and go to Active without
        // running the command.
        abilityInputCompleted_ = false;
        Advance();
    }
    // Active counts as served even while the flight goes on, so the base logs no warning.
    return true;
}

void AirplaneStateMachine::Watch(const std::shared_ptr<GameActions::IGameAction>& action) {
    flightWatch_.Dispose();
    // Only the first end counts; it may come at once, while the watch is being made.
    auto finished = std::make_shared<bool>(false);
    auto watch =
        action->GetProperty<GameActionState>("State").Subscribe([this, finished](const GameActionState& s) {
            if (*finished || (s != GameActionState::Completed && s != GameActionState::Cancelled)) {
                return;
            }
            *finished = true;
            flightWatch_.Dispose();
            OnFlightFinished(s);
        });
    // When the handler already ran inside Subscribe, the local watch is dropped instead of being
    // stored for a flight that is over.
    if (!*finished) {
        flightWatch_ = std::move(watch);
    }
}

void AirplaneStateMachine::OnFlightFinished(GameActionState state) {
    gameActionFinished_ = true;
    if (state == GameActionState::Completed && State() == S::Active) {
        Next();
    } else if (state == GameActionState::Cancelled && State() == S::Active) {
        SetState(S::Researched);
    }
}

void AirplaneStateMachine::OnCapitalChangedImpl() {
    // The base puts back Researching, Building and Ready itself, which leaves Active to this
    // class.
    if (!CapitalPresent() && State() == S::Active) {
        flightWatch_.Dispose();
        SetState(S::Researched);
    }
}

void AirplaneStateMachine::DisposeImpl() {
    // Reached through the base Dispose(), which this class's destructor calls while the override
    // is still in force.
    flightWatch_.Dispose();
    usedSubscription_.Dispose();
}

}  // namespace Quorvel::Ability::State
