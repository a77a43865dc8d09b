// A frame of the weapons on screen as a busy match has it, headless (the view layer's own work,
// no drawing): 200 rockets flying their arcs (each view moved to its path's pose, its flame and
// smoke simulated, its trail sampled) and 50 explosions playing (a finished one is replaced by a
// new one, as impacts keep coming), the loops, the particle simulator and the effect controller
// running as in the game. Beside it the floor: the same frame of the same scene and services with
// no rocket and no explosion. Also counts the allocations of a steady frame (none are wanted: the
// pools and the particle stores are made ahead).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "Easings/Easing.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "VisualEffects/VFX/VFXController.h"
#include "VisualEffects/VisualUtilities.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/ParticleSimulator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using Rockets::WeaponType;
using Rockets::View::RocketContent;

constexpr float Dt = 1.0f / 60.0f;
constexpr float Radius = 5.0f;

glm::vec3 OnGlobe(float latitude, float longitude) {
    return Radius * glm::vec3(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                              std::cos(latitude) * std::sin(longitude));
}

struct ViewsBench {
    explicit ViewsBench(int rockets, int explosions) : explosions_(explosions) {
        registry->Register("Views", [this](Engine::Scene& scene, const nlohmann::json&) {
            root = scene.CreateObject("Views");
        });
        scenes = std::make_unique<Engine::SceneManager>(frames, registry);
        scenes->LoadFirstScene("Views");
        vfx = std::make_shared<VisualEffects::VFXController>(
            std::make_shared<VisualEffects::VFXRepository>(RocketContent::Effects(time),
                                                           root->CreateChild("Effects"), updates),
            updates, root);
        RocketContent::Services s;
        s.Updates = updates;
        s.Frames = frames;
        s.Time = time;
        s.Replacer = std::make_shared<VisualEffects::MaterialReplacer>("UnitFade");
        s.Effects = vfx;
        views = std::make_unique<Rockets::View::WeaponViewRepository>(
            std::vector<Rockets::View::WeaponVisualData>{
                {WeaponType::Cruise, {RocketContent::WeaponView(WeaponType::Cruise, 0, s)}},
                {WeaponType::IRBM, {RocketContent::WeaponView(WeaponType::IRBM, 0, s)}},
                {WeaponType::ICBM, {RocketContent::WeaponView(WeaponType::ICBM, 0, s)}}},
            root->CreateChild("Weapons"), rockets / 3 + 1);
        views->Load();
        const WeaponType types[3] = {WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM};
        for (int i = 0; i < rockets; ++i) {
            auto& item = views->Create({types[i % 3], 0});
            auto* view = item.GetGameObject().GetComponent<Rockets::View::RocketView>();
            const float a = 0.37f * static_cast<float>(i);
            const glm::vec3 from = OnGlobe(0.6f * std::sin(a), a);
            const glm::vec3 to = OnGlobe(0.6f * std::cos(a * 1.3f), a + 0.8f);
            const glm::vec3 mid = glm::normalize(from + to) * (Radius + 2.0f);
            auto path = Easings::Easing::CreateEmpty();
            path.SetupCubicBezier(from, mid, mid, to);
            view->SetTrajectory(path);
            view->OnStarted();
            flights.push_back({view, static_cast<float>(i) / static_cast<float>(rockets)});
        }
        // The pools' and the stores' first growth, and a few seconds for every trail to fill.
        for (int i = 0; i < 400; ++i) {
            Frame();
        }
    }
    ~ViewsBench() {
        vfx->Dispose();
        scenes.reset();
    }

    void Frame() {
        for (auto& flight : flights) {
            flight.progress += Dt / 12.0f;
            if (flight.progress > 0.98f) {
                flight.progress = 0.05f;
            }
            flight.view->OnProgress(flight.progress);
        }
        while (static_cast<int>(vfx->AliveCount()) < explosions_) {
            auto& unit = vfx->Create(RocketContent::Explosion);
            const float a = 0.61f * static_cast<float>(spawned_++);
            unit.SetPosition(OnGlobe(std::sin(a) * 0.8f, a) * 1.01f);
        }
        frames->Step(Dt);
    }

    struct Flight {
        Rockets::View::RocketView* view;
        float progress;
    };

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> updates =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    Engine::ParticleSimulator simulator{*frames};
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    std::unique_ptr<Engine::SceneManager> scenes;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<VisualEffects::VFXController> vfx;
    std::unique_ptr<Rockets::View::WeaponViewRepository> views;
    std::vector<Flight> flights;
    int explosions_;
    int spawned_ = 0;
};

void Run(benchmark::State& state, int rockets, int explosions) {
    ViewsBench bench(rockets, explosions);
    long long allocated = 0, frames = 0;
    for (auto _ : state) {
        const long long before = Testing::AllocationCount();
        bench.Frame();
        allocated += Testing::AllocationCount() - before;
        ++frames;
    }
    state.counters["rockets"] = rockets;
    state.counters["explosions"] = explosions;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

void BM_RocketsOnScreenFrame(benchmark::State& state) {
    Run(state, 200, 50);
}
BENCHMARK(BM_RocketsOnScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_RocketsOnScreenFrame_Floor(benchmark::State& state) {
    Run(state, 0, 0);
}
BENCHMARK(BM_RocketsOnScreenFrame_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
