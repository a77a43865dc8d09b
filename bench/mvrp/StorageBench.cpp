/*
 * Times the whole life of 10,000 models made through ModelFactory, next to a floor that does
 * similar work on plain structs. The factory is built over a storage, the storage over a presenter
 * factory, and that one over a lambda that makes a presenter for the model it is handed. Both
 * benchmarks build their containers inside the timed loop, so setup and teardown count towards the
 * figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TestKinds.h"
#include "mvrp/Model/ModelFactory.h"

using namespace Quorvel::Testing;

// Create, announce (presenter built and bound) and dispose 10,000 models of one kind.
static void BM_CreateAddDispose10k(benchmark::State& state) {
    constexpr int kModels = 10000;
    auto trail = std::make_shared<EventTrail>();
    for (auto _ : state) {
        auto storage = std::make_shared<TestUnitStorage>(
            std::make_shared<TestUnitPresenterFactory>([](const std::shared_ptr<TestUnitModel>& m) {
                return std::make_shared<TestUnitPresenter>(m, nullptr);
            }));
        Quor::MVRP::Model::ModelFactory<ITestUnit, TestUnitModel, int> factory(storage);
        std::vector<std::shared_ptr<ITestUnit>> units;
        units.reserve(kModels);
        for (int i = 0; i < kModels; ++i) {
            units.push_back(factory.Create(i));
        }
        for (auto& unit : units) {
            unit->Dispose();
        }
        benchmark::DoNotOptimize(storage->Entities().size());
    }
    state.SetItemsProcessed(state.iterations() * kModels);
    // kIsRate divides the count by the elapsed time and kInvert turns models per second into
    // seconds per model: 10,000 models in 5 ms give 2,000,000 per second, shown as 500n, which is
    // 500 ns.
    state.counters["ns_per_model"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kModels),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateAddDispose10k)->Unit(benchmark::kMillisecond);

// The floor: the same 10,000 objects allocated with an id and a value, listed, each
// announced to one observer that keeps a view of its value, then released.
static void BM_CreateAddDispose10k_Floor(benchmark::State& state) {
    constexpr int kModels = 10000;
    struct Unit {
        int id;
        int strength;
        bool disposed = false;
    };
    struct View {
        const Unit* unit;
        int lastStrength;
    };
    for (auto _ : state) {
        std::vector<std::shared_ptr<Unit>> units;
        std::vector<std::unique_ptr<View>> views;
        units.reserve(kModels);
        views.reserve(kModels);
        for (int i = 0; i < kModels; ++i) {
            units.push_back(std::make_shared<Unit>(Unit{i + 1, i}));
            views.push_back(std::make_unique<View>(View{units.back().get(), units.back()->strength}));
        }
        for (auto& unit : units) {
            unit->disposed = true;
        }
        // A View holds a raw pointer into its Unit, so the views go first and none outlives the
        // unit it points to.
        views.clear();
        units.clear();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_CreateAddDispose10k_Floor)->Unit(benchmark::kMillisecond);
