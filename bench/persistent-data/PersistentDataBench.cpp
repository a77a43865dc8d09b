/*
 * Times saving and loading a large progression record through the game's persistence classes,
 * beside floors that use bare system calls and a hand-written scan of the text. Fixture joins the
 * managers, the syncer, the file access and a threaded executor whose callbacks are posted to
 * MainQueue. Those callbacks run only while the benchmark thread is inside RunUntil, so a deferred
 * save completes by pumping that queue. The fixture finishes its initial load before any timing
 * starts.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
    // May be called from any thread. The lock is released before the notify, so the woken thread
    // does not run straight into a held mutex.
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // Runs jobs until `done` holds, waiting for workers in between.
    void RunUntil(const std::function<bool()>& done) {
        // The condition is tested between jobs, on the calling thread and without the lock. With
        // an empty queue the wait ends only when a job is posted, so whatever makes the condition
        // true must happen in a job or be followed by one.
        while (!done()) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Runs with the mutex released, so a job may itself call Post; with the lock held that
            // would deadlock, as std::mutex is not recursive.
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
        // Entry 5 becomes "superpower-5" with 5, 2 and false: the halving is integer division and
        // the flag marks even numbers.
        data.SuperpowerPlayStats.push_back({"superpower-" + std::to_string(i), i, i / 2, i % 2 == 0});
    }
    return data;
}

// Member order matters, because destruction runs backwards: the subscription goes first, then the
// syncer, while the flag, the queue and the folder they use still exist. The lambdas capture this,
// so a fixture must stay where it was built.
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
                progression, std::make_shared<GameSaveDataManager>(),
                std::make_shared<TutorialProgressDataManager>()},
            io, std::make_shared<JsonConverter>(), executor);
        // Subscribed before the load begins, so that changes of the flag during initialization are
        // seen by the wait below.
        watch = syncer->ObserveIsSynchronizing().Subscribe([this](const bool& v) { synchronizing = v; });
        auto loaded = syncer->InitializeAsync();
        mainQueue.RunUntil([&] { return loaded.IsDone() && !synchronizing; });
    }
};

// The bare crash-safe sequence: temporary file, write, fsync, rename, folder fsync.
void BareCrashSafeWrite(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file is made in the target's own folder because rename replaces a file
    // atomically only within one file system. mkstemp writes the chosen name over the X
    // characters, hence the mutable string.
    std::string temporary = (path.parent_path() / ".floor.XXXXXX").string();
    int fd = ::mkstemp(temporary.data());
    // The conditions run left to right and stop at the first failure, so the rename happens only
    // after the bytes are synced. A short write counts as a failure too, and any failure ends the
    // process.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        std::abort();
    }
    // Syncing the file does not cover its directory entry; syncing the folder makes the rename
    // itself durable.
    int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) {
        std::abort();
    }
}

void BM_DeferredSave(benchmark::State& state) {
    Fixture fixture;
    auto record = LargeRecord();
    for (auto _ : state) {
        record.GamesPlayed++;
        fixture.progression->Write(record);
        // Set by hand because the syncer may not have announced the save yet; with the flag still
        // false, RunUntil would return at once and the save would go untimed.
        fixture.synchronizing = true;
        fixture.mainQueue.RunUntil([&] { return !fixture.synchronizing; });
    }
    state.counters["bytes"] = static_cast<double>(JsonConverter().ConvertToBytes(record).size());
}

// The main queue is not drained here, so the figure is the time until WriteImmediate returns.
void BM_ImmediateSave(benchmark::State& state) {
    Fixture fixture;
    auto record = LargeRecord();
    for (auto _ : state) {
        record.GamesPlayed++;
        fixture.progression->WriteImmediate(record);
    }
    state.counters["bytes"] = static_cast<double>(JsonConverter().ConvertToBytes(record).size());
}

// Both saves end in the same crash-safe write of the same bytes.
void SaveFloor(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    // Converted once before the loop, so the floor holds the file work and leaves out the JSON
    // conversion.
    const auto bytes = JsonConverter().ConvertToBytes(LargeRecord());
    const auto path = folder.Path() / "Progression.floor";
    for (auto _ : state) {
        BareCrashSafeWrite(path, bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_DeferredSave_Floor(benchmark::State& state) {
    SaveFloor(state);
}
void BM_ImmediateSave_Floor(benchmark::State& state) {
    SaveFloor(state);
}

void BM_LoadContainer(benchmark::State& state) {
    Fixture fixture;
    // The container has to be there before the first read. The loop then reads it again on each
    // pass, blocking in get(), and includes the conversion back into a record.
    fixture.progression->WriteImmediate(LargeRecord());
    JsonConverter converter;
    for (auto _ : state) {
        auto read = fixture.io->ReadDataAsync("Progression").get();
        auto record = converter.ConvertFromBytes(read.Value(), fixture.progression->DataType());
        benchmark::DoNotOptimize(record);
    }
}

// Plain structs filled from the known layout: each quoted name followed by its quoted value.
struct BareStats {
    std::string name;
    int play = 0;
    int win = 0;
    bool hardcore = false;
};
struct BareRecord {
    int gamesPlayed = 0;
    std::vector<BareStats> stats;
};

// Text that does not start with a number, or one too large for an int, leaves the result at 0.
int BareInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The quoted text starting after `at`, its escapes kept; `at` moves past its closing quote.
std::string_view BareQuoted(std::string_view text, std::size_t& at) {
    const std::size_t begin = at;
    // A backslash skips the character after it, so an escaped quote does not end the text: from
    // a\"b" the result is a\"b and the position ends after the last quote. Without a closing quote
    // the rest is returned and the position lands past the end, where the next find gives npos.
    while (at < text.size() && text[at] != '"') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return text.substr(begin, (at++) - begin);
}

void BM_LoadContainer_Floor(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "Progression.floor";
    BareCrashSafeWrite(path, JsonConverter().ConvertToBytes(LargeRecord()));
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        std::vector<char> bytes(static_cast<std::size_t>(std::filesystem::file_size(path)));
        if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::close(fd) != 0) {
            std::abort();
        }
        const std::string_view text(bytes.data(), bytes.size());
        BareRecord record;
        std::size_t at = 0;
        while ((at = text.find('"', at)) != std::string_view::npos) {
            ++at;
            const std::string_view name = BareQuoted(text, at);
            // After "GamesPlayed":"1000" has yielded its name, this steps over the colon to the
            // opening quote of the value. At any other character the scan goes back to looking for
            // the next quote.
            at = text.find_first_not_of(": ", at);
            if (at == std::string_view::npos || text[at] != '"') {
                continue;  // a list or an object follows
            }
            ++at;
            const std::string_view value = BareQuoted(text, at);
            if (name == "GamesPlayed") {
                record.gamesPlayed = BareInt(value);
            } else if (name == "SuperpowerName") {
                // Opens a new entry, which the branches below fill through back(). The name must
                // therefore come before the other fields of its entry, since back() on an empty
                // vector is undefined.
                record.stats.push_back({std::string(value)});
            } else if (name == "PlayCount") {
                record.stats.back().play = BareInt(value);
            } else if (name == "WinCount") {
                record.stats.back().win = BareInt(value);
            } else if (name == "WonHardcore") {
                record.stats.back().hardcore = value == "true";
            }
        }
        benchmark::DoNotOptimize(record);
    }
}

}  // namespace

// Real time: the writes and reads happen on the writer's thread and in the kernel.
BENCHMARK(BM_DeferredSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeferredSave_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImmediateSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImmediateSave_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadContainer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadContainer_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
