#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Game/Match/IGameSession.h"
#include "Rockets/View/Weapons/RocketsViewRepository.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Rockets::Defenders {

// Shows the defend marker on the view of every rocket the player can shoot down now (the match's
// possible defend targets) and hides it when the rocket leaves them. Without rocket views, nothing.
class DefendMarkersPresenter final : public Game::IGameInitializable, public Quor::Reactive::IDisposable {
public:
    DefendMarkersPresenter(
        std::shared_ptr<View::RocketsViewRepository> views,
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>> matches)
        : views_(std::move(views)), matches_(std::move(matches)) {}

    void Init() override;
    void Dispose() override { subscriptions_.Dispose(); }

private:
    void Mark(const std::shared_ptr<Offenders::IOffender>& offender, bool shown);

    std::shared_ptr<View::RocketsViewRepository> views_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>> matches_;
    Quor::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Quorvel::Rockets::Defenders
