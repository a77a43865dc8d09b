#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Game::Countdown {

// The round-start countdown: after the start delay it counts 3, 2, 1 in seconds of match
// time, with a ceasefire until it reaches 0. A continued match resumes where it was saved:
// waiting restarts the whole delay, counting restarts the current second.
class CountdownController final : public IGameInitializable, public Quor::Reactive::IDisposable {
public:
    using StateOfWarStorage = Quor::MVRP::Storage::ISingletonStorage<StateOfWar::IStateOfWar>;

    // Counts the start delay down and then raises Finished on every update.
    class WaitBeforeCounting final : public Quor::QuorTime::Update::IUpdateable {
    public:
        explicit WaitBeforeCounting(float delay) : timer_(delay) {}
        void OnUpdate(float deltaTime) override;
        Quor::Reactive::Event<> Finished;

    private:
        float timer_;
    };

    // Lowers the countdown once per period while it is above 0; raises Finished on the
    // first update that finds it at 0.
    class Count final : public Quor::QuorTime::Update::IUpdateable {
    public:
        Count(float period, std::shared_ptr<StateOfWar::IStateOfWar> stateOfWar)
            : period_(period), timer_(period), stateOfWar_(std::move(stateOfWar)) {}
        void OnUpdate(float deltaTime) override;
        Quor::Reactive::Event<> Finished;

    private:
        float period_;
        float timer_;
        std::shared_ptr<StateOfWar::IStateOfWar> stateOfWar_;
    };

    CountdownController(float gameStartDelay, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                        std::shared_ptr<StateOfWarStorage> stateOfWar);
    ~CountdownController() override;

    void Init() override;
    void Dispose() override;

    const std::shared_ptr<Quor::QuorTime::Update::IUpdateable>& CurrentUpdateable() const { return current_; }
    // Unsubscribes the previous updateable from game time and subscribes the new one.
    void SetCurrentUpdateable(std::shared_ptr<Quor::QuorTime::Update::IUpdateable> updateable);

private:
    void StartCounting(const std::shared_ptr<StateOfWar::IStateOfWar>& stateOfWar);
    void Retire(std::shared_ptr<Quor::QuorTime::Update::IUpdateable> updateable);

    float gameStartDelay_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::shared_ptr<StateOfWarStorage> stateOfWar_;
    std::shared_ptr<Quor::QuorTime::Update::IUpdateable> current_;
    // The last updateable taken out of the loop: it may be the one whose update is running,
    // so it lives until the next change.
    std::shared_ptr<Quor::QuorTime::Update::IUpdateable> retired_;
    Quor::Reactive::Subscription finished_;
};

}  // namespace Quorvel::Game::Countdown
