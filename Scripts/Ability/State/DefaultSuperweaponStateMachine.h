#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Ability/State/AbilityStateMachine.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "Research/IResearchJob.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/ISuperweaponController.h"
#include "di/IFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability::State {

// A superweapon slot fired once per build: researched, built, ready, and spent when its
// owner uses it. Every step needs the superpower's capital and ends the possibility of
// peace; losing the capital cancels a running research or loses what was built.
class DefaultSuperweaponStateMachine : public AbilityStateMachine, public Quor::Reactive::IDisposable {
public:
    using Factory =
        Quor::DI::IFactory<DefaultSuperweaponStateMachine, std::shared_ptr<Superpowers::Abilities::IAbility>,
                           std::shared_ptr<Superweapons::ISuperweaponController>,
                           std::shared_ptr<Cooldowns::IAbilityCooldownFactory>, std::string>;
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using JobStorage = Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>;
    using StateOfWarStorage = Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>;

    // What a slot machine observes of the match.
    struct Services {
        std::shared_ptr<SuperpowerStorage> superpowers;
        std::shared_ptr<JobStorage> researchJobs;
        std::shared_ptr<StateOfWarStorage> stateOfWar;
    };

    DefaultSuperweaponStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                                   std::shared_ptr<Superweapons::ISuperweaponController> controller,
                                   std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory,
                                   std::string researchName, Services services);
    ~DefaultSuperweaponStateMachine() override;

    std::string Description() override;
    void Next() override;
    void Dispose() override;

    const std::shared_ptr<Superweapons::ISuperweaponController>& Controller() const { return controller_; }
    bool IsResearched() const;
    bool CapitalPresent() const { return capitalPresent_; }

protected:
    DefaultSuperweaponStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                                   std::shared_ptr<Superweapons::ISuperweaponController> controller,
                                   std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory,
                                   std::string researchName, Services services,
                                   const Transitions& transitions, std::string_view className);

    virtual void OnCapitalChangedImpl() {}
    virtual void DisposeImpl() {}
    // The next step of the Ready state once the weapon was used (the default: spent).
    virtual void NextWhenUsed() { Advance(); }
    // Steps the base does not take (the aircraft's Active).
    virtual bool NextOther() { return false; }

    int Owner() const { return owner_; }
    bool abilityInputCompleted_ = false;

private:
    void OnCapitalChanged(const std::shared_ptr<Nations::INation>& capital);
    void OnJobAdded(const std::shared_ptr<Research::IResearchJob>& job);
    void OnUsed(const std::shared_ptr<GameActions::IGameAction>& action);
    void InterruptResearch();
    void UndoConstruction();
    bool IsSlotResearch(const Research::IResearchJob& job) const;

    std::shared_ptr<Superweapons::ISuperweaponController> controller_;
    std::string researchName_;
    Services services_;
    int owner_;
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    bool capitalPresent_ = false;
    Quor::Reactive::Subscription capitalSubscription_;
    Quor::Reactive::Subscription blackboardSubscription_;
    Quor::Reactive::Subscription cooldownSubscription_;
    Quor::Reactive::Subscription usedSubscription_;
    Quor::Reactive::Subscription jobAddedSubscription_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Ability::State
