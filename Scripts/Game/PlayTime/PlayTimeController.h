#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Game/PlayTime/IPlayTime.h"
#include "engine/Frame/FrameLoop.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Game::PlayTime {

// Adds the frame's unscaled time to the play time on every frame on which match time runs,
// so fast forward and slow-down do not change its rate and a pause stops it.
class PlayTimeController final : public IGameInitializable,
                                 public Quor::QuorTime::Update::IUpdateable,
                                 public Quor::Reactive::IDisposable {
public:
    using PlayTimeStorage = Quor::MVRP::Storage::ISingletonStorage<IPlayTime>;

    PlayTimeController(std::shared_ptr<PlayTimeStorage> storage,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                       std::shared_ptr<Engine::FrameLoop> frames);
    ~PlayTimeController() override;

    void Init() override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<PlayTimeStorage> storage_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::shared_ptr<Engine::FrameLoop> frames_;
};

struct PlayTimeExtensions {
    // 1 for a target of 0 (or below the smallest float); otherwise play time / target,
    // clamped to [0, 1].
    static float GetProgressTowardGameTime(const IPlayTime& playTime, float target);
};

}  // namespace Quorvel::Game::PlayTime
