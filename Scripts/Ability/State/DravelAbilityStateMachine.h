#pragma once

#include <memory>
#include <string>

#include "Ability/DravelLoadProgressStorage.h"
#include "Ability/State/AbilityStateMachine.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "di/IFactory.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability::State {

// The Dravel strike's machine: it starts in Cooldown with the load progress as the
// ability's cooldown and is Ready while the load progress is 1. A use opens the strike's
// targeting; the strike of its own superpower restarts the time cooldown.
class DravelAbilityStateMachine : public AbilityStateMachine, public Quor::Reactive::IDisposable {
public:
    using Factory =
        Quor::DI::IFactory<DravelAbilityStateMachine, std::shared_ptr<Superpowers::Abilities::IAbility>,
                           std::shared_ptr<DravelLoadProgressStorage>>;

    // Without a notifier (no rockets in the match) no strike is ever reported.
    DravelAbilityStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                              std::shared_ptr<DravelLoadProgressStorage> storage,
                              const std::shared_ptr<Rockets::Offenders::IDravelNotifier>& notifier,
                              float cooldownDuration);
    ~DravelAbilityStateMachine() override { Dispose(); }

    std::string Description() override;
    void Next() override;
    void Dispose() override;

private:
    void OnProgress(float progress);
    void OnDravelLaunched(const std::shared_ptr<Superpowers::ISuperpower>& superpower);

    std::shared_ptr<DravelLoadProgressStorage> storage_;
    float cooldownDuration_;
    bool strikeLaunched_ = false;
    int owner_;
    Quor::Reactive::Subscription progressSubscription_;
    Quor::Reactive::Subscription launchedSubscription_;
};

}  // namespace Quorvel::Ability::State
