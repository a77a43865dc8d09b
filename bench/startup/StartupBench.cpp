// Start-up to the main menu, headless: from the first scene to "MainMenu" loaded and
// announced, over an empty data folder (first run, with the migration) and over the folder
// a previous run left. Frames are stepped back to back, so the figure is the work and the
// file reads, not the frame pacing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "Application/ApplicationRun.h"
#include "TemporaryFolder.h"

namespace {

using Quorvel::Application::ApplicationRun;

const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";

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

}  // namespace
