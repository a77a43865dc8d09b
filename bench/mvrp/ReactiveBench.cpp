#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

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

// The floor: the value stored after a change test and handed to one subscriber.
static void BM_SinglePropertyFloatSet_Floor(benchmark::State& state) {
    float stored = 0;
    float sum = 0;
    std::function<void(float)> subscriber = [&](float v) { sum += v; };
    float value = 0;
    for (auto _ : state) {
        value += 1.0f;
        benchmark::DoNotOptimize(value);
        if (value != stored) {
            stored = value;
            subscriber(stored);
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SinglePropertyFloatSet_Floor);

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

// The floor: a vector's push and pop, each handed to its observer.
static void BM_ReactiveCollectionAddRemove_Floor(benchmark::State& state) {
    std::vector<int> list;
    int events = 0;
    std::function<void(int)> added = [&](int) { ++events; };
    std::function<void(int)> removed = [&](int) { ++events; };
    for (auto _ : state) {
        list.push_back(7);
        added(list.back());
        const int gone = list.back();
        list.pop_back();
        removed(gone);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_ReactiveCollectionAddRemove_Floor);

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

// The floor: eight handlers called from a vector in order.
static void BM_EventRaiseEightHandlers_Floor(benchmark::State& state) {
    std::vector<std::function<void(int)>> handlers;
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        handlers.emplace_back([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        for (const auto& handler : handlers) {
            handler(1);
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseEightHandlers_Floor);
