// Interception decisions of a busy match on the shipped globe and data: 12 superpowers of three
// armed nations each and 500 rockets flying the shipped arcs at their nations. Each game-time
// update advances the flights and has every nation decide as its defence does: the nearest enemy
// rocket nobody intercepts yet within reach, and the rockets it could shoot down by hand. A salvo
// whose rockets have all landed is launched again outside the timed updates.
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/OffenderData.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/RocketsInstaller.h"
#include "ShippedDataSet.h"
#include "engine/Random/RandomSource.h"

namespace {

using namespace Quorvel;
using Rockets::WeaponType;
using Rockets::Offenders::IOffender;

constexpr int Powers = 12;
constexpr int NationsEach = 3;
constexpr int Offenders = 500;
constexpr float Frame = 1.0f / 60.0f;

const Globe::WorldAsset& ShippedGlobe() {
    static const Globe::WorldAsset asset = *Globe::WorldAssetFormat::Load(
        std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw");
    return asset;
}

const std::shared_ptr<Rockets::RocketsRepository>& ShippedRows() {
    static const auto rows = std::make_shared<Rockets::RocketsRepository>(*Testing::ShippedDataSet());
    return rows;
}

// The shipped ICBM without its blast: no country falls, so every nation keeps deciding and the
// floor makes the same decisions without a model of the impacts.
const Rockets::OffenderData& HarmlessICBM() {
    static const Rockets::OffenderData row = [] {
        auto values = ShippedRows()->GetOffenderData(WeaponType::ICBM);
        Rockets::OffenderData::Values harmless{values.Type(),
                                               values.Trajectory(),
                                               values.HitPoints(),
                                               values.MinGlobeRange(),
                                               values.MaxGlobeRange(),
                                               values.DeliveryTime(),
                                               0.0f,
                                               values.EvadeChance(),
                                               0.0f};
        return Rockets::OffenderData(std::move(harmless));
    }();
    return row;
}

struct Flight {
    int from;  // country graph ids
    int to;
    int owner;
    float duration;
};

// The same match for ours and the floor: distinct countries for the powers' nations, and flights
// from random countries at random nations by another power, 5 to 15 s long.
struct Plan {
    std::vector<std::vector<int>> countries;  // per power, its capital first
    std::vector<Flight> flights;
};

const Plan& ThePlan() {
    static const Plan plan = [] {
        const int tiles = static_cast<int>(ShippedGlobe().CreateGlobeInfo()->Tiles().size());
        Engine::RandomSource random(11);
        Plan p;
        std::vector<bool> taken(static_cast<std::size_t>(tiles), false);
        for (int power = 0; power < Powers; ++power) {
            std::vector<int> own;
            while (static_cast<int>(own.size()) < NationsEach) {
                const int tile = random.Range(0, tiles);
                if (!taken[static_cast<std::size_t>(tile)]) {
                    taken[static_cast<std::size_t>(tile)] = true;
                    own.push_back(tile);
                }
            }
            p.countries.push_back(own);
        }
        for (int i = 0; i < Offenders; ++i) {
            const int target = random.Range(0, Powers);
            const int owner = (target + random.Range(1, Powers)) % Powers;
            p.flights.push_back({random.Range(0, tiles),
                                 p.countries[static_cast<std::size_t>(target)]
                                            [static_cast<std::size_t>(random.Range(0, NationsEach))],
                                 owner + 1, 5.0f + 10.0f * random.Value()});
        }
        return p;
    }();
    return plan;
}

struct BusyDefence : Testing::MatchWorld {
    BusyDefence()
        : MatchWorld(
              ShippedGlobe(), Testing::TestStaticData(), true, nullptr, 0,
              [](Quor::DI::Container& c) { c.Install(Rockets::RocketsInstaller(ShippedRows())); },
              [](Quor::DI::Container& c) { c.Install(Rockets::Defenders::DefensiveRocketsInstaller{}); }) {
        scene->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffendersHitHistory>>()
            ->Create();
        for (int power = 0; power < Powers; ++power) {
            auto superpower = AddSuperpower(power + 1, ThePlan().countries[static_cast<std::size_t>(power)]);
            for (const auto& nation : superpower->Nations()) {
                nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(3);
                nations.push_back(nation);
            }
        }
        launcher = scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
        offenders = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<IOffender>>();
        service = scene->Resolve<Rockets::Defenders::IDefenseService>();
    }

    void LaunchSalvo() {
        for (const auto& flight : ThePlan().flights) {
            Rockets::Offenders::LaunchData data;
            data.Start = countries->GetCountry(flight.from)->Position();
            data.Destination = countries->GetCountry(flight.to)->Position();
            data.SuperpowerId = flight.owner;
            data.OffenderData = &HarmlessICBM();
            data.Actions = {{flight.owner, flight.duration, GameActions::GameActionType::Attack}};
            launcher->Launch(data);
        }
    }

    // Every nation's quick decision and its list of rockets to tap; the number of choices made.
    int Decide() {
        int choices = 0;
        for (const auto& nation : nations) {
            if (service->CanDefend(*nation, info)) {
                ++choices;
            }
            targets.clear();
            service->GetPossibleTargetsNonAlloc(*nation, targets);
            choices += static_cast<int>(targets.size());
        }
        return choices;
    }

    std::vector<std::shared_ptr<Nations::INation>> nations;
    std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> launcher;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IOffender>> offenders;
    std::shared_ptr<Rockets::Defenders::IDefenseService> service;
    Rockets::Defenders::DefenseInfo info;
    Rockets::Defenders::IDefenseService::OffenderList targets;
};

void BM_DefenceDecisions(benchmark::State& state) {
    BusyDefence match;
    match.LaunchSalvo();
    match.Step(Frame);
    match.Decide();  // warm-up: every list reaches its size
    long long allocated = 0;
    long long updates = 0;
    long long choices = 0;
    for (auto _ : state) {
        if (match.offenders->Entities().empty()) {
            state.PauseTiming();
            match.LaunchSalvo();
            match.Step(Frame);
            state.ResumeTiming();
        }
        const long long before = Testing::AllocationCount();
        match.Step(Frame);
        choices += match.Decide();
        allocated += Testing::AllocationCount() - before;
        ++updates;
    }
    state.counters["allocs_per_update"] = static_cast<double>(allocated) / static_cast<double>(updates);
    state.counters["choices_per_update"] = static_cast<double>(choices) / static_cast<double>(updates);
}
// A fixed count of updates (several salvos), so that ours and the floor decide over the same flights.
BENCHMARK(BM_DefenceDecisions)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The floor: the same rockets and nations as flat arrays: progress by elapsed time over duration,
// and for every nation every rocket's path sampled at its progress, its owner compared and its
// squared distance kept for the nearest within reach and the list of those strictly inside.
void BM_DefenceDecisions_Floor(benchmark::State& state) {
    struct Rocket {
        Easings::Easing path;
        float duration;
        float progress;
        int owner;
    };
    struct Defender {
        glm::vec3 at;
        int owner;
    };
    std::vector<Rocket> rockets;
    std::vector<Defender> defenders;
    float reach = 0.0f;
    {
        BusyDefence match;
        match.LaunchSalvo();
        for (const auto& o : match.offenders->Entities()) {
            rockets.push_back({o->Trajectory(), o->Action()->Duration(), 0.0f, o->OwnerId()});
        }
        for (const auto& nation : match.nations) {
            defenders.push_back({nation->Country()->Position(), nation->Owner()});
        }
        const float range = ShippedRows()->GetDefenderData(WeaponType::Cruise).DefenseRange();
        reach = range * range;
    }
    std::vector<int> listed;
    listed.reserve(rockets.size());
    long long choices = 0;
    long long updates = 0;
    // As ours: a salvo is launched and stepped once before the first decision, and launched
    // again once every rocket of the last one has landed.
    const auto advance = [&rockets] {
        bool flying = false;
        for (auto& r : rockets) {
            r.progress += Frame / r.duration;
            flying = flying || r.progress < 1.0f;
        }
        return flying;
    };
    bool flying = advance();
    for (auto _ : state) {
        if (!flying) {
            state.PauseTiming();
            for (auto& r : rockets) {
                r.progress = 0.0f;
            }
            advance();
            state.ResumeTiming();
        }
        flying = advance();
        for (const auto& d : defenders) {
            float nearest = 3.4028235e38f;
            listed.clear();
            for (std::size_t i = 0; i < rockets.size(); ++i) {
                const auto& r = rockets[i];
                if (r.progress >= 1.0f || r.owner == d.owner) {
                    continue;
                }
                const glm::vec3 v = d.at - r.path.Sample(r.progress);
                const float distance = v.x * v.x + v.y * v.y + v.z * v.z;
                nearest = distance < nearest ? distance : nearest;
                if (distance < reach) {
                    listed.push_back(static_cast<int>(i));
                }
            }
            choices += (nearest <= reach ? 1 : 0) + static_cast<long long>(listed.size());
        }
        ++updates;
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_update"] = 0.0;
    state.counters["choices_per_update"] = static_cast<double>(choices) / static_cast<double>(updates);
}
BENCHMARK(BM_DefenceDecisions_Floor)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
