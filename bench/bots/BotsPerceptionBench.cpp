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
#include "DrivenMatch.h"
#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"

namespace {

using namespace Quorvel;
using Rockets::WeaponType;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

constexpr double FrameMicroseconds = 1e6 / 60.0;

Testing::DrivenMatch& Match() {
    static Testing::DrivenMatch* match = [] {
        auto* m = new Testing::DrivenMatch(3, 11);
        for (int frame = 0; frame < 120 * 60; ++frame) {
            m->Drive();
            m->world.Step(Testing::DrivenMatch::Frame);
        }
        return m;
    }();
    return *match;
}

template <class T>
std::shared_ptr<T> Get() {
    return Match().world.scene->Resolve<T>();
}

int Beholder() {
    return Get<Bots::BotsController>()->Bots().front()->SuperpowerId();
}

void BM_PerceiveGlobe(benchmark::State& state) {
    const auto perceptions = Get<Bots::Perception::INationValuePerceptionFactory>();
    const int tiles = static_cast<int>(Get<Globe::IGlobeInfo>()->Tiles().size());
    const int beholder = Beholder();
    const Bots::Personalities::AggressiveBotPersonality personality;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int tile = 0; tile < tiles; ++tile) {
            sum += perceptions->Create(beholder, tile, personality)->Overall();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_PerceiveGlobe)->Unit(benchmark::kMicrosecond);

// The facts of every tile, gathered once, in flat arrays.
struct Facts {
    std::vector<int> owner;  // -1 for a country
    std::vector<int> adjacencyStart;
    std::vector<int> adjacency;
    std::vector<float> hitPoints;
    std::vector<float> chile;
    std::vector<int> enRoute;
    std::vector<int> cruise, irbm, icbm, capacity;
    std::vector<float> progress;
};

Facts Gather() {
    const auto globe = Get<Globe::IGlobeInfo>();
    const auto countries = Get<Storage<Countries::ICountry>>();
    const auto nations = Get<Storage<Nations::INation>>();
    const auto watcher = Get<Rockets::Offenders::IAttacksEnRouteWatcher>();
    const std::size_t tiles = globe->Tiles().size();
    Facts f;
    f.owner.assign(tiles, -1);
    f.hitPoints.assign(tiles, 0.0f);
    f.chile.assign(tiles, 0.0f);
    f.enRoute.assign(tiles, 0);
    f.cruise.assign(tiles, 0);
    f.irbm.assign(tiles, 0);
    f.icbm.assign(tiles, 0);
    f.capacity.assign(tiles, 0);
    f.progress.assign(tiles, 1.0f);
    for (std::size_t t = 0; t < tiles; ++t) {
        f.adjacencyStart.push_back(static_cast<int>(f.adjacency.size()));
        for (const int n : globe->Graph()[static_cast<int>(t)]) {
            f.adjacency.push_back(n);
        }
        f.chile[t] = globe->Tiles()[t]->ChileFactor();
        f.enRoute[t] = watcher->GetNumberOfAttacksOnCountry(static_cast<int>(t));
    }
    f.adjacencyStart.push_back(static_cast<int>(f.adjacency.size()));
    for (const auto& country : countries->Entities()) {
        f.hitPoints[static_cast<std::size_t>(country->GraphId())] = country->HitPoints();
    }
    for (const auto& nation : nations->Entities()) {
        const auto t = static_cast<std::size_t>(nation->GraphId());
        f.owner[t] = nation->Owner();
        const auto& silos = *nation->Silos();
        f.cruise[t] = silos.GetRockets(WeaponType::Cruise).TotalCount();
        f.irbm[t] = silos.GetRockets(WeaponType::IRBM).TotalCount();
        f.icbm[t] = silos.GetRockets(WeaponType::ICBM).TotalCount();
        f.capacity[t] = nation->SiloCapacity();
        f.progress[t] = nation->Activity() ? nation->Activity()->Progress() : 1.0f;
    }
    return f;
}

float Low(int n, float cap, float weight) {
    const float r = static_cast<float>(n) / cap;
    return (r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f)) * weight;
}

// The same formulas, with the default caps and weights written in.
void BM_PerceiveGlobe_Floor(benchmark::State& state) {
    const Facts f = Gather();
    const int beholder = Beholder();
    const Bots::Personalities::AggressiveBotPersonality personality;
    const int tiles = static_cast<int>(f.owner.size());
    std::vector<float> overall(f.owner.size());
    for (auto _ : state) {
        for (int t = 0; t < tiles; ++t) {
            int self = 0, enemies = 0;
            const int begin = f.adjacencyStart[static_cast<std::size_t>(t)];
            const int end = f.adjacencyStart[static_cast<std::size_t>(t) + 1];
            for (int i = begin; i < end; ++i) {
                const int o = f.owner[static_cast<std::size_t>(f.adjacency[static_cast<std::size_t>(i)])];
                self += o >= 0 && o == beholder;
                enemies += o >= 0 && o != beholder;
            }
            const auto u = static_cast<std::size_t>(t);
            const int tilesAdjacency = end - begin;
            const int free = tilesAdjacency - self - enemies;
            const float common = Low(tilesAdjacency, 6.0f, 2.0f) + Low(enemies, 3.0f, 1.0f) +
                                 std::clamp(f.hitPoints[u], 0.0f, 50.0f) / 50.0f * 2.0f +
                                 std::clamp(f.chile[u], 0.0f, 1.0f) - static_cast<float>(f.enRoute[u]);
            float offense, defense, production;
            if (f.owner[u] < 0) {
                offense = std::max(0.0f, static_cast<float>(std::min(self, 3)) + 7.0f);
                defense = std::max(0.0f, common + 4.0f);
                production = std::max(0.0f, 2.0f * static_cast<float>(std::min(free, 5)));
            } else {
                const int attackers = static_cast<int>(std::nearbyint(
                    (2.0f * static_cast<float>(f.icbm[u]) + static_cast<float>(f.irbm[u])) / 1.5f));
                const int variety = (f.cruise[u] > 0) + (f.irbm[u] > 0) + (f.icbm[u] > 0);
                offense = std::max(0.0f, static_cast<float>(std::min(self, 3)) +
                                             3.5f * static_cast<float>(std::min(attackers, 2)) +
                                             static_cast<float>(variety));
                defense = std::max(0.0f, common + 2.0f * static_cast<float>(std::min(f.cruise[u], 2)));
                const int capacity = f.capacity[u];
                const float saturation =
                    static_cast<float>(std::clamp(attackers + f.cruise[u], 0, capacity)) /
                    static_cast<float>(std::max(capacity, 1));
                production = std::max(0.0f, static_cast<float>(std::min(free, 5)) +
                                                std::clamp(1.0f - f.progress[u], 0.0f, 1.0f) +
                                                std::clamp(saturation, 0.0f, 5.0f) * 4.0f);
            }
            overall[u] = offense * personality.OffensiveBias() + defense * personality.DefensiveBias() +
                         production * personality.ProductionBias();
        }
        benchmark::DoNotOptimize(overall.data());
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
        const auto began = std::chrono::steady_clock::now();
        for (const auto& bot : bots) {
            bot->NationsPerception().Clear();
            for (const auto& power : powers->Entities()) {
                benchmark::DoNotOptimize(bot->PerceiveOpponent(power->StaticData()->SuperpowerId()));
            }
            benchmark::DoNotOptimize(bot->PerceiveSelf());
        }
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
    }
    const double perTick = total / static_cast<double>(state.iterations());
    state.counters["bots"] = static_cast<double>(bots.size());
    state.counters["frame_share_pct"] = 100.0 * perTick / FrameMicroseconds;
    Bench::Budget("one perception tick of 11 bots, share of a 60 Hz frame",
                  100.0 * perTick / FrameMicroseconds, 3.0, "%");
}
BENCHMARK(BM_PerceptionTick)->Unit(benchmark::kMicrosecond);

}  // namespace
