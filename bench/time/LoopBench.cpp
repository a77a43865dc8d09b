// One frame of both loop managers with many game-time subscribers, and the heap
// allocations of a steady-state frame (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/LateUpdateManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace {

using Quor::QuorTime::TimeControl::TimeManager;
using Quor::QuorTime::Update::IUpdateable;
using Quor::QuorTime::Update::LateUpdateManager;
using Quor::QuorTime::Update::UpdateManager;
using Quorvel::Engine::FrameLoop;

// Adding up the time gives each call a visible effect, which the benchmarks read at the end so the
// work cannot be dropped.
class Ticker final : public IUpdateable {
public:
    explicit Ticker(int priority) : priority_(priority) {}
    void OnUpdate(float deltaTime) override { elapsed_ += deltaTime; }
    int UpdatePriority() const override { return priority_; }
    float Elapsed() const { return elapsed_; }

private:
    int priority_;
    float elapsed_ = 0.0f;
};

// The member initialisers below run before the constructor body, so the managers already exist
// when the tickers subscribe.
struct Scene {
    explicit Scene(int subscribers) {
        time->SetTimeScale(1.5f);
        tickers.reserve(static_cast<std::size_t>(subscribers));
        for (int i = 0; i < subscribers; ++i) {
            // Each ticker has its own heap allocation, so the reference given to a manager stays
            // valid when the vector moves its pointers. Priorities repeat from 0 to 9; since the
            // loop is chosen by whether i is even, the update loop gets 0, 2, 4, 6, 8 and the late
            // loop the odd ones.
            tickers.push_back(std::make_unique<Ticker>(i % 10));
            // Half on each loop manager: the update loop and the late loop.
            if (i % 2 == 0) {
                update->SubscribeTimeDependant(*tickers.back());
            } else {
                late->SubscribeTimeDependant(*tickers.back());
            }
        }
        frames->Step(1.0f / 60.0f);  // warm-up: lists flushed, capacities settled
    }

    // Declaration order matters: both managers are built from time and frames, and the dispatcher
    // from update, so each must stand below what it uses.
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<TimeManager> time = std::make_shared<TimeManager>();
    std::shared_ptr<UpdateManager> update = std::make_shared<UpdateManager>(time, frames);
    std::shared_ptr<LateUpdateManager> late = std::make_shared<LateUpdateManager>(time, frames);
    Quorvel::Utilities::RuntimeMainThreadDispatcher mainThread{update};
    std::vector<std::unique_ptr<Ticker>> tickers;
};

void BM_GameTimeFrame(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    Scene scene(subscribers);
    // Taken after the scene is built and warmed up, so the difference leaves out set-up
    // allocations.
    const std::size_t before = static_cast<std::size_t>(Quorvel::Testing::AllocationCount());
    std::size_t frames = 0;
    for (auto _ : state) {
        scene.frames->Step(1.0f / 60.0f);
        ++frames;
    }
    const std::size_t allocated = static_cast<std::size_t>(Quorvel::Testing::AllocationCount()) - before;
    benchmark::DoNotOptimize(scene.tickers.front()->Elapsed());
    // The rate is calls per second, and kInvert turns it into seconds per call. With 1000
    // subscribers, 500 frames in 0.01 s make 500000 calls, or 2e-8 s each, which is 20 ns.
    state.counters["ns_per_subscriber"] =
        benchmark::Counter(static_cast<double>(subscribers) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // An average over the frames, so an occasional allocation still shows: 3 in 1000 frames gives
    // 0.003.
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_GameTimeFrame)->Arg(1000)->Arg(10000);

// The floor: the same subscribers in one flat list in the order they run (by priority), each
// called with the scaled frame time.
void BM_GameTimeFrame_Floor(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Ticker>> tickers;
    std::vector<IUpdateable*> order;
    for (int i = 0; i < subscribers; ++i) {
        tickers.push_back(std::make_unique<Ticker>(i % 10));
    }
    // The bound must match the i % 10 above, as a ticker with a priority outside 0 to 9 would
    // never enter the list.
    for (int priority = 0; priority < 10; ++priority) {
        // Within one priority the newest ticker comes first: with 20 tickers, priority 0 adds
        // number 10 and then number 0.
        for (auto it = tickers.rbegin(); it != tickers.rend(); ++it) {
            if ((*it)->UpdatePriority() == priority) {
                order.push_back(it->get());
            }
        }
    }
    const float timeScale = 1.5f;
    for (auto _ : state) {
        // Scaled inside the timed loop, giving 1/60 x 1.5 = 0.025 s a frame.
        const float dt = 1.0f / 60.0f * timeScale;
        // Calling through the interface pointer keeps the indirect call as part of the floor's
        // cost.
        for (IUpdateable* ticker : order) {
            ticker->OnUpdate(dt);
        }
    }
    benchmark::DoNotOptimize(tickers.front()->Elapsed());
}
BENCHMARK(BM_GameTimeFrame_Floor)->Arg(1000)->Arg(10000);

}  // namespace
