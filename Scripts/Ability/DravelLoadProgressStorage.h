#pragma once

#include <memory>

#include "Ability/DravelLoadProgress.h"
#include "Cooldowns/IAbilityCooldownFactory.h"
#include "GameActions/GameActionFactory.h"
#include "di/IFactory.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Ability {

// Holds one superpower's Dravel load progress and is the cooldown factory of its Dravel
// machine: every cooldown it gives is that load progress, with a new time cooldown when a
// time is given.
class DravelLoadProgressStorage final : public Cooldowns::IAbilityCooldownFactory,
                                        public Quor::Reactive::IDisposable {
public:
    // Made for the superpower of a catalogue id.
    using Provider = Quor::DI::IFactory<DravelLoadProgressStorage, int>;

    DravelLoadProgressStorage(std::shared_ptr<GameActions::GameActionFactory> gameActionFactory,
                              std::shared_ptr<DravelLoadProgress> progress)
        : gameActionFactory_(std::move(gameActionFactory)), progress_(std::move(progress)) {}

    // The load progress; no action is made.
    std::shared_ptr<GameActions::IGameAction> Create(GameActions::GameActionType) override {
        return progress_;
    }
    // Starts a new time cooldown of `time` seconds for the owner and gives the load progress.
    std::shared_ptr<GameActions::IGameAction> Create(float time, GameActions::GameActionType type) {
        progress_->ResetCooldown(gameActionFactory_->Create(progress_->Owner(), time, type, false));
        return progress_;
    }
    const std::shared_ptr<DravelLoadProgress>& Progress() const { return progress_; }
    void Dispose() override { progress_->Dispose(); }

private:
    std::shared_ptr<GameActions::GameActionFactory> gameActionFactory_;
    std::shared_ptr<DravelLoadProgress> progress_;
};

}  // namespace Quorvel::Ability
