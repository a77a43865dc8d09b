#pragma once

#include <memory>

#include "Game/Pause/IGameplayPause.h"
#include "Game/Pause/ISystemPauseTracker.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "di/IInitializable.h"
#include "mvrp/Model/ModelFactory.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/TimeControl/IPause.h"

namespace Quorvel::Game::Pause {

// Pauses and resumes the match: the pause manager first, then the pause model. A system
// pause pauses too; the system's resume does not (the player resumes from the pause window).
class GameplayPauseController final : public Quor::DI::IInitializable, public Quor::Reactive::IDisposable {
public:
    GameplayPauseController(std::shared_ptr<Quor::MVRP::Model::IModelFactory<IGameplayPause>> factory,
                            std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause,
                            std::shared_ptr<ISystemPauseTracker> systemPause);

    // Creates the pause model, not paused.
    void Initialize() override;
    // Stops following system pauses (a finished match is not paused by them).
    void Dispose() override;

    const std::shared_ptr<Hotkeys::ConfigurableCommand>& PauseGameplayCommand() const {
        return pauseCommand_;
    }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& UnpauseGameplayCommand() const {
        return unpauseCommand_;
    }
    const std::shared_ptr<IGameplayPause>& Model() const { return model_; }

private:
    void SetPauseStatus(bool paused);

    std::shared_ptr<Quor::MVRP::Model::IModelFactory<IGameplayPause>> factory_;
    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause_;
    std::shared_ptr<IGameplayPause> model_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> pauseCommand_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> unpauseCommand_;
    Quor::Reactive::Subscription systemPause_;
};

}  // namespace Quorvel::Game::Pause
