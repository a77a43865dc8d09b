// The bots' perception on the shipped globe, in a busy seeded match of 12 superpowers played for
// two minutes: every tile valued from one beholder, beside a floor that computes the same formulas
// over flat arrays of the same facts; and one perception tick of the 11 bots (each bot perceives
// every superpower and then itself) as a share of a 60 Hz frame.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchBudget.h"
#include "Bots/BotsController.h"
#include "Bots/Perception/NationValuePerceptionFactory.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "BusyMatch.h"
#include "TileFloor.h"

namespace {

using namespace Quorvel;
using Rockets::WeaponType;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

// One frame at 60 Hz is about 16,667 microseconds.
constexpr double FrameMicroseconds = 1e6 / 60.0;

template <class T>
std::shared_ptr<T> Get() {
    return Bench::FromBusyMatch<T>();
}

// Both globe benchmarks take the first bot as beholder, so they split the tiles into own and enemy
// in the same way.
int Beholder() {
    return Get<Bots::BotsController>()->Bots().front()->SuperpowerId();
}

void BM_PerceiveGlobe(benchmark::State& state) {
    const auto perceptions = Get<Bots::Perception::INationValuePerceptionFactory>();
    const int tiles = static_cast<int>(Get<Globe::IGlobeInfo>()->Tiles().size());
    const int beholder = Beholder();
    // The floor weighs with the same personality; changing it in one of the two would make them
    // compute different figures.
    const Bots::Personalities::AggressiveBotPersonality personality;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int tile = 0; tile < tiles; ++tile) {
            // Summing Overall makes the loop use every perception it creates, and the sum is then
            // handed to DoNotOptimize so that the work is not removed.
            sum += perceptions->Create(beholder, tile, personality)->Overall();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_PerceiveGlobe)->Unit(benchmark::kMicrosecond);

// The facts of every tile, gathered once, in flat arrays.
struct Facts : Bench::TileFacts {
    std::vector<int> cruise, irbm, icbm, capacity;
    std::vector<float> progress;
};

Facts Gather() {
    Facts f;
    static_cast<Bench::TileFacts&>(f) = Bench::GatherTiles();
    const std::size_t tiles = f.owner.size();
    // Tiles without a nation keep no rockets, no capacity and a progress of 1. The floor reads
    // these fields only for tiles with an owner.
    f.cruise.assign(tiles, 0);
    f.irbm.assign(tiles, 0);
    f.icbm.assign(tiles, 0);
    f.capacity.assign(tiles, 0);
    f.progress.assign(tiles, 1.0f);
    for (const auto& nation : Get<Storage<Nations::INation>>()->Entities()) {
        const auto t = static_cast<std::size_t>(nation->GraphId());
        const auto& silos = *nation->Silos();
        f.cruise[t] = silos.GetRockets(WeaponType::Cruise).TotalCount();
        f.irbm[t] = silos.GetRockets(WeaponType::IRBM).TotalCount();
        f.icbm[t] = silos.GetRockets(WeaponType::ICBM).TotalCount();
        f.capacity[t] = nation->SiloCapacity();
        // A nation without an activity counts as fully progressed, 1, so the formula needs no
        // separate idle case.
        f.progress[t] = nation->Activity() ? nation->Activity()->Progress() : 1.0f;
    }
    return f;
}

// The same formulas, with the default caps and weights written in.
void BM_PerceiveGlobe_Floor(benchmark::State& state) {
    const Facts f = Gather();
    const int beholder = Beholder();
    const Bots::Personalities::AggressiveBotPersonality personality;
    const int tiles = static_cast<int>(f.owner.size());
    // Allocated once before the loop and overwritten on each pass, so the timing covers the
    // formulas and not the allocation.
    std::vector<float> overall(f.owner.size());
    for (auto _ : state) {
        for (int t = 0; t < tiles; ++t) {
            int self = 0, enemies = 0;
            const int begin = f.adjacencyStart[static_cast<std::size_t>(t)];
            const int end = f.adjacencyStart[static_cast<std::size_t>(t) + 1];
            for (int i = begin; i < end; ++i) {
                const int o = f.owner[static_cast<std::size_t>(f.adjacency[static_cast<std::size_t>(i)])];
                // Each comparison adds 0 or 1, and a neighbour without an owner adds to neither
                // count. Of 6 neighbours, 2 owned by the beholder and 1 by another power leave 3
                // free.
                self += o >= 0 && o == beholder;
                enemies += o >= 0 && o != beholder;
            }
            const auto u = static_cast<std::size_t>(t);
            const int tilesAdjacency = end - begin;
            const int free = tilesAdjacency - self - enemies;
            const float common =
                Bench::TileFloor::Common(tilesAdjacency, enemies, f.hitPoints[u], f.chile[u], f.enRoute[u]);
            // A tile nobody holds is valued by the country formula, which needs just the
            // neighbours and the common part; an owned tile also brings in its rockets, capacity
            // and progress.
            const auto figures = f.owner[u] < 0
                                     ? Bench::TileFloor::Country(self, free, common)
                                     : Bench::TileFloor::Nation(self, free, common, f.cruise[u], f.irbm[u],
                                                                f.icbm[u], f.capacity[u], f.progress[u]);
            overall[u] = figures.offense * personality.OffensiveBias() +
                         figures.defense * personality.DefensiveBias() +
                         figures.production * personality.ProductionBias();
        }
        benchmark::DoNotOptimize(overall.data());
        // Forces the writes to overall to be treated as observed, so that the compiler cannot drop
        // or merge passes.
        benchmark::ClobberMemory();
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_PerceiveGlobe_Floor)->Unit(benchmark::kMicrosecond);

// One perception tick of every bot: each perceives every superpower of the match, then itself.
void BM_PerceptionTick(benchmark::State& state) {
    const auto bots = Get<Bots::BotsController>()->Bots();
    const auto powers = Get<Storage<Superpowers::ISuperpower>>();
    double total = 0.0;
    for (auto _ : state) {
        // Timed by hand beside the library's own timing, because the budget below needs the mean
        // in microseconds inside this function.
        const auto began = std::chrono::steady_clock::now();
        for (const auto& bot : bots) {
            // Emptied first so that each tick builds the bot's nation perceptions anew, rather
            // than adding to those of the previous iteration.
            bot->NationsPerception().Clear();
            for (const auto& power : powers->Entities()) {
                benchmark::DoNotOptimize(bot->PerceiveOpponent(power->StaticData()->SuperpowerId()));
            }
            benchmark::DoNotOptimize(bot->PerceiveSelf());
        }
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
    }
    // The mean over all iterations. A tick of 250 microseconds is 1.5% of a frame; the budget of
    // 3% allows about 500 for all bots together.
    const double perTick = total / static_cast<double>(state.iterations());
    state.counters["bots"] = static_cast<double>(bots.size());
    state.counters["frame_share_pct"] = 100.0 * perTick / FrameMicroseconds;
    Bench::Budget("one perception tick of 11 bots, share of a 60 Hz frame",
                  100.0 * perTick / FrameMicroseconds, 3.0, "%");
}
BENCHMARK(BM_PerceptionTick)->Unit(benchmark::kMicrosecond);

}  // namespace
