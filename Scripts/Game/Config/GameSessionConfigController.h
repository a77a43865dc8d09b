#pragma once

#include <memory>

#include "Game/Config/GameSessionConfigKind.h"
#include "di/IInitializable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::Config {

// Keeps one configuration in the menu: the first on initialization, and a fresh one as soon
// as the last is removed (it is disposed once it has been handed to a match).
class GameSessionConfigController final : public Quor::DI::IInitializable,
                                          public Quor::Reactive::IDisposable {
public:
    GameSessionConfigController(
        std::shared_ptr<GameSessionConfigFactory> factory,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameSessionConfig>> storage)
        : factory_(std::move(factory)), storage_(std::move(storage)) {}

    void Initialize() override;
    void Dispose() override { removed_.Dispose(); }

private:
    std::shared_ptr<GameSessionConfigFactory> factory_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameSessionConfig>> storage_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Game::Config
