// Whole matches of 11 computer opponents against an idle player on the shipped globe, headless
// and unpaced: game seconds per wall second with the bots acting, beside the floor, the same
// match with the bots frozen in the same run; the busiest frame against the 60 Hz budget; and the
// busiest bot tick as a share of a frame (the busiest frame in which a bot ticked, less the
// median frame of the match).
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchBudget.h"
#include "Bots/BotsController.h"
#include "DrivenMatch.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "engine/Random/RandomSource.h"

namespace {

using namespace Quorvel;
using Clock = std::chrono::steady_clock;

constexpr float Frame = 1.0f / 60.0f;
constexpr double FrameMilliseconds = 1000.0 / 60.0;
// Ten minutes of game time.
constexpr int Frames = 10 * 60 * 60;

std::shared_ptr<Game::Session::GameSessionDescription> Description() {
    Engine::RandomSource random(41);
    std::vector<Game::Session::RemotePlayerSetup> bots;
    for (int id = 2; id <= 12; ++id) {
        bots.emplace_back(id, Rockets::WeaponType::Tsar, Rockets::WeaponType::HypersonicMissile, random);
    }
    return std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::move(bots), std::nullopt, std::vector<int>{},
        std::vector<Rockets::WeaponType>{Rockets::WeaponType::Tsar, Rockets::WeaponType::CobaltBomb},
        glm::vec3(0.0f));
}

struct Played {
    double gameSecondsPerWallSecond = 0.0;
    double busiestFrameMs = 0.0;
    double busiestTickMs = 0.0;
    // The share of the match's wall time spent in frames in which a bot ticked.
    double tickFramesShare = 0.0;
};

Played Play(bool acting) {
    auto end = std::make_shared<Testing::NotedEnd>();
    Testing::GameSceneWorld world(Description(), [end](Quor::DI::Container& scene) {
        scene.Decorate<Game::Ending::IMatchResultReporter>(
            [end](Quor::DI::Container&, const std::shared_ptr<Game::Ending::IMatchResultReporter>&) {
                return end;
            });
    });
    while (!world.scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
        world.Step(Frame);
    }
    const auto driver = world.scene->Resolve<Bots::BotsController>();
    driver->SetFreeze(!acting);
    std::vector<double> frames;
    frames.reserve(Frames);
    double busiestTickFrame = 0.0;
    double tickFrames = 0.0;
    const auto began = Clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        const float perceived = driver->PerceptionTimer();
        const float acted = driver->ActionTimer();
        const auto start = Clock::now();
        world.Step(Frame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        frames.push_back(ms);
        if (driver->PerceptionTimer() < perceived || driver->ActionTimer() < acted) {
            busiestTickFrame = std::max(busiestTickFrame, ms);
            tickFrames += ms;
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - began).count();
    Played played;
    played.gameSecondsPerWallSecond = Frames * Frame / wall;
    played.busiestFrameMs = *std::max_element(frames.begin(), frames.end());
    played.tickFramesShare = tickFrames / (wall * 1000.0);
    std::nth_element(frames.begin(), frames.begin() + Frames / 2, frames.end());
    played.busiestTickMs = std::max(busiestTickFrame - frames[Frames / 2], 0.0);
    return played;
}

double idleRate = 0.0;

void BM_BotsMatch_Floor(benchmark::State& state) {
    Played played;
    for (auto _ : state) {
        played = Play(false);
    }
    idleRate = played.gameSecondsPerWallSecond;
    state.counters["game_s_per_wall_s"] = played.gameSecondsPerWallSecond;
    state.counters["busiest_frame_ms"] = played.busiestFrameMs;
}
BENCHMARK(BM_BotsMatch_Floor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BotsMatch(benchmark::State& state) {
    Played played;
    for (auto _ : state) {
        played = Play(true);
    }
    const double ratio =
        played.gameSecondsPerWallSecond > 0.0 ? idleRate / played.gameSecondsPerWallSecond : 0.0;
    state.counters["game_s_per_wall_s"] = played.gameSecondsPerWallSecond;
    state.counters["busiest_frame_ms"] = played.busiestFrameMs;
    state.counters["busiest_tick_ms"] = played.busiestTickMs;
    state.counters["cost_vs_idle"] = ratio;
    state.counters["tick_frames_pct"] = 100.0 * played.tickFramesShare;
    Bench::Budget("a match of 11 acting bots against the same match with idle bots", ratio, 3.0, "x");
    Bench::Budget("the busiest frame of a match of 11 acting bots, share of a 60 Hz frame",
                  100.0 * played.busiestFrameMs / FrameMilliseconds, 100.0, "%");
    Bench::Budget("the busiest bot tick of 11 bots, share of a 60 Hz frame",
                  100.0 * played.busiestTickMs / FrameMilliseconds, 100.0, "%");
}
BENCHMARK(BM_BotsMatch)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
