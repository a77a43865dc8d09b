/*
 * Exercises the aiming and weapon views without a full match: range circles, attack markers,
 * trajectory lines, view pools, plane movement, hit-point bars and effect triggers. Stage supplies
 * a scene root to hang objects on and a frame loop that drives the update manager; tests step that
 * loop by hand at 60 frames a second and read the outcome from transforms, line positions, shader
 * values or counters. Pool tests count how often the factory runs, to tell a reused object from a
 * new one. The composite-flight test steps a GameActionWorld instead, as its effects follow game
 * actions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Easings/Easing.h"
#include "GameActionWorld.h"
#include "GameActions/GameActionFactory.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/TemporaryAttackIndicator.h"
#include "Rockets/View/Weapons/AttackIndicators.h"
#include "Rockets/View/Weapons/HitPointsViews.h"
#include "Rockets/View/Weapons/RangeDrawers.h"
#include "Rockets/View/Weapons/TrajectoryRenderers.h"
#include "Rockets/View/Weapons/WeaponMovements.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "VisualEffects/ShaderIDs.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Render/ShaderProperty.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Testing {
namespace {

using namespace Rockets::View;
using Rockets::WeaponType;

// A loaded scene with one root object and the loops of a run.
struct Stage {
    // The members below are already initialised when this body runs. The builder must be
    // registered before LoadFirstScene, which runs it and so fills root. It captures this, so a
    // Stage has to stay where it was made.
    Stage() {
        registry->Register("Stage", [this](Engine::Scene& scene, const nlohmann::json&) {
            root = scene.CreateObject("Root");
        });
        scenes.LoadFirstScene("Stage");
    }
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    // Members are initialised in the order they are declared: updates needs time and frames, and
    // scenes needs frames and registry, so those must stay above them.
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> updates =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    Engine::SceneManager scenes{frames, registry};
    std::shared_ptr<Engine::GameObject> root;
};

std::shared_ptr<CircleRangeDrawer::LinePool> Lines(Stage& stage, int* made) {
    // The pool makes its 3 lines at once. The factory writes through made, so the caller's counter
    // must live as long as the pool can still grow.
    return std::make_shared<CircleRangeDrawer::LinePool>(
        stage.root,
        [made](Engine::GameObject& under) -> Engine::LineRenderer& {
            ++*made;
            return under.CreateChild("Line")->AddComponent<Engine::LineRenderer>();
        },
        3);
}

TEST(CircleRangeDrawer, CirclesComeFromItsPoolAndGoBackAndAHalfRangeIsAGreatCircleOffTheSurface) {
    Stage stage;
    int made = 0;
    CircleRangeDrawer drawer(5.0f, Lines(stage, &made));
    EXPECT_EQ(made, 3);
    // Ranges are angles in radians, measured at the globe's centre. At a quarter turn the circle's
    // own centre lies at 5.25 * cos(pi/2) = 0, so it becomes a great circle with the full radius
    // of 5 + 0.25.
    drawer.DrawRanges(glm::vec3(0.0f, 0.0f, 5.0f), {1.5707964f, 0.5f});
    ASSERT_EQ(drawer.InUse().size(), 2u);
    const auto& great = drawer.InUse().front()->Positions();
    ASSERT_EQ(great.size(), 36u);
    for (const auto& p : great) {
        EXPECT_NEAR(p.z, 0.0f, 1e-4f) << "in the plane through the centre";
        EXPECT_NEAR(glm::length(p), 5.25f, 1e-4f) << "0.25 above the globe";
    }
    drawer.ClearRanges();
    EXPECT_TRUE(drawer.InUse().empty());
    // Three circles need the two returned lines and the third one, which was not used before.
    drawer.DrawRanges(glm::vec3(5.0f, 0.0f, 0.0f), {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(made, 3) << "the two lines came back and are used again";
    // DrawRange adds to the circles already shown and does not clear them, so four lines are out
    // at once.
    drawer.DrawRange(glm::vec3(5.0f, 0.0f, 0.0f), 0.4f);
    EXPECT_EQ(made, 4) << "a fourth circle at once makes a new line";
}

TEST(RocketRangeDrawer, NoRocketsDrawsNothingButStillShadesTheRangeAndHidingKeepsTheValues) {
    Stage stage;
    int made = 0;
    auto circles = std::make_shared<CircleRangeDrawer>(5.0f, Lines(stage, &made));
    RocketRangeDrawer drawer(circles, nullptr);
    // Shader globals are shared by the whole process, so the test resets them at both ends to keep
    // values from leaking between tests.
    Engine::ShaderGlobals::Reset();
    drawer.DrawRanges(glm::vec3(0.0f, 5.0f, 0.0f), {}, nullptr);
    EXPECT_TRUE(circles->InUse().empty());
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetFloat(Engine::ShaderProperty::ToId("_RocketRange")), 1.0f);
    // The shader gets the direction, not the position: (0, 5, 0) is normalised to (0, 1, 0), with
    // w at 0.
    EXPECT_EQ(Engine::ShaderGlobals::GetVector(Engine::ShaderProperty::ToId("_RocketPos")),
              glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Engine::ShaderGlobals::IsKeywordEnabled("ROCKET_RANGE"));
    drawer.HideRanges();
    EXPECT_FALSE(Engine::ShaderGlobals::IsKeywordEnabled("ROCKET_RANGE"));
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetFloat(Engine::ShaderProperty::ToId("_RocketRange")), 1.0f);
    Engine::ShaderGlobals::Reset();
}

TEST(AttackIndicator, StandsJustAboveThePointFacingOutAndItsAnimationLastsTheHold) {
    Stage stage;
    auto marker = stage.root->CreateChild("Marker");
    auto ring = marker->CreateChild("Ring");
    auto& indicator = marker->AddComponent<AttackIndicator>(&ring->GetTransform());
    indicator.Init(stage.updates);
    // The marker is lifted by 0.15 along the line from the centre, from 10 to 10.15. The play
    // speed is 1 / 2 seconds = 0.5, so a one-second animation fills the hold.
    indicator.Show(glm::vec3(0.0f, 0.0f, 10.0f), 2.0f);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_NEAR(glm::length(marker->GetTransform().Position()), 10.15f, 1e-5f);
    EXPECT_NEAR(glm::dot(marker->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(indicator.AnimationSpeed(), 0.5f);
    // 119 frames are 1.98 seconds, just short of the hold, and two more make 2.02 and pass it.
    // Checking on either side avoids depending on rounding at exactly 120 frames.
    stage.frames->StepFrames(119, 1.0f / 60.0f);
    EXPECT_TRUE(indicator.IsPlaying());
    stage.frames->StepFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(indicator.IsPlaying()) << "one play lasts the two seconds";
    indicator.Hide();
    EXPECT_FALSE(marker->ActiveSelf());
}

// The out-of-range marker: shown for its time in game time, again from the start when shown
// anew, and a pause holds it.
TEST(TemporaryAttackIndicator, HidesWhenItsGameTimeIsUpAndAShowMeanwhileRestartsTheWait) {
    Stage stage;
    auto seen = std::make_shared<UnseenAttackIndicator>();
    {
        TemporaryAttackIndicator marker(seen, stage.updates);
        marker.Show(glm::vec3(1.0f, 0.0f, 0.0f), 1.0f);
        stage.frames->StepFrames(30, 1.0f / 60.0f);
        // Comes half a second into the first wait. After 50 more frames the first wait would have
        // ended (80 frames are 1.33 seconds), but the second has run for just 0.83.
        marker.Show(glm::vec3(0.0f, 1.0f, 0.0f), 1.0f);
        stage.frames->StepFrames(50, 1.0f / 60.0f);
        EXPECT_TRUE(seen->Shown()) << "the second show waits its own whole second";
        EXPECT_EQ(seen->Position(), glm::vec3(0.0f, 1.0f, 0.0f));
        stage.updates->SetIsPaused(true);
        // Two paused seconds must not count. The 12 frames after the pause bring the second wait
        // to 62 frames, or 1.03 seconds.
        stage.frames->StepFrames(120, 1.0f / 60.0f);
        EXPECT_TRUE(seen->Shown()) << "a pause holds the game time";
        stage.updates->SetIsPaused(false);
        stage.frames->StepFrames(12, 1.0f / 60.0f);
        EXPECT_FALSE(seen->Shown());
        // Leaves a five-second wait open when marker is destroyed. The shared seen outlives it,
        // and the 400 frames below (6.67 seconds) would hide it if the marker's update were still
        // registered.
        marker.Show(glm::vec3(0.0f, 0.0f, 1.0f), 5.0f);
    }
    // Gone while waiting: the loop no longer reaches it.
    stage.frames->StepFrames(400, 1.0f / 60.0f);
    EXPECT_TRUE(seen->Shown());
}

TEST(TrajectoryRenderers, ALineDrawsItsResolutionPlusOnePointsAndTheCollectionReusesItsLines) {
    Stage stage;
    auto path = Easings::Easing::CreateEmpty();
    path.SetupLinear({0, 0, 5}, {5, 0, 0});
    int made = 0;
    auto pool = std::make_shared<Trajectories::TrajectoryRendererCollection::TrajectoryPool>(
        stage.root,
        [&made](Engine::GameObject& under) -> Trajectories::LineTrajectoryRenderer& {
            ++made;
            auto object = under.CreateChild("Path");
            object->AddComponent<Engine::LineRenderer>();
            // A resolution of 4 means four segments, hence 5 points with both ends included.
            return object->AddComponent<Trajectories::LineTrajectoryRenderer>(4);
        },
        5);
    Trajectories::TrajectoryRendererCollection collection(pool);
    for (int i = 0; i < 3; ++i) {
        collection.ShowTrajectory(path);
    }
    std::vector<Engine::LineRenderer*> lines;
    // The pool has made 5 lines, but the search skips inactive objects, so it finds the 3 that are
    // shown.
    stage.root->GetComponentsInChildren<Engine::LineRenderer>(lines);
    ASSERT_EQ(lines.size(), 3u) << "only the shown lines are active";
    EXPECT_EQ(lines.front()->PositionCount(), 5);
    EXPECT_EQ(lines.front()->Positions().front(), glm::vec3(0, 0, 5));
    EXPECT_EQ(lines.front()->Positions().back(), glm::vec3(5, 0, 0));
    collection.HideTrajectories();
    // The 3 shown lines join the 2 that were never used. The next show takes one of them, so made
    // stays at 5.
    EXPECT_EQ(pool->FreeCount(), 5u);
    collection.ShowTrajectory(path);
    EXPECT_EQ(made, 5);

    CapturingLog log;
    auto flat = stage.root->CreateChild("Flat");
    flat->AddComponent<Engine::LineRenderer>();
    // With resolution 0 there is no segment to draw, and the renderer logs this instead of
    // throwing.
    flat->AddComponent<Trajectories::LineTrajectoryRenderer>(0).ShowTrajectory(path);
    EXPECT_TRUE(log.Contains("Trajectory resolution should be > 0 to be rendered"));
}

TEST(WeaponViewRepository, MakesThreeViewsPerTypeAndLevelGrowsOnDemandAndCallsLateSubscribersAtOnce) {
    Stage stage;
    auto plain = std::make_shared<Engine::ObjectTemplate>("View", [](Engine::GameObject&) {});
    // The templates in a list stand for levels 0 and 1, so 2 types with 2 levels give 4 pools.
    WeaponViewRepository views({{WeaponType::Cruise, {plain, plain}}, {WeaponType::ICBM, {plain, plain}}},
                               stage.root);
    try {
        views.Create({WeaponType::Cruise, 0});
        ADD_FAILURE() << "a view before the pools exist";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Rockets view repository is not yet initialized!");
    }
    int early = 0;
    auto waiting = views.Subscribe([&] { ++early; });
    views.Load();
    EXPECT_EQ(early, 1);
    int late = 0;
    auto now = views.Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1) << "called at once once ready";
    EXPECT_EQ(views.PoolCount(), 4u);
    const auto* pool = views.PoolOf({WeaponType::ICBM, 1});
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Made(), 3);
    std::vector<Utilities::MonoDisposablePoolItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&views.Create({WeaponType::ICBM, 1}));
    }
    EXPECT_EQ(pool->Made(), 3);
    // The first three views come from the filled pool and the fourth is made on demand. Disposing
    // an item returns it to its pool, so one is free afterwards.
    items.push_back(&views.Create({WeaponType::ICBM, 1}));
    EXPECT_EQ(pool->Made(), 4) << "the fourth at once makes a new one";
    items.front()->Dispose();
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_THROW(views.Create({WeaponType::IRBM, 0}), std::out_of_range);
}

TEST(PlaneMovement, APlaneFarOffSnapsOntoItsGoalAndOneCloseByStepsTowardItFasterThanItsLeastSpeed) {
    Stage stage;
    auto object = stage.root->CreateChild("Plane");
    auto& plane = object->AddComponent<PlaneMovement>(PlaneMovement::Authored{0.5f, 2.0f, 180.0f, 30.0f});
    auto& t = object->GetTransform();
    // Flying along +X over the globe's top; the goal is TARGET_OFFSET beside the path point.
    const MovementData data{glm::vec3(0.0f, 5.4f, 0.0f),
                            glm::angleAxis(1.5707964f, glm::vec3(0.0f, 1.0f, 0.0f)), 0.5f};
    const glm::vec3 goal(0.0f, 5.4f, -PlaneMovement::TARGET_OFFSET);
    t.SetPosition(data.TargetPosition + glm::vec3(-5.0f, 0.0f, 0.0f));
    plane.MoveTo(t, data, 1.0f / 60.0f);
    EXPECT_LT(glm::distance(t.Position(), goal), 1e-4f) << "5 units off: snapped";

    // Two units straight behind the goal, near enough to steer instead of snapping. With no
    // sideways error, the distance must shrink in every frame and the speed must not fall.
    const glm::vec3 start = goal + glm::vec3(-2.0f, 0.0f, 0.0f);
    t.SetPosition(start);
    t.SetRotation(data.LookRotation);
    float speed = 0.0f;
    for (int i = 0; i < 30; ++i) {
        const float before = glm::distance(t.Position(), goal);
        plane.MoveTo(t, data, 1.0f / 60.0f);
        EXPECT_LT(glm::distance(t.Position(), goal), before) << "steers toward it, frame " << i;
        EXPECT_GE(plane.Speed(), speed) << "and speeds up while it lags";
        speed = plane.Speed();
    }
    EXPECT_GT(plane.Speed(), 0.5f);
}

TEST(OffenderHitPointsView, SmoothingOneJumpsInOneUpdateAndSmoothingZeroNeverMoves) {
    Stage stage;
    // Makes a bar whose target is 0 while it still shows 1, so the first update reveals how far
    // the smoothing carries it. The renderer is returned because the value lands in its property
    // block.
    auto bar = [&](float smoothing) {
        auto object = stage.root->CreateChild("Bar");
        object->AddComponent<Engine::MeshFilter>();
        auto& renderer = object->AddComponent<Engine::MeshRenderer>();
        auto& view = object->AddComponent<OffenderHitPointsView>(
            std::vector<Engine::MeshRenderer*>{&renderer}, smoothing);
        view.Init(stage.updates);
        view.SetNormalizedHitPoints(0.0f);
        return &renderer;
    };
    auto shown = [](const Engine::MeshRenderer* r) {
        // The second argument is what is read while the block holds no value yet; it matches a
        // full bar.
        return r->PropertyBlock().GetFloat(VisualEffects::ShaderIDs::HitPointsNormalized(), 1.0f);
    };
    const auto* quick = bar(1.0f);
    const auto* stuck = bar(0.0f);
    const auto* half = bar(0.5f);
    // An update closes the smoothing's share of the gap: from 1 toward 0, smoothing 1 gives 0,
    // smoothing 0.5 gives 0.5 and smoothing 0 stays at 1.
    stage.frames->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(shown(quick), 0.0f);
    EXPECT_FLOAT_EQ(shown(half), 0.5f) << "half the remaining difference each update";
    stage.frames->StepFrames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(shown(stuck), 1.0f);
}

// Counts how often its condition was met; the place and rotation passed in are ignored.
struct CountingListener final : Rockets::Effects::EffectsListener {
    using EffectsListener::EffectsListener;
    void Trigger(const glm::vec3&, const glm::quat&) override { ++fired; }
    int fired = 0;
};

TEST(EffectsSubPresenter, EachLegOfACompositeFlightFiresItsOwnStartWhenItBecomesActive) {
    using GameActions::GameActionState;
    using GameActions::GameActionType;
    Stage stage;
    GameActionWorld world;
    // The two legs run one after the other: 2 seconds out, then 3 seconds back.
    auto flight = world.factory->Create(std::vector<GameActions::GameActionInitializationData>{
        {3, 2.0f, GameActionType::Attack}, {3, 3.0f, GameActionType::Return}});
    auto object = stage.root->CreateChild("Plane effects");
    auto& outbound = object->AddComponent<CountingListener>(
        CountingListener::EffectCondition{GameActionType::Attack, GameActionState::Started, false, 0.0f});
    auto& homeward = object->AddComponent<CountingListener>(
        CountingListener::EffectCondition{GameActionType::Return, GameActionState::Started, false, 0.0f});
    auto& landed = object->AddComponent<CountingListener>(
        CountingListener::EffectCondition{GameActionType::Return, GameActionState::Completed, false, 0.0f});
    auto& trigger = object->AddComponent<Rockets::Effects::SuperweaponEffectsTrigger>();
    // The trigger needs its listeners before the effects are set up, because the setup itself
    // already fires the start of the first leg.
    trigger.Init(world.callbacks, {&outbound, &homeward, &landed});
    Quor::Reactive::CompositeDisposable subscriptions;
    Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(*object, flight, subscriptions);
    EXPECT_EQ(outbound.fired, 1) << "the outbound leg starts at once";
    EXPECT_EQ(homeward.fired, 0);
    // 150 steps are 2.5 seconds: the outbound leg ended at 2 and the return leg is half a second
    // old.
    for (int i = 0; i < 150; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(homeward.fired, 1) << "the return leg's start fires when it becomes active";
    // 350 steps in total are 5.83 seconds, past the end at 5. The outbound count must still be 1,
    // so later legs do not fire the first start again.
    for (int i = 0; i < 200; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(landed.fired, 1);
    EXPECT_EQ(outbound.fired, 1);
}

}  // namespace
}  // namespace Quorvel::Testing
