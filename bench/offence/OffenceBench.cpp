// A busy match in flight on the shipped globe: 500 offenders between random countries, each
// update advancing their flights, sampling every path at its progress with its globe range to
// the target, and resolving the impacts that land through the damage mesh. A salvo whose rockets
// have all landed is launched again outside the timed updates.
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Globe/WorldAssetFormat.h"
#include "GreatCirclePaths.h"
#include "MatchWorld.h"
#include "Rockets/Offenders/OffenderKind.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/Offenders/RocketsUtility.h"
#include "engine/Random/RandomSource.h"

namespace {

using namespace Quorvel;
using Rockets::WeaponType;
using Rockets::Offenders::IOffender;

constexpr int Offenders = 500;
constexpr float Frame = 1.0f / 60.0f;

// Answers with the same row whatever type is asked for, while IsOffender accepts just ICBM. The
// row sits behind a unique_ptr that is set once, so references and pointers to it hold as long as
// this object lives; LaunchSalvo puts such a pointer in its launch data.
class Rows final : public Rockets::IOffendersRepository {
public:
    Rows() {
        Rockets::OffenderData::Values row;
        row.Type = WeaponType::ICBM;
        row.HitPoints = 1.0f;
        row.MaxGlobeRange = {1.0f};
        row.DeliveryTime = {10.0f};
        row.ImpactRadius = 0.05f;
        row.CountryDamage = 1.0f;
        row_ = std::make_unique<Rockets::OffenderData>(row);
    }
    const Rockets::OffenderData& GetOffenderData(WeaponType) const override { return *row_; }
    bool IsOffender(WeaponType type) const override { return type == WeaponType::ICBM; }

private:
    std::unique_ptr<Rockets::OffenderData> row_;
};

// One instance for the whole process, so the container's binding and the rows member of BusySky
// refer to the same object, and the row outlives any single world.
const std::shared_ptr<Rows>& SharedRows() {
    static const auto rows = std::make_shared<Rows>();
    return rows;
}

const Globe::WorldAsset& ShippedGlobe() {
    // Loaded at the first call and kept, so later worlds and repeated runs of a benchmark do not
    // read the file again.
    static const Globe::WorldAsset asset = *Globe::WorldAssetFormat::Load(
        std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw");
    return asset;
}

struct Salvo {
    glm::vec3 from;
    glm::vec3 to;
    float duration;
};

// The same 500 flights for ours and the floor: random country pairs, 5 to 15 s long.
const std::vector<Salvo>& Flights() {
    // Built once from a fixed seed, so both benchmarks and their repeated runs launch identical
    // flights.
    static const std::vector<Salvo> flights = [] {
        const auto globe = ShippedGlobe().CreateGlobeInfo();
        const int tiles = static_cast<int>(globe->Tiles().size());
        Engine::RandomSource random(7);
        std::vector<Salvo> list;
        for (int i = 0; i < Offenders; ++i) {
            // A braced list is evaluated left to right, so a flight draws its start, its target
            // and its duration in that order; reordering the fields would change the flights. The
            // two tiles are drawn independently and may turn out to be the same one.
            list.push_back({globe->Tiles()[static_cast<std::size_t>(random.Range(0, tiles))]->WorldPosition(),
                            globe->Tiles()[static_cast<std::size_t>(random.Range(0, tiles))]->WorldPosition(),
                            5.0f + 10.0f * random.Value()});
        }
        return list;
    }();
    return flights;
}

struct BusySky : Testing::MatchWorld {
    BusySky()
        : MatchWorld(ShippedGlobe(), Testing::TestStaticData(), true, Testing::TestRockets(), 0,
                     [](Quor::DI::Container& c) {
                         c.Bind<Rockets::IOffendersRepository>().FromInstance(SharedRows());
                         c.Bind<Trajectories::ITrajectoryProvider>().AsSingle([](Quor::DI::Container&) {
                             return std::make_shared<Testing::GreatCirclePaths>();
                         });
                     }) {
        scene->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffendersHitHistory>>()
            ->Create();
        launcher = scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
        offenders = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<IOffender>>();
    }

    // Adds 500 offenders to whatever is already flying, so the timed benchmark calls it again only
    // when the storage is empty. An offender gets one Attack action whose duration is the flight's
    // own, and superpower 1 owns them all.
    void LaunchSalvo() {
        for (const auto& flight : Flights()) {
            Rockets::Offenders::LaunchData data;
            data.Start = flight.from;
            data.Destination = flight.to;
            data.SuperpowerId = 1;
            data.OffenderData = &rows->GetOffenderData(WeaponType::ICBM);
            data.Actions = {{1, flight.duration, GameActions::GameActionType::Attack}};
            launcher->Launch(data);
        }
    }

    // What the views and zones read of every flying model each update.
    float SampleAll() const {
        // The distances are added up and returned so that the caller can hand the sum to
        // DoNotOptimize; otherwise the compiler could drop the sampling.
        float ranges = 0.0f;
        for (const auto& offender : offenders->Entities()) {
            const glm::vec3 at = offender->Trajectory().Sample(offender->Action()->Progress());
            ranges += Rockets::Offenders::RocketsUtility::GetGlobeDistance(at, offender->Destination());
        }
        return ranges;
    }

    // The base class is built before this member, so the binding lambda passed to it cannot use
    // rows and calls SharedRows() itself.
    std::shared_ptr<Rows> rows = SharedRows();
    std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> launcher;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IOffender>> offenders;
};

void Report(benchmark::State& state, long long allocated, long long updates) {
    state.counters["allocs_per_update"] =
        updates > 0 ? static_cast<double>(allocated) / static_cast<double>(updates) : 0.0;
}

void BM_OffenceUpdate(benchmark::State& state) {
    BusySky sky;
    sky.LaunchSalvo();
    sky.Step(Frame);  // warm-up: every list and map reaches its size
    long long allocated = 0;
    long long updates = 0;
    long long quiet = 0;
    long long quietAllocated = 0;
    long long impacts = 0;
    float ranges = 0.0f;
    for (auto _ : state) {
        // The relaunch and its first step run with the timer paused and before the allocation
        // counter is read, so neither the time nor the allocations of a launch reach the results.
        if (sky.offenders->Entities().empty()) {
            state.PauseTiming();
            sky.LaunchSalvo();
            sky.Step(Frame);
            state.ResumeTiming();
        }
        const long long before = Testing::AllocationCount();
        // Landings are the drop in the number of entities across the step. The subtraction is
        // unsigned, so it relies on no offender being added while the step runs.
        const std::size_t flying = sky.offenders->Entities().size();
        sky.Step(Frame);
        ranges += sky.SampleAll();
        const long long made = Testing::AllocationCount() - before;
        const std::size_t landed = flying - sky.offenders->Entities().size();
        allocated += made;
        ++updates;
        // Splits the allocations by whether something landed. Updates making 4, 4 and 104
        // allocations, with 2 impacts in the last, give about 37.3 per update, 4 per quiet update
        // and 52 per impact.
        if (landed == 0) {
            quietAllocated += made;
            ++quiet;
        } else {
            impacts += static_cast<long long>(landed);
        }
    }
    Report(state, allocated, updates);
    // Steady flight without an impact, and what each impact costs.
    state.counters["allocs_per_quiet_update"] =
        quiet > 0 ? static_cast<double>(quietAllocated) / static_cast<double>(quiet) : 0.0;
    // The difference is everything allocated in updates with a landing, including what such an
    // update would have made without one.
    state.counters["allocs_per_impact"] =
        impacts > 0 ? static_cast<double>(allocated - quietAllocated) / static_cast<double>(impacts) : 0.0;
    benchmark::DoNotOptimize(ranges);
}
BENCHMARK(BM_OffenceUpdate)->Unit(benchmark::kMicrosecond);

// The floor: the same flights as flat arrays: progress by elapsed time over duration, the
// same path sampled at it with its globe range to the target, and at the end the forecast's
// points times the damage taken off the countries' hit points.
void BM_OffenceUpdate_Floor(benchmark::State& state) {
    struct Flight {
        Easings::Easing path;
        glm::vec3 to;
        float duration;
        float progress;
        float damage;
        std::vector<std::pair<int, int>> forecast;
        bool flying;
    };
    std::vector<Flight> flights;
    std::vector<float> hitPoints;
    {
        // The world lives just for this block: it supplies trajectories, durations and damage
        // forecasts, and is gone before the timed loop, which then works on the arrays alone. No
        // step is taken, so the offenders are read as launched.
        BusySky sky;
        sky.LaunchSalvo();
        for (const auto& o : sky.offenders->Entities()) {
            flights.push_back({o->Trajectory(), o->Destination(), o->Action()->Duration(), 0.0f,
                               o->OffenderData().CountryDamage(), o->DamageDistribution(), true});
        }
        hitPoints.assign(ShippedGlobe().CreateGlobeInfo()->Tiles().size(), 100.0f);
    }
    // Counts down to zero to trigger the restart, so it has to match flights.size(): one entity
    // for each flight launched.
    int flying = Offenders;
    float ranges = 0.0f;
    for (auto _ : state) {
        if (flying == 0) {
            state.PauseTiming();
            // Only progress and the flags start over. The hit points keep falling from salvo to
            // salvo, but no branch reads them, so the work per update does not change.
            for (auto& f : flights) {
                f.progress = 0.0f;
                f.flying = true;
            }
            flying = Offenders;
            state.ResumeTiming();
        }
        for (auto& f : flights) {
            if (!f.flying) {
                continue;
            }
            // A 10 s flight gains 1/600 per update and lands after about 600 updates; flights of 5
            // and 15 s take about 300 and 900. The cap keeps the last step from passing 1.
            f.progress = std::min(1.0f, f.progress + Frame / f.duration);
            if (f.progress >= 1.0f) {
                // With a damage of 1, a forecast of 3 points takes a country from 100 to 97.
                for (const auto& [country, points] : f.forecast) {
                    hitPoints[static_cast<std::size_t>(country)] -= f.damage * static_cast<float>(points);
                }
                f.flying = false;
                --flying;
                // A flight that lands in this update is not sampled any more, just as a landed
                // offender has left the list before SampleAll runs.
                continue;
            }
            ranges += Rockets::Offenders::RocketsUtility::GetGlobeDistance(f.path.Sample(f.progress), f.to);
        }
        benchmark::ClobberMemory();
    }
    // Constants, not a measurement: the timed loop does not grow any container, so the counter
    // reads 0.
    Report(state, 0, 1);
    benchmark::DoNotOptimize(ranges);
    benchmark::DoNotOptimize(hitPoints.data());
}
BENCHMARK(BM_OffenceUpdate_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
