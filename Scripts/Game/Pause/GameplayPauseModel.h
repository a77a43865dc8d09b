/*
 * Keeps the gameplay pause flag in an observable property, false at the start, through which both
 * the getter and the setter go.
 */
#pragma once

#include "Game/Pause/IGameplayPause.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Model/SingleProperty.h"

namespace Quorvel::Game::Pause {

class GameplayPauseModel final : public Quor::MVRP::Model::Model<GameplayPauseModel, IGameplayPause> {
public:
    explicit GameplayPauseModel(int id = 0) : Model(id) {
        // Members are built before the constructor body runs, so the property already exists when
        // its address is registered.
        RegisterDataStreams({Quor::MVRP::Model::Single("_isPaused", &_isPaused)});
    }

    bool IsPaused() const override { return _isPaused.Value(); }
    void SetIsPaused(bool value) override { _isPaused.SetValue(value); }

    Quor::MVRP::Model::SingleProperty<bool> _isPaused{false};
};

}  // namespace Quorvel::Game::Pause
