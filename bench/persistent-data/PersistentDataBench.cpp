#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgressDataManager.h"
#include "TemporaryFolder.h"
#include "persistent-data/IO/LocalFileIO.h"
#include "persistent-data/Threading/ThreadedExecutor.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using namespace Quorvel::PersistentData;

// The main thread's queue, drained by the benchmark loop as a frame would.
class MainQueue {
public:
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // Runs jobs until `done` holds, waiting for workers in between.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
};

// About 100 KB of JSON text.
PersistentProgressionData LargeRecord() {
    PersistentProgressionData data;
    data.GamesPlayed = 1000;
    for (int i = 0; i < 1200; ++i) {
        data.SuperpowerPlayStats.push_back({"superpower-" + std::to_string(i), i, i / 2, i % 2 == 0});
    }
    return data;
}

struct Fixture {
    Quorvel::Testing::TemporaryFolder folder;
    MainQueue mainQueue;
    std::shared_ptr<ProgressionDataManager> progression = std::make_shared<ProgressionDataManager>();
    std::shared_ptr<IO::LocalFileIO> io =
        std::make_shared<IO::LocalFileIO>(std::make_shared<IO::PersistentDataHelper>(folder.Path()));
    std::unique_ptr<PersistentDataSyncer> syncer;
    bool synchronizing = false;
    Quor::Reactive::Subscription watch;

    Fixture() {
        auto executor = std::make_shared<Threading::ThreadedExecutor>(
            [this](std::function<void()> job) { mainQueue.Post(std::move(job)); });
        syncer = std::make_unique<PersistentDataSyncer>(
            std::vector<std::shared_ptr<Managers::PersistentDataManager>>{
                progression, std::make_shared<GameSaveDataManager>(), std::make_shared<TutorialProgressDataManager>()},
            io, std::make_shared<JsonConverter>(), executor);
        watch = syncer->ObserveIsSynchronizing().Subscribe([this](const bool& v) { synchronizing = v; });
        auto loaded = syncer->InitializeAsync();
        mainQueue.RunUntil([&] { return loaded.IsDone() && !synchronizing; });
    }
};

void DeferredSave(benchmark::State& state) {
    Fixture fixture;
    auto record = LargeRecord();
    for (auto _ : state) {
        record.GamesPlayed++;
        fixture.progression->Write(record);
        fixture.synchronizing = true;
        fixture.mainQueue.RunUntil([&] { return !fixture.synchronizing; });
    }
    state.counters["bytes"] = static_cast<double>(JsonConverter().ConvertToBytes(record).size());
}

void ImmediateSave(benchmark::State& state) {
    Fixture fixture;
    auto record = LargeRecord();
    for (auto _ : state) {
        record.GamesPlayed++;
        fixture.progression->WriteImmediate(record);
    }
    state.counters["bytes"] = static_cast<double>(JsonConverter().ConvertToBytes(record).size());
}

void LoadContainer(benchmark::State& state) {
    Fixture fixture;
    fixture.progression->WriteImmediate(LargeRecord());
    JsonConverter converter;
    for (auto _ : state) {
        auto read = fixture.io->ReadDataAsync("Progression").get();
        auto record = converter.ConvertFromBytes(read.Value(), fixture.progression->DataType());
        benchmark::DoNotOptimize(record);
    }
}

}  // namespace

BENCHMARK(DeferredSave)->Unit(benchmark::kMillisecond);
BENCHMARK(ImmediateSave)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadContainer)->Unit(benchmark::kMillisecond);
