#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "GameActionWorld.h"

// Counts every allocation of the process, so one update can be checked for none.
namespace {
std::atomic<long long> allocations{0};
}

// GCC pairs the replaced operators with malloc and free as it inlines them and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using Quorvel::GameActions::GameActionInitializationData;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;

// One game-time update of a busy match: `range(0)` running actions, a third of them
// composites (an attack flight and its return), each with two callbacks still ahead.
static void BM_ControllerUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Quorvel::Testing::GameActionWorld world;
    std::vector<std::shared_ptr<IGameAction>> running;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<IGameAction> action;
        if (i % 3 == 0) {
            auto parent = world.factory->Create(std::vector<GameActionInitializationData>{
                {1, 1.0e9f, GameActionType::Attack}, {1, 1.0e9f, GameActionType::Return}});
            action = parent->WhenType(GameActionType::Attack);
        } else {
            action = world.factory->Create(i % 4, 1.0e9f, GameActionType::Cooldown, false);
        }
        world.callbacks->AddCallback(*action, 0.5f, [] {});
        world.callbacks->AddCallback(*action, 0.9f, [] {});
        running.push_back(action);
    }
    world.controller->OnUpdate(0.016f);  // warm-up: lists and maps reach their size

    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations.load(std::memory_order_relaxed);
        world.controller->OnUpdate(0.016f);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    const auto actions = static_cast<double>(state.iterations()) * count;
    state.counters["ns_per_action"] =
        benchmark::Counter(actions, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_update"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(running.back()->Progress());
}
BENCHMARK(BM_ControllerUpdate)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
