#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ability/State/DefaultSuperweaponStateMachine.h"
#include "Rockets/WeaponType.h"

namespace Quorvel::Ability::State {

// A superweapon slot that is an aircraft: once fired it is Active while the aircraft flies,
// Ready again when it comes back, and lost (Researched) when it is shot down or the capital
// falls.
class AirplaneStateMachine final : public DefaultSuperweaponStateMachine {
public:
    using Factory =
        Quor::DI::IFactory<AirplaneStateMachine, std::shared_ptr<Superpowers::Abilities::IAbility>,
                           std::shared_ptr<Superweapons::ISuperweaponController>,
                           std::shared_ptr<Cooldowns::IAbilityCooldownFactory>, std::string,
                           Rockets::WeaponType>;
    // The flight action of the aircraft of this type that a superpower has in the air, or null.
    using FlightFinder =
        std::function<std::shared_ptr<GameActions::IGameAction>(int owner, Rockets::WeaponType)>;

    AirplaneStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                         std::shared_ptr<Superweapons::ISuperweaponController> controller,
                         std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory,
                         std::string researchName, Rockets::WeaponType weaponType, Services services,
                         const FlightFinder& findFlight);
    ~AirplaneStateMachine() override { Dispose(); }

    std::string Description() override;

protected:
    void OnCapitalChangedImpl() override;
    void DisposeImpl() override;
    void NextWhenUsed() override;
    bool NextOther() override;

private:
    void Watch(const std::shared_ptr<GameActions::IGameAction>& action);
    void OnFlightFinished(GameActions::GameActionState state);

    Rockets::WeaponType weaponType_;
    bool gameActionFinished_ = false;
    Quor::Reactive::Subscription flightWatch_;
    Quor::Reactive::Subscription usedSubscription_;
};

}  // namespace Quorvel::Ability::State
