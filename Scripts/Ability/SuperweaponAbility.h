#pragma once

#include <memory>
#include <string>

#include "Ability/GlobeActionCommand.h"
#include "Game/Match/IGameSessionController.h"
#include "Rockets/WeaponType.h"
#include "Superpowers/ISuperpower.h"
#include "di/IFactory.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability {

// The command of one superweapon slot: available while the slot's superweapon is researched
// and the superpower holds a living capital; executing it enters the weapon's targeting.
class SuperweaponAbility final : public GlobeActionCommand {
public:
    using Factory = Quor::DI::IFactory<SuperweaponAbility, Rockets::WeaponType,
                                       std::shared_ptr<Superpowers::ISuperpower>, std::string>;

    // `researchVariable` is the blackboard bool research sets for the slot.
    SuperweaponAbility(Rockets::WeaponType superweapon, std::shared_ptr<Superpowers::ISuperpower> superpower,
                       std::shared_ptr<Game::Session::IGameSessionController> sessionController,
                       std::string researchVariable);
    ~SuperweaponAbility() override { Dispose(); }

    Rockets::WeaponType Superweapon() const { return superweapon_; }
    bool IsAvailable() override { return isAvailable_; }
    void Dispose() override;

protected:
    void ExecuteImpl() override;

private:
    void UpdateAvailability();

    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<Game::Session::IGameSessionController> sessionController_;
    std::string superweaponResearchVariable_;
    Rockets::WeaponType superweapon_;
    bool isAvailable_ = false;
    Quor::Reactive::Subscription blackboard_;
    Quor::Reactive::Subscription capital_;
};

}  // namespace Quorvel::Ability
