#include <benchmark/benchmark.h>

#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "reactive/Event.h"
#include "reactive/ReactiveCollection.h"

using Quor::MVRP::Model::CollectionProperty;
using Quor::MVRP::Model::SingleProperty;

// A per-frame writer: a float property that changes every set, one subscriber.
static void BM_SinglePropertyFloatSet(benchmark::State& state) {
    SingleProperty<float> property;
    float sum = 0;
    auto s = property.Subscribe([&](float v) { sum += v; });
    float value = 0;
    for (auto _ : state) {
        property.SetValue(value += 1.0f);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SinglePropertyFloatSet);

// Add then remove one item of a collection property's list with an observer per stream.
static void BM_ReactiveCollectionAddRemove(benchmark::State& state) {
    CollectionProperty<int> property;
    auto& list = property.Collection();
    int events = 0;
    auto a = list.ObserveAdd().Subscribe([&](const auto&) { ++events; });
    auto r = list.ObserveRemove().Subscribe([&](const auto&) { ++events; });
    for (auto _ : state) {
        list.Add(7);
        list.RemoveAt(list.Count() - 1);
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_ReactiveCollectionAddRemove);

static void BM_EventRaiseEightHandlers(benchmark::State& state) {
    Quor::Reactive::Event<int> event;
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        (void)event.Add([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseEightHandlers);
