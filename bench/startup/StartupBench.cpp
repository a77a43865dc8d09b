// Start-up to the main menu, headless: from the first scene to "MainMenu" loaded and
// announced, over an empty data folder (first run, with the migration) and over the folder
// a previous run left. Frames are stepped back to back, so the figure is the work and the
// file reads, not the frame pacing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "Application/ApplicationRun.h"
#include "StartupFloor.h"
#include "TemporaryFolder.h"
#include "engine/Frame/FrameLoop.h"

namespace {

using Quorvel::Application::ApplicationRun;
using Quorvel::Engine::FramePhase;

const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";

using Quorvel::Bench::BareStartup;
using Quorvel::Bench::WrittenByStartup;

void StartToMenu(const std::filesystem::path& folder, benchmark::State& state) {
    auto run = Quorvel::Bench::StartToMenu(folder, Assets);
    state.PauseTiming();
    if (run->GetState() != ApplicationRun::State::MenuOpen) {
        state.SkipWithError(run->FailureMessage().c_str());
    }
    run.reset();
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
    const auto writes = WrittenByStartup(reference.Path(), Assets);
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Quorvel::Testing::TemporaryFolder>();
        state.ResumeTiming();
        BareStartup(folder->Path(), Assets, writes);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToMainMenu_FirstRun_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_LaterRun(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    Quorvel::Bench::StartToMenu(folder.Path(), Assets);
    for (auto _ : state) {
        StartToMenu(folder.Path(), state);
    }
}
BENCHMARK(BM_StartupToMainMenu_LaterRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_LaterRun_Floor(benchmark::State& state) {
    Quorvel::Testing::TemporaryFolder folder;
    Quorvel::Bench::StartToMenu(folder.Path(), Assets);
    const auto writes = WrittenByStartup(folder.Path(), Assets);  // what a later start-up adds
    for (auto _ : state) {
        BareStartup(folder.Path(), Assets, writes);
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
