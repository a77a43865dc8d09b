/*
 * Times one update of the game action controller with 500 and 5000 actions, and sets it beside a
 * floor that does similar arithmetic over a flat array. Both sides start from the same BusyMatch,
 * which the controller benchmark updates directly and the floor copies into plain rows before its
 * timing starts. Both end in the same report, so their cost per action is divided by the same
 * count and can be compared.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GameActionWorld.h"

namespace {

using Quorvel::GameActions::GameActionInitializationData;
using Quorvel::GameActions::GameActionState;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;

// A busy match: `count` running actions, a third of them composites (an attack flight and
// its return), each with two callbacks still ahead.
struct BusyMatch {
    // With a count of 500, i = 0, 3, ..., 498 makes 167 composites and 333 single actions. A
    // duration of 1.0e9 at 0.016 per update and speed 1 adds only 1.6e-11 of progress, so no
    // callback or completion comes due during a run and the updates keep the same load.
    explicit BusyMatch(int count) {
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<IGameAction> action;
            if (i % 3 == 0) {
                auto parent = world.factory->Create(std::vector<GameActionInitializationData>{
                    {1, 1.0e9f, GameActionType::Attack}, {1, 1.0e9f, GameActionType::Return}});
                // The callbacks and the running list take the attack child, not the composite that
                // holds it.
                action = parent->WhenType(GameActionType::Attack);
            } else {
                action = world.factory->Create(i % 4, 1.0e9f, GameActionType::Cooldown, false);
            }
            world.callbacks->AddCallback(*action, 0.5f, [] {});
            world.callbacks->AddCallback(*action, 0.9f, [] {});
            running.push_back(action);
        }
    }
    Quorvel::Testing::GameActionWorld world;
    std::vector<std::shared_ptr<IGameAction>> running;
};

void Report(benchmark::State& state, int count, long long allocated) {
    const auto actions = static_cast<double>(state.iterations()) * count;
    // The rate and invert flags together turn the total into time per action: 500000 actions in
    // 0.01 s print as 20 ns.
    state.counters["ns_per_action"] =
        benchmark::Counter(actions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_update"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

// One game-time update of the busy match.
void BM_ControllerUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BusyMatch match(count);
    match.world.controller->OnUpdate(0.016f);  // warm-up: lists and maps reach their size

    long long allocated = 0;
    for (auto _ : state) {
        // The difference is taken around OnUpdate alone, so allocations from building the match
        // and from the warm-up stay out of the figure.
        const long long before = Quorvel::Testing::AllocationCount();
        match.world.controller->OnUpdate(0.016f);
        allocated += Quorvel::Testing::AllocationCount() - before;
    }
    Report(state, count, allocated);
    benchmark::DoNotOptimize(match.running.back()->Progress());
}
BENCHMARK(BM_ControllerUpdate)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The floor: the same actions as a flat array, each step the same arithmetic (turbo x speed
// x elapsed / duration in double precision, the parent following its running child, the
// due-callback test, completion).
void BM_ControllerUpdate_Floor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    struct Flat {
        // Progress accumulates in double because a step of 1.6e-11 would be lost when added to a
        // float near 0.5, where neighbouring values are about 6e-8 apart.
        double exact;
        float progress;
        float speed;
        float duration;
        // Progress at which a callback falls due; infinity means none is waiting.
        float next;
        int owner;
        int parentIndex;
        bool parent;
        bool running;
        bool child;
    };
    std::vector<Flat> flat;
    {
        // The match lives only in this block: the rows copy plain values, so nothing in them
        // refers to it once it is destroyed.
        BusyMatch match(count);
        const auto& entities = match.world.storage->Entities();
        for (const auto& action : entities) {
            flat.push_back(
                Flat{action->Progress(), action->Progress(), action->SpeedMultiplier(), action->Duration(),
                     action->IsParent() ? std::numeric_limits<float>::infinity() : 0.5f, action->Owner(), -1,
                     action->IsParent(), action->State() == GameActionState::Started && action->IsActive(),
                     action->IsChild()});
        }
        for (std::size_t i = 0; i < entities.size(); ++i) {
            for (const auto& child : entities[i]->InnerActions()) {
                // Children are matched by pointer identity to find their row, which then stores
                // the parent's index. The nested search is slow for large counts but runs before
                // the timed loop.
                for (std::size_t j = 0; j < entities.size(); ++j) {
                    if (entities[j] == child) {
                        flat[j].parentIndex = static_cast<int>(i);
                    }
                }
            }
        }
    }
    const bool turbo = false;
    const int local = 0;
    long long fired = 0;
    // These pointers stay valid because flat does not grow after this point. Reserving a slot per
    // row means push_back does not allocate in the loop, in keeping with the 0 allocations
    // reported below.
    std::vector<const Flat*> finished;
    finished.reserve(flat.size());
    for (auto _ : state) {
        const float dt = 0.016f;
        for (auto& a : flat) {
            // A parent does no arithmetic of its own; its progress is written by its running child
            // further down.
            if (a.parent) {
                continue;
            }
            const double step =
                static_cast<double>(turbo && a.owner == local ? 100.0f : 1.0f) * a.speed * dt / a.duration;
            // Zero speed over zero duration gives 0/0, and adding that NaN would spoil the
            // progress for good, so such a step is skipped.
            if (a.running && !std::isnan(step)) {
                a.exact += step;
                a.progress = static_cast<float>(a.exact);
                if (a.parentIndex >= 0) {
                    flat[static_cast<std::size_t>(a.parentIndex)].progress = a.progress;
                }
                if (a.progress >= 1.0f) {
                    a.running = false;
                }
            }
            // Setting next to infinity ends the loop after one pass for finite progress, so a row
            // fires at most once.
            while (a.next <= a.progress) {
                ++fired;
                a.next = std::numeric_limits<float>::infinity();
            }
            // Children are left out, so only actions standing on their own are collected as
            // finished.
            if (!a.running && !a.child && a.progress >= 1.0f) {
                finished.push_back(&a);
            }
        }
        finished.clear();
        benchmark::ClobberMemory();
    }
    Report(state, count, 0);
    benchmark::DoNotOptimize(fired);
    benchmark::DoNotOptimize(flat.back().progress);
}
BENCHMARK(BM_ControllerUpdate_Floor)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
