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
        auto storage = std::make_shared<TestUnitStorage>(std::make_shared<TestUnitPresenterFactory>(
            [](const std::shared_ptr<TestUnitModel>& m) { return std::make_shared<TestUnitPresenter>(m, nullptr); }));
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
    state.counters["ns_per_model"] = benchmark::Counter(static_cast<double>(state.iterations() * kModels),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateAddDispose10k)->Unit(benchmark::kMillisecond);
