// A whole match of twelve superpowers on the shipped globe and data, set up as the game scene
// sets it up, for ten minutes of game time: a seeded driver (tests/support's DrivenMatch) keeps
// every superpower busy (each idle nation builds, expands, researches or fires, whichever its
// commands allow, in an order the draw picks). The end of the match is noted but not acted on
// (nothing pauses it), so all ten minutes are played. Only the game's own step of each frame is
// timed (the driver's choices are not): it is reported per frame and as a share of a 60 Hz frame,
// against the frame budget, with game seconds per wall second and the heap allocations of its
// steady frames.
//
// Beside it, the other figures of the frame budget: a Continue of the largest save the busy match
// wrote (one save each game minute), from the saved text to the running match, and start-up of the
// whole application to the main menu.
//
// A steady frame is one in which nothing is made: the driver starts no work, no model (no
// rocket, action, nation or any other) is given a fresh id, no nation falls (its neighbours then
// watch its country as a place to expand to) and no hit is added to the match's hit history.
// Rockets fly, actions progress and end, the defence, the bots and the end tracker poll, cities
// and presenters update. The first minute of game time lets the match's lists grow to their size
// and is not counted.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "AllocationCounter.h"
#include "Application/ApplicationRun.h"
#include "BenchBudget.h"
#include "DrivenMatch.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Nations/INation.h"
#include "Nations/NationSilos.h"
#include "Serialization/Base64.h"
#include "StartupFloor.h"
#include "TemporaryFolder.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Model/ID.h"

namespace {

using namespace Quorvel;

constexpr int Opponents = 11;
constexpr float MatchSeconds = 600.0f;
constexpr float Frame = 1.0f / 60.0f;
constexpr float WarmUpSeconds = 60.0f;
constexpr std::uint32_t Seed = 24;
// A 60 Hz frame, in microseconds.
constexpr double FrameMicroseconds = 1e6 / 60.0;

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_HeadlessMatch(benchmark::State& state) {
    long long steadyFrames = 0;
    long long steadyAllocations = 0;
    long long allocatingSteadyFrames = 0;
    std::size_t nationsLeft = 0;
    int result = 0;
    std::uint32_t outcome = 0;
    std::vector<double> steps;
    // Made before the first frame, so that keeping the figures allocates in no frame.
    steps.reserve(static_cast<std::size_t>(MatchSeconds / Frame) + 2);
    for (auto _ : state) {
        auto match = std::make_unique<Testing::DrivenMatch>(Seed, Opponents);
        steadyFrames = steadyAllocations = allocatingSteadyFrames = 0;
        steps.clear();
        for (float t = 0.0f; t < MatchSeconds; t += Frame) {
            const long long allocationsBefore = Testing::AllocationCount();
            const int lastId = Quor::MVRP::Model::ID::Last();
            const std::size_t nations = match->nations->Entities().size();
            const std::size_t hits = match->hits->HitHistory().Count();
            const int started = match->Drive();
            const auto before = Clock::now();
            match->world.Step(Frame);
            steps.push_back(Microseconds(Clock::now() - before));
            if (t >= WarmUpSeconds && started == 0 && Quor::MVRP::Model::ID::Last() == lastId &&
                match->nations->Entities().size() == nations && match->hits->HitHistory().Count() == hits) {
                const long long allocations = Testing::AllocationCount() - allocationsBefore;
                ++steadyFrames;
                steadyAllocations += allocations;
                allocatingSteadyFrames += allocations > 0 ? 1 : 0;
            }
        }
        double stepped = 0.0;
        for (const double step : steps) {
            stepped += step;
        }
        state.SetIterationTime(stepped / 1e6);
        nationsLeft = match->nations->Entities().size();
        result = static_cast<int>(match->end->result);
        outcome = Testing::Outcome(*match);
    }
    double stepped = 0.0;
    for (const double step : steps) {
        stepped += step;
    }
    const double perFrame = steps.empty() ? 0.0 : stepped / static_cast<double>(steps.size());
    std::sort(steps.begin(), steps.end());
    const double slowest = steps.empty() ? 0.0 : steps[steps.size() * 99 / 100];
    state.counters["step_us_per_frame"] = perFrame;
    state.counters["step_us_p99"] = slowest;
    state.counters["frame_share_pct"] = 100.0 * perFrame / FrameMicroseconds;
    Bench::Budget("game logic of a busy match (12 superpowers), share of a 60 Hz frame",
                  100.0 * perFrame / FrameMicroseconds, 3.0, "%");
    state.counters["game_s_per_wall_s"] = benchmark::Counter(
        MatchSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    // Per steady frame, on average; the aim is none in any of them.
    state.counters["steady_frame_allocations"] =
        steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["allocating_steady_frames"] = static_cast<double>(allocatingSteadyFrames);
    state.counters["nations_left"] = static_cast<double>(nationsLeft);
    // 0 none, 1 Lose, 2 Win, 3 TrueWin.
    state.counters["result"] = result;
    // Changes when the seeded match plays differently.
    state.SetLabel(fmt::format("outcome {:08x}", outcome));
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The floor: the same nations as a flat array, each frame the same kinds of timed work (a
// progress by elapsed / duration, a completion that adds a rocket, claims a neighbour or marks
// a research, and a flight that lands), started by the same draw.
void BM_HeadlessMatch_Floor(benchmark::State& state) {
    const Testing::DrivenMatch reference(Seed, Opponents);
    struct Nation {
        int owner = 0;
        int work = -1;
        float progress = 0.0f;
        float duration = 1.0f;
        int rockets = 0;
    };
    std::vector<Nation> start;
    for (const auto& nation : reference.nations->Entities()) {
        start.push_back({nation->Owner(), -1, 0.0f, 1.0f, nation->Silos()->Count()});
    }
    constexpr std::array<float, 4> durations{6.0f, 30.0f, 90.0f, 20.0f};
    for (auto _ : state) {
        auto nations = start;
        Engine::RandomSource random(Seed);
        std::int64_t done = 0;
        const auto began = Clock::now();
        for (float t = 0.0f; t < MatchSeconds; t += Frame) {
            for (auto& n : nations) {
                if (n.work < 0) {
                    n.work = random.Range(0, 4);
                    if (n.work == 3 && n.rockets == 0) {
                        n.work = 0;
                    }
                    n.progress = 0.0f;
                    n.duration = durations[static_cast<std::size_t>(n.work)];
                    continue;
                }
                n.progress += Frame / n.duration;
                if (n.progress >= 1.0f) {
                    n.rockets += n.work == 0 ? 1 : (n.work == 3 ? -1 : 0);
                    n.work = -1;
                    ++done;
                }
            }
        }
        benchmark::DoNotOptimize(done);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(
        MatchSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessMatch_Floor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The largest save the busy match writes, one each game minute over its ten minutes.
const std::string& LargestSave() {
    static const std::string largest = [] {
        Testing::DrivenMatch match(Seed, Opponents);
        std::string kept;
        int frame = 0;
        for (float t = 0.0f; t < MatchSeconds; t += Frame, ++frame) {
            match.Drive();
            match.world.Step(Frame);
            if (frame % 3600 == 3599) {
                auto text = match.Save();
                if (text.size() > kept.size()) {
                    kept = std::move(text);
                }
            }
        }
        return kept;
    }();
    return largest;
}

// A Continue as the menu starts one: from the saved text to the match running, its set-up done.
// The set-up takes a few frames; they are stepped back to back, so the figure is the work.
void BM_ContinueLargestSave(benchmark::State& state) {
    const std::string& saved = LargestSave();
    int frames = 0;
    double total = 0.0;
    for (auto _ : state) {
        const auto began = Clock::now();
        auto world = std::make_unique<Testing::GameSceneWorld>(Testing::ContinueDescription(saved));
        frames = 0;
        while (!world->scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
            world->Step(Frame);
            ++frames;
        }
        total += Microseconds(Clock::now() - began);
        state.PauseTiming();
        if (!world->files->keptAside.empty()) {
            state.SkipWithError("the save was refused");
        }
        world.reset();
        state.ResumeTiming();
    }
    state.counters["save_chars"] = static_cast<double>(saved.size());
    state.counters["setup_frames"] = frames;
    const double work = total / 1e3 / static_cast<double>(state.iterations());
    Bench::Budget("Continue of the largest save to the running match (frames back to back)", work, 50.0,
                  "ms");
}
BENCHMARK(BM_ContinueLargestSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: decode the same saved text and read each of its bytes once.
void BM_ContinueLargestSave_Floor(benchmark::State& state) {
    const std::string& saved = LargestSave();
    for (auto _ : state) {
        const auto bytes = Serialization::Base64::Decode(saved);
        std::uint32_t sum = 0;
        for (const auto byte : bytes.value_or(Quor::MVRP::Serialization::ByteBuffer{})) {
            sum += static_cast<std::uint32_t>(byte);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ContinueLargestSave_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up of the whole application, headless, to the main menu over the data folder a previous
// run left (the usual start), frames back to back.
const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";

void BM_StartupToMainMenu(benchmark::State& state) {
    Testing::TemporaryFolder folder;
    Bench::StartToMenu(folder.Path(), Assets);
    double total = 0.0;
    for (auto _ : state) {
        const auto began = Clock::now();
        auto run = Bench::StartToMenu(folder.Path(), Assets);
        total += Microseconds(Clock::now() - began);
        state.PauseTiming();
        if (run->GetState() != Application::ApplicationRun::State::MenuOpen) {
            state.SkipWithError(run->FailureMessage().c_str());
        }
        run.reset();
        state.ResumeTiming();
    }
    Bench::Budget("start-up to the main menu (headless, a later run, frames back to back)",
                  total / 1e3 / static_cast<double>(state.iterations()), 1000.0, "ms");
}
BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupToMainMenu_Floor(benchmark::State& state) {
    Testing::TemporaryFolder folder;
    Bench::StartToMenu(folder.Path(), Assets);
    const auto writes = Bench::WrittenByStartup(folder.Path(), Assets);
    for (auto _ : state) {
        Bench::BareStartup(folder.Path(), Assets, writes);
    }
}
BENCHMARK(BM_StartupToMainMenu_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
