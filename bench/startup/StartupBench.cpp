// Start-up to the main menu, headless: from the first scene to "MainMenu" loaded and
// announced, over an empty data folder (first run, with the migration) and over the folder
// a previous run left. Frames are stepped back to back, so the figure is the work and the
// file reads, not the frame pacing.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Application/ApplicationRun.h"
#include "TemporaryFolder.h"
#include "engine/Frame/FrameLoop.h"

namespace {

using Quorvel::Application::ApplicationRun;
using Quorvel::Engine::FramePhase;

const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";

// What the floors of start-up read and write: every file start-up reads (the data documents,
// the authored scene values, the world asset, the data folder's files) and the files it writes
// (their bytes taken from a reference run), each written in the bare crash-safe way.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::vector<char> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return bytes;
    }
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// Temporary file, write, fsync, rename over the target, fsync of the folder.
void BareCrashSafeWrite(const std::filesystem::path& path, const std::vector<char>& bytes) {
    const auto temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0) {
        throw std::runtime_error("bare write failed");
    }
    ::close(fd);
    std::filesystem::rename(temporary, path);
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

struct Written {
    std::string name;
    std::vector<char> bytes;
};

// The files a run leaves in `folder` that were not there before it.
std::vector<Written> RunOnce(const std::filesystem::path& folder) {
    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        before.push_back(entry.path().filename().string());
    }
    {
        ApplicationRun run(folder, Assets, 1.0f / 60.0f);
        while (run.GetState() == ApplicationRun::State::Starting) {
            run.Step();
            std::this_thread::yield();
        }
    }
    std::vector<Written> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            written.push_back(Written{name, ReadAll(entry.path())});
        }
    }
    return written;
}

void BareStartup(const std::filesystem::path& folder, const std::vector<Written>& writes) {
    std::size_t fields = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Assets / "Data")) {
        if (entry.path().extension() == ".csv") {
            const auto text = ReadAll(entry.path());
            fields += static_cast<std::size_t>(
                std::count_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '\n'; }));
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(Assets / "Scenes")) {
        benchmark::DoNotOptimize(ReadAll(entry.path()).size());
    }
    benchmark::DoNotOptimize(ReadAll(Assets / "Globe" / "world.qvw").size());
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        benchmark::DoNotOptimize(ReadAll(entry.path()).size());
    }
    for (const auto& file : writes) {
        BareCrashSafeWrite(folder / file.name, file.bytes);
    }
    benchmark::DoNotOptimize(fields);
}

void StartToMenu(const std::filesystem::path& folder, benchmark::State& state) {
    ApplicationRun run(folder, Assets, 1.0f / 60.0f);
    while (run.GetState() == ApplicationRun::State::Starting) {
        run.Step();
        std::this_thread::yield();
    }
    if (run.GetState() != ApplicationRun::State::MenuOpen) {
        state.SkipWithError(run.FailureMessage().c_str());
    }
    state.PauseTiming();
    run.Shutdown();
    state.ResumeTiming();
}

void BM_StartupToMainMenu_FirstRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Quorvel::Testing::TemporaryFolder>();
        state.ResumeTiming();
        StartToMenu(folder->Path(), state);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainMenu_FirstRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_FirstRun_Floor(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder reference;
    const auto writes = RunOnce(reference.Path());
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Quorvel::Testing::TemporaryFolder>();
        state.ResumeTiming();
        BareStartup(folder->Path(), writes);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainMenu_FirstRun_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_LaterRun(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    {
        ApplicationRun first(folder.Path(), Assets, 1.0f / 60.0f);
        while (first.GetState() == ApplicationRun::State::Starting) {
            first.Step();
            std::this_thread::yield();
        }
    }
    for (auto _ : state) {
        StartToMenu(folder.Path(), state);
    }
}
BENCHMARK(BM_StartupToMainMenu_LaterRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_LaterRun_Floor(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    RunOnce(folder.Path());
    const auto writes = RunOnce(folder.Path());  // what a later run adds: its log
    for (auto _ : state) {
        BareStartup(folder.Path(), writes);
    }
}
BENCHMARK(BM_StartupToMainMenu_LaterRun_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program headless and unpaced (`quorvel --headless --unpaced`) with the menu open:
// fixed frames of 1/60 s back to back. `x_real_time` is game seconds per real second.
void BM_UnpacedHeadlessFrame(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
    while (run.GetState() == ApplicationRun::State::Starting) {
        run.Step();
        std::this_thread::yield();
    }
    if (run.GetState() != ApplicationRun::State::MenuOpen) {
        state.SkipWithError(run.FailureMessage().c_str());
        return;
    }
    for (auto _ : state) {
        run.Step();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnpacedHeadlessFrame)->Unit(benchmark::kNanosecond)->UseRealTime();

// The floor: the frame loop alone, running as many empty per-frame hooks as the program
// registers (scene manager, input, asset catalogue, logger, the two loop managers, routines).
void BM_UnpacedHeadlessFrame_Floor(benchmark::State& state) {
    Quorvel::Engine::FrameLoop frames;
    frames.SetFixedStep(1.0f / 60.0f);
    float sum = 0.0f;
    std::vector<Quor::Reactive::Subscription> hooks;
    for (auto phase : {FramePhase::Update, FramePhase::Update, FramePhase::Update, FramePhase::Update,
                       FramePhase::Update, FramePhase::Routines, FramePhase::LateUpdate}) {
        hooks.push_back(frames.Add(phase, [&sum](float dt) { sum += dt; }));
    }
    for (auto _ : state) {
        frames.RunFrame();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnpacedHeadlessFrame_Floor)->Unit(benchmark::kNanosecond)->UseRealTime();

}  // namespace
