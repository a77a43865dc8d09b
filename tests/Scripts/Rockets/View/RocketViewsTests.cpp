/*
 * Plays matches through ShownMatch and checks that rocket views keep step with the offenders they
 * show. A launch creates an offender and takes a view from its weapon type's pool; stepping the
 * match advances the offender's action, and the view follows the path at that progress. When the
 * offender goes, by impact, interception or disposal, the view lingers until its smoke and fallen
 * stages have faded and then returns to the pool. Free counts are therefore read before an event
 * and compared after it. Later tests cover saves, taps, hit-point bars, effect triggers and defend
 * markers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameActions/IActionCallbacksInput.h"
#include "GameActions/IGameAction.h"
#include "GameSceneWorld.h"
#include "Nations/INation.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/View/Weapons/HitPointsViews.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/RocketViewsInstaller.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Serialization/SerializationRequest.h"
#include "ShownMatch.h"
#include "Superpowers/ISuperpower.h"
#include "VisualEffects/VFX/VFXRepository.h"
#include "engine/Render/Physics.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Testing {
namespace {

using Rockets::View::RocketContent;

TEST(RocketViews, AViewFollowsItsOffendersPathAndGoesBackToItsPoolWhenItLandsOnceItsSmokeIsGone) {
    ShownMatch match(NewMatchDescription(1, 1));
    ASSERT_TRUE(match.world.scene->Resolve<Rockets::View::WeaponViewRepository>()->IsReady());
    // Counts are compared with a starting value, not a fixed number, so the test does not depend
    // on the size of the pools.
    const std::size_t freeBefore = match.Pool(WeaponType::ICBM).FreeCount();
    const std::size_t launchesBefore = match.FreeEffects(RocketContent::Launch);
    const auto rocket = match.Launch(WeaponType::ICBM);
    RocketView* view = match.ViewOf(rocket->Id());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(match.Pool(WeaponType::ICBM).FreeCount(), freeBefore - 1);
    EXPECT_EQ(match.FreeEffects(RocketContent::Launch), launchesBefore - 1) << "a launch effect at the silo";

    const auto flight = rocket->Action();
    // The condition is a threshold, as a step may carry the progress past 0.5; the path is then
    // sampled at the progress actually reached.
    match.StepUntil([&] { return flight->Progress() >= 0.5f; });
    match.world.Step();  // the body moves on the game-time update after the progress
    const glm::vec3 onPath = rocket->Trajectory().Sample(flight->Progress());
    EXPECT_LT(glm::distance(view->GetGameObject().GetTransform().Position(), onPath), 0.05f)
        << "the view is where the path is at the flight's progress";

    // Taken in mid-flight, so that effects used up earlier do not blur the difference made by the
    // landing.
    const std::size_t blastsBefore = match.FreeEffects(RocketContent::LargeExplosion);
    match.StepUntil([&] { return match.Offenders()->Entities().empty(); });
    EXPECT_EQ(match.FreeEffects(RocketContent::LargeExplosion), blastsBefore - 1)
        << "an explosion where it landed";
    EXPECT_TRUE(view->IsWaitingForZombies()) << "its smoke and trail linger after the rocket is gone";
    // The offender is gone but the view is still out: giving it back now would cut off the smoke
    // or hand the view to a new launch.
    EXPECT_EQ(match.Pool(WeaponType::ICBM).FreeCount(), freeBefore - 1);
    match.StepUntil([&] { return !view->IsWaitingForZombies(); });
    EXPECT_EQ(match.Pool(WeaponType::ICBM).FreeCount(), freeBefore);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// One way for a flight to end early: the call that ends it and the effect whose pool should lose
// an entry.
struct EndCase {
    const char* name;
    std::function<void(GameActions::IGameAction&)> end;
    const char* effect;  // posted by the end, or null
};

TEST(RocketViews, AnOffenderEndedByInterceptionOrDisposalGivesItsViewBackAsWell) {
    // Interrupt models an interception and shows its effect; Dispose just drops the flight, so no
    // effect is looked for.
    const std::vector<EndCase> cases{
        {"intercepted", [](GameActions::IGameAction& a) { a.Interrupt(); }, RocketContent::Interception},
        {"disposed", [](GameActions::IGameAction& a) { a.Dispose(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh match per case keeps the pool counts of one ending out of the next.
        ShownMatch match(NewMatchDescription(1, 1));
        const std::size_t freeBefore = match.Pool(WeaponType::Cruise).FreeCount();
        // Without an effect there is no pool to ask, so the count is neither read here nor
        // compared below.
        const std::size_t effectsBefore = c.effect ? match.FreeEffects(c.effect) : 0;
        const auto rocket = match.Launch(WeaponType::Cruise);
        RocketView* view = match.ViewOf(rocket->Id());
        ASSERT_NE(view, nullptr);
        const auto flight = rocket->Action();
        // Ends the flight well before its goal, so the rocket cannot have landed by itself.
        match.StepUntil([&] { return flight->Progress() >= 0.3f; });
        c.end(*flight);
        match.StepUntil([&] { return match.Offenders()->Entities().empty(); });
        if (c.effect) {
            EXPECT_EQ(match.FreeEffects(c.effect), effectsBefore - 1);
        }
        match.StepUntil([&] { return !view->IsWaitingForZombies(); });
        EXPECT_EQ(match.Pool(WeaponType::Cruise).FreeCount(), freeBefore);
        // The id must no longer lead to a view, since the pooled view can be handed to another
        // rocket.
        EXPECT_EQ(match.ViewOf(rocket->Id()), nullptr);
    }
}

TEST(RocketViews, TheStagesFallInOrderAndAnInterceptedRocketKeepsTheOnesItDidNotReach) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto rocket = match.Launch(WeaponType::ICBM);
    RocketView* view = match.ViewOf(rocket->Id());
    ASSERT_NE(view, nullptr);
    auto* weapon = view->GetGameObject().FindChild("Weapon");
    ASSERT_NE(weapon, nullptr);
    // A falling stage is taken out from under the weapon, so finding it among the children tells
    // whether it is still attached.
    auto attached = [&](const char* stage) { return weapon->FindChild(stage) != nullptr; };
    ASSERT_TRUE(attached("Stage 1") && attached("Stage 2"));
    const auto flight = rocket->Action();
    // At a quarter of the flight Stage 2 has gone and Stage 1 has not. The interruption has to
    // come between the two falls for both outcomes to be seen.
    match.StepUntil([&] { return flight->Progress() >= 0.25f; });
    EXPECT_FALSE(attached("Stage 2")) << "the lowest stage falls first";
    EXPECT_TRUE(attached("Stage 1"));
    flight->Interrupt();
    match.StepUntil([&] { return match.Offenders()->Entities().empty(); });
    EXPECT_TRUE(view->IsWaitingForZombies()) << "the fallen stage is still fading";
    match.StepUntil([&] { return !view->IsWaitingForZombies(); });
    // Both stages must be in place once the view is free, or the next launch from the pool would
    // show an incomplete rocket.
    EXPECT_TRUE(attached("Stage 1")) << "a stage the flight never reached goes back attached";
    EXPECT_TRUE(attached("Stage 2")) << "the fallen stage is put back once it has faded";
}

TEST(RocketViews, AnIRBMsChildrenGetViewsAtTheSplitAndTheIRBMsViewGoes) {
    ShownMatch match(NewMatchDescription(1, 1));
    match.Power(0)->SetIRBMLevel(2);
    const auto irbm = match.Launch(WeaponType::IRBM);
    ASSERT_NE(match.ViewOf(irbm->Id()), nullptr);
    const auto flight = irbm->Action();
    // The IRBM is the sole offender until it splits, so a second entity marks the split.
    match.StepUntil([&] { return match.Offenders()->Entities().size() > 1; });
    std::vector<int> children;
    for (const auto& offender : match.Offenders()->Entities()) {
        // The list may still hold the parent in this step, so the children are picked by type and
        // not by position.
        if (offender->OffenderData().Type() == WeaponType::IRBM_CHILD) {
            children.push_back(offender->Id());
            EXPECT_NE(match.ViewOf(offender->Id()), nullptr);
        }
    }
    EXPECT_EQ(children.size(), 3u);
    // The parent's view need not go in the same step as the split, so its return is waited for.
    match.StepUntil([&] { return match.ViewOf(irbm->Id()) == nullptr; });
    EXPECT_EQ(match.ViewOf(irbm->Id()), nullptr) << "the split IRBM's view goes back to its pool";
}

TEST(RocketViews, AFlightContinuedFromASaveGetsItsViewMidWayWithoutALaunchEffect) {
    // The save text and the progress are carried out of the block below. The first match is
    // destroyed before the second is built, so the second can draw on the save alone.
    std::string saved;
    float savedProgress = 0.0f;
    {
        ShownMatch match(NewMatchDescription(1, 1));
        const auto rocket = match.Launch(WeaponType::ICBM);
        match.StepUntil([&] { return rocket->Action()->Progress() >= 0.4f; });
        savedProgress = rocket->Action()->Progress();
        // Notify asks for a save, which the storage can hand out right after. value_or turns a
        // missing save into an empty string, which the assertion below catches.
        match.world.root->Resolve<Serialization::SerializationRequest>()->Notify();
        saved = match.world.gameSave->Read().Base64GameData.value_or("");
    }
    ASSERT_FALSE(saved.empty());
    // The saved text in the description makes this match resume the old one instead of starting
    // anew.
    ShownMatch continued(std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::vector<Game::Session::RemotePlayerSetup>{}, saved, std::vector<int>{},
        std::vector<WeaponType>{}, glm::vec3(0.0f)));
    const auto offenders = continued.Offenders()->Entities();
    ASSERT_EQ(offenders.size(), 1u);
    const auto rocket = offenders.front();
    RocketView* view = continued.ViewOf(rocket->Id());
    ASSERT_NE(view, nullptr);
    // A full launch pool shows that no launch effect was taken while restoring. The initial count
    // serves as the reference because there was no earlier moment to measure in this match.
    EXPECT_EQ(continued.FreeEffects(RocketContent::Launch),
              continued.world.scene->Resolve<VisualEffects::VFXRepository>()->Entries().front().InitialCount)
        << "a restored flight does not start again";
    continued.world.Step();
    EXPECT_LT(glm::distance(view->GetGameObject().GetTransform().Position(),
                            rocket->Trajectory().Sample(rocket->Action()->Progress())),
              0.05f);
    // The flight resumes at the saved progress and must not restart from 0.
    EXPECT_GE(rocket->Action()->Progress(), savedProgress);
    // A restored flight has to run to its end and release its view like a launched one.
    continued.StepUntil([&] { return continued.Offenders()->Entities().empty(); });
    continued.StepUntil([&] { return !view->IsWaitingForZombies(); });
    EXPECT_EQ(continued.ViewOf(rocket->Id()), nullptr);
}

TEST(RocketViews, ATapFindsARocketInFlightButNotOneThatIsGone) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto rocket = match.Launch(WeaponType::ICBM);
    RocketView* view = match.ViewOf(rocket->Id());
    ASSERT_NE(view, nullptr);
    match.StepUntil([&] { return rocket->Action()->Progress() >= 0.5f; });
    // The extra step lets the body catch up with the progress before its position is read for the
    // ray.
    match.world.Step();
    const glm::vec3 at = view->GetGameObject().GetTransform().Position();
    // From above the rocket, straight down at it, as a camera over it sees it.
    const Engine::Ray ray{at * 3.0f, -glm::normalize(at)};
    // The mask has the single bit of the tap layer, so colliders on other layers cannot block the
    // ray.
    const auto hit = Engine::Physics::Raycast(ray, Engine::Physics::Infinity, 1 << TapLayer);
    ASSERT_TRUE(hit && hit->HitCollider);
    const auto* tapped = hit->HitCollider->GetGameObject().GetComponent<Rockets::View::IRocketView>();
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->ModelId(), rocket->Id());
    rocket->Action()->Dispose();
    match.world.Step();
    // Without this check the second ray could miss simply because the view had already gone back
    // to its pool.
    ASSERT_TRUE(view->IsWaitingForZombies());
    const auto after = Engine::Physics::Raycast(ray, Engine::Physics::Infinity, 1 << TapLayer);
    // The ray may still hit something else on that layer; just a hit on a rocket view is a
    // failure.
    EXPECT_FALSE(after && after->HitCollider &&
                 after->HitCollider->GetGameObject().GetComponent<Rockets::View::IRocketView>())
        << "a view that lingers for its smoke is not tapped";
}

TEST(RocketViews, ASuperweaponsHitPointBarFollowsItsHitPoints) {
    ShownMatch match(NewMatchDescription(1, 1));
    // As its controller launches it: no silo is spent.
    const auto tables = match.world.scene->Resolve<Rockets::IOffendersRepository>();
    // Goes straight through the launcher, from the capital of power 0 to that of power 1, with the
    // Tsar's table data.
    const auto tsar = match.world.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->LaunchAttack(
        match.Power(0)->Capital()->Country()->Position(), match.Power(1)->Capital()->Country()->Position(),
        match.Power(0)->StaticData()->SuperpowerId(), tables->GetOffenderData(WeaponType::Tsar), 0);
    ASSERT_TRUE(tsar);
    RocketView* view = match.ViewOf(tsar->Id());
    ASSERT_NE(view, nullptr);
    auto* bar = view->GetGameObject().GetComponent<Rockets::View::OffenderHitPointsView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Current(), 1.0f);
    // The bar shows hit points as a share of the table value, so half of them sets its goal to
    // 0.5.
    tsar->SetHitPoints(tsar->OffenderData().HitPoints() * 0.5f);
    // The bar nears its goal gradually and may never equal it exactly, so the wait ends within
    // 0.001 of it.
    match.StepUntil([&] { return std::abs(bar->Current() - 0.5f) < 1e-3f; }, 600);
    EXPECT_NEAR(bar->Current(), 0.5f, 1e-3f);
    EXPECT_EQ(match.ViewOf(match.Launch(WeaponType::ICBM)->Id())
                  ->GetGameObject()
                  .GetComponent<Rockets::View::OffenderHitPointsView>(),
              nullptr)
        << "a plain rocket has no bar";
}

// Records where and how often it fired.
struct RecordingListener final : Rockets::Effects::EffectsListener {
    using EffectsListener::EffectsListener;
    void Trigger(const glm::vec3& position, const glm::quat&) override { fired.push_back(position); }
    std::vector<glm::vec3> fired;
};

TEST(EffectsTrigger, ListenersFireAtTheirStateOrProgressPlacedOnThePathNotOnTheBody) {
    using GameActions::GameActionState;
    using GameActions::GameActionType;
    ShownMatch match(NewMatchDescription(1, 1));
    const auto rocket = match.Launch(WeaponType::ICBM);
    auto object = match.root->CreateChild("Effects");
    // With the flag true the listener goes by progress, here 0.5; with it false, as below, it goes
    // by the action's state.
    auto& atHalf = object->AddComponent<RecordingListener>(
        RecordingListener::EffectCondition{GameActionType::Attack, GameActionState::Started, true, 0.5f});
    // Two flags: found under each.
    auto& impact = object->AddComponent<RecordingListener>(RecordingListener::EffectCondition{
        static_cast<GameActionType>(static_cast<int>(GameActionType::Attack) |
                                    static_cast<int>(GameActionType::Defend)),
        GameActionState::Completed, false, 0.0f});
    auto& trigger = object->AddComponent<Rockets::Effects::OffenderEffectsTrigger>();
    trigger.Init(match.world.scene->Resolve<GameActions::IActionCallbacksInput>(), {&atHalf, &impact});
    Quor::Reactive::CompositeDisposable subscriptions;
    // The path is handed over as a function. The lambda holds rocket by value, which keeps the
    // offender, and so the pointer it returns, valid after the match has dropped the rocket.
    Rockets::Effects::EffectsHelper::SetupOffenderEffects(
        *object, rocket->Action(), [rocket]() -> const Easings::Easing* { return &rocket->Trajectory(); },
        subscriptions);
    const auto path = rocket->Trajectory();
    match.StepUntil([&] { return rocket->Action()->Progress() >= 0.5f; });
    ASSERT_EQ(atHalf.fired.size(), 1u);
    // The step that crosses 0.5 can overshoot it, yet the effect is placed at 0.5 on the path and
    // not at the progress reached.
    EXPECT_LT(glm::distance(atHalf.fired.front(), path.Sample(0.5f)), 1e-4f);
    EXPECT_TRUE(impact.fired.empty());
    match.StepUntil([&] { return match.Offenders()->Entities().empty(); });
    ASSERT_EQ(impact.fired.size(), 1u) << "once, at the impact";
    EXPECT_LT(glm::distance(impact.fired.front(), path.Sample(1.0f)), 1e-4f);
    // Progress stays above 0.5 for the rest of the flight, so the listener must fire when the mark
    // is crossed and not on every later step.
    EXPECT_EQ(atHalf.fired.size(), 1u);
}

TEST(DefendMarkers, ARocketThePlayerCanShootDownShowsItsMarkerUntilItLeavesTheTargets) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto rocket = match.Launch(WeaponType::ICBM);
    RocketView* view = match.ViewOf(rocket->Id());
    ASSERT_NE(view, nullptr);
    match.world.Step();
    // A launched rocket is no target by itself; the marker depends on the list, not on the flight.
    EXPECT_FALSE(view->IsDefendMarkerShown());
    // Bound by reference to the session's own list, because the view reacts to changes in that
    // object; changing a copy would not reach it.
    auto& targets =
        match.world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->PossibleDefendTargets();
    targets.Add(rocket);
    // The marker follows the list at once, without a step in between.
    EXPECT_TRUE(view->IsDefendMarkerShown());
    targets.Remove(rocket);
    EXPECT_FALSE(view->IsDefendMarkerShown());
    targets.Add(rocket);
    // Clear empties the list without a Remove for this rocket, so the view has to react to it as a
    // separate kind of change.
    targets.Clear();
    EXPECT_FALSE(view->IsDefendMarkerShown()) << "a reset hides every marker";
}

}  // namespace
}  // namespace Quorvel::Testing
