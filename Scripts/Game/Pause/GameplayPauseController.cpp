/*
 * Funnels the pause command, the resume command and system pauses into SetPauseStatus, which
 * drives the pause manager and then the model. Initialize must run first: until it creates the
 * model, each request is dropped.
 */
#include "Game/Pause/GameplayPauseController.h"

#include <utility>

namespace Quorvel::Game::Pause {

GameplayPauseController::GameplayPauseController(
    std::shared_ptr<Quor::MVRP::Model::IModelFactory<IGameplayPause>> factory,
    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause,
    std::shared_ptr<ISystemPauseTracker> systemPause)
    : factory_(std::move(factory)), pause_(std::move(pause)) {
    if (systemPause) {
        systemPause_ = systemPause->OnSystemPause().Subscribe([this](bool paused) {
            if (paused) {
                SetPauseStatus(true);
            }
        });
    }
    pauseCommand_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { SetPauseStatus(true); });
    unpauseCommand_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { SetPauseStatus(false); });
}

void GameplayPauseController::Initialize() {
    model_ = factory_->Create();
}

void GameplayPauseController::SetPauseStatus(bool paused) {
    // A request for the state the model already has ends here, so two pauses in a row call the
    // manager's Pause once.
    if (!model_ || model_->IsPaused() == paused) {
        return;
    }
    if (paused) {
        pause_->Pause();
    } else {
        pause_->Unpause();
    }
    model_->SetIsPaused(paused);
}

void GameplayPauseController::Dispose() {
    systemPause_ = {};
}

}  // namespace Quorvel::Game::Pause
