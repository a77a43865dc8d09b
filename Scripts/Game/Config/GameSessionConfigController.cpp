/*
 * Creates a configuration at the start and another on each removal, subscribing before the first
 * exists.
 */
#include "Game/Config/GameSessionConfigController.h"

namespace Quorvel::Game::Config {

void GameSessionConfigController::Initialize() {
    removed_ = storage_->Removed().Subscribe(
        [this](const std::shared_ptr<IGameSessionConfig>&) { factory_->Create(); });
    factory_->Create();
}

}  // namespace Quorvel::Game::Config
