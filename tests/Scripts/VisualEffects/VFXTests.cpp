/*
 * Runs visual effects through real frame loops, from creation by the controller to their return to
 * a pool. Effects builds a small scene whose templates end in different ways, and the tests step
 * it frame by frame. Two clocks matter: particles age with the frames themselves, while effect
 * time and despawn times stop when the update manager is paused. The controller looks over its
 * living units each frame and returns the finished ones. A unit can also be returned by hand and
 * reused, so its generation tells one spawn from the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CapturingLog.h"
#include "VisualEffects/VFX/SubEffects.h"
#include "VisualEffects/VFX/VFXController.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/ParticleSimulator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using VisualEffects::VFXController;
using VisualEffects::VFXEntry;
using VisualEffects::VFXRepository;
using VisualEffects::VFXUnit;

constexpr float Frame = 1.0f / 60.0f;

// A scene with the match's loops, a particle simulator and a controller over three effects:
// "puff" (one burst of particles living half a second), "timed" (particles that never die,
// despawned at 2 s) and "bare" (no particle system at all).
struct Effects {
    // The order matters: loading the scene runs the registered builder, which fills `root`, and
    // the repository and controller are then built on it.
    Effects() {
        registry->Register("Fx", [this](Engine::Scene& scene, const nlohmann::json&) {
            root = scene.CreateObject("Effects");
        });
        scenes.LoadFirstScene("Fx");
        auto withParticles = [](float lifetime) {
            // The lifetime is captured by value because the templates run this long after the
            // constructor has returned.
            return [lifetime](Engine::GameObject& object) {
                Engine::ParticleSettings s;
                // With a rate of 0 the burst is the sole source of particles, so the effect is
                // over once those four have lived out their lifetime.
                s.Burst = 4;
                s.RateOverTime = 0.0f;
                s.Duration = 0.1f;
                s.Lifetime = lifetime;
                object.CreateChild("Particles")->AddComponent<Engine::ParticleSystem>(s);
            };
        };
        std::vector<VFXEntry> entries{
            {"puff", std::make_shared<Engine::ObjectTemplate>("puff", withParticles(0.5f)), 1},
            {"timed",
             std::make_shared<Engine::ObjectTemplate>("timed",
                                                      [=](Engine::GameObject& o) {
                                                          withParticles(100.0f)(o);
                                                          o.AddComponent<VFXUnit>(2.0f);
                                                      }),
             1},
            {"bare", std::make_shared<Engine::ObjectTemplate>("bare", [](Engine::GameObject&) {}), 1},
            {"scaled",
             std::make_shared<Engine::ObjectTemplate>("scaled",
                                                      [=](Engine::GameObject& o) {
                                                          withParticles(100.0f)(o);
                                                          // Ten seconds is well beyond the 4.25 s that the
                                                          // scaling test runs, so the unit is not returned in
                                                          // the middle of it.
                                                          o.AddComponent<VFXUnit>(10.0f);
                                                          o.AddComponent<VisualEffects::SubVFXScaler>(
                                                              1.0f, 3.0f, 1.0f, 2.0f);
                                                      }),
             1},
        };
        repository = std::make_shared<VFXRepository>(std::move(entries), root, updates);
        controller = std::make_shared<VFXController>(repository, updates, root);
    }
    // Runs before the members are destroyed, so the controller can still reach the update manager,
    // the repository and the scene.
    ~Effects() { controller->Dispose(); }

    void Step(int count = 1) { frames->StepFrames(count, Frame); }

    // Members are built in the order they are declared: the update manager needs the time and the
    // frames, and the simulator and scene manager need the frames. Keep that order when adding
    // one.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> updates =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    Engine::ParticleSimulator simulator{*frames};
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    Engine::SceneManager scenes{frames, registry};
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<VFXRepository> repository;
    std::shared_ptr<VFXController> controller;
};

// The steps add up to 1, 21, 36 and 131 frames, or about 0.02, 0.35, 0.6 and 2.18 s. They fall on
// either side of the 0.5 s particle lifetime and the 2 s despawn time.
TEST(VFXController, AUnitLivesAsLongAsItsParticlesOrItsDespawnTimeAndABareOneEndsOnTheFirstFrame) {
    Effects fx;
    VFXUnit& puff = fx.controller->Create("puff");
    VFXUnit& timed = fx.controller->Create("timed");
    VFXUnit& bare = fx.controller->Create("bare");
    EXPECT_TRUE(puff.IsSpawned() && timed.IsSpawned() && bare.IsSpawned());
    fx.Step();
    EXPECT_FALSE(bare.IsSpawned()) << "no particle system: finished on the first sweep";
    fx.Step(20);  // 0.35 s
    EXPECT_TRUE(puff.IsSpawned());
    fx.Step(15);  // past 0.5 s: its particles are gone
    EXPECT_FALSE(puff.IsSpawned());
    EXPECT_TRUE(timed.IsSpawned()) << "its particles live on, its despawn time has not come";
    fx.Step(95);  // past 2 s
    EXPECT_FALSE(timed.IsSpawned());
    EXPECT_EQ(fx.controller->AliveCount(), 0u);
    EXPECT_EQ(fx.repository->PoolOf("timed")->FreeCount(), 1u) << "back in its pool, once";
}

// Pausing separates the two clocks. The 200 frames last about 3.3 s, longer than both limits, yet
// only the particle limit takes effect.
TEST(VFXController, WhilePausedDespawnTimedUnitsStayButUnitsWhoseParticlesDiedAreReturned) {
    Effects fx;
    VFXUnit& puff = fx.controller->Create("puff");
    VFXUnit& timed = fx.controller->Create("timed");
    fx.Step();
    fx.updates->SetIsPaused(true);
    fx.Step(200);  // real time runs on: the particles age, the effect time does not
    EXPECT_FALSE(puff.IsSpawned());
    EXPECT_TRUE(timed.IsSpawned());
    EXPECT_LT(timed.EffectTime(), 0.1f);
    fx.updates->SetIsPaused(false);
    // The unit had used one frame of its 2 s before the pause, so 125 more bring it to 2.1 s.
    fx.Step(125);
    EXPECT_FALSE(timed.IsSpawned());
}

// Disposing a unit by hand leaves the controller's entry for that spawn behind. As the pool reuses
// the instance, the pointer alone cannot tell the two spawns apart; the higher generation does.
TEST(VFXController, AUnitReturnedEarlyAndSpawnedAgainIsNeverReturnedTwice) {
    Effects fx;
    VFXUnit& first = fx.controller->Create("puff");
    const auto firstGeneration = first.Generation();
    first.Dispose();
    VFXUnit& second = fx.controller->Create("puff");
    ASSERT_EQ(&first, &second) << "the pool hands the same instance out again";
    EXPECT_GT(second.Generation(), firstGeneration);
    fx.Step();
    EXPECT_TRUE(second.IsSpawned()) << "the stale entry of the first spawn must not return it";
    EXPECT_EQ(fx.controller->AliveCount(), 1u);
    fx.Step(40);  // its particles die: returned by the controller, once
    EXPECT_FALSE(second.IsSpawned());
    // A second return of the same instance would show here as a count of 2.
    EXPECT_EQ(fx.repository->PoolOf("puff")->FreeCount(), 1u);
    EXPECT_EQ(fx.controller->AliveCount(), 0u);
}

// Create returns a reference, so callers get a usable unit even for an unknown id. Each call on it
// must be harmless, and the single message shows that none of them logs again.
TEST(VFXController, AnUnknownIdIsLoggedAndGivesAUnitThatDoesNothing) {
    Effects fx;
    Testing::CapturingLog log;
    VFXUnit& unit = fx.controller->Create("nope");
    unit.SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    unit.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    unit.SetFollowTarget(fx.root.get());
    unit.Dispose();
    fx.Step(3);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0], "There is no visual effect nope; nothing is shown");
    EXPECT_FALSE(unit.IsSpawned());
    EXPECT_FALSE(unit.GetGameObject().ActiveInHierarchy()) << "shows nothing";
    EXPECT_EQ(fx.controller->AliveCount(), 0u);
}

TEST(VFXController, AUnitFollowsItsTargetUntilTheTargetIsGone) {
    Effects fx;
    auto target = fx.root->CreateChild("Rocket");
    target->GetTransform().SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    VFXUnit& unit = fx.controller->Create("timed");
    unit.SetFollowTarget(target.get());
    fx.Step();
    EXPECT_EQ(unit.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    target->GetTransform().SetPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    fx.Step();
    EXPECT_EQ(unit.Position(), glm::vec3(0.0f, 2.0f, 0.0f));
    // Nothing clears the follow target, so the unit itself has to notice that it is gone. Only
    // three frames have passed by the end, far from the 2 s despawn time, so the unit is still
    // alive.
    target->Destroy();
    fx.Step();
    EXPECT_EQ(unit.Position(), glm::vec3(0.0f, 2.0f, 0.0f)) << "stays where it was last moved";
}

// The scale goes from 1 to 3 over 2 s after a delay of 1 s. At effect time 2 it is 1 + (3 - 1) *
// (2 - 1) / 2 = 2, and from 3 on it stays at 3.
TEST(SubVFXScaler, WithDelayOneAndTimeTwoReachesItsFinalScaleAtThreeAndHoldsIt) {
    Effects fx;
    VFXUnit& unit = fx.controller->Create("scaled");
    auto scale = [&] { return unit.GetGameObject().GetTransform().LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Sub-effects see the effect time before each frame: 0 on the first, 1 on the fifth.
    fx.frames->StepFrames(5, 0.25f);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "held through the delay";
    fx.frames->StepFrames(4, 0.25f);  // sees 2.0: halfway
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    fx.frames->StepFrames(4, 0.25f);  // sees 3.0
    EXPECT_FLOAT_EQ(scale(), 3.0f);
    fx.frames->StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(scale(), 3.0f);
    // Pooled instances are reused, so a scale left at 3 would carry over into the next spawn.
    unit.Dispose();
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the scale at spawn comes back with the pool";
}

}  // namespace
