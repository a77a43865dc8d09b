/*
 * Tests how the controller walks the stored actions in each frame: it advances them by elapsed
 * time, speed and duration, fires the callbacks whose threshold is reached and disposes what has
 * ended. Within one update the completed state is announced before the callback at the same
 * progress, and lower thresholds fire before higher ones. The world's factory puts new actions
 * into the storage, and world.Step runs the loop that drives the walk. Callbacks may add or
 * dispose actions while the walk is under way, and the tests fix what that means for the rest.
 * Each test builds its own world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameActionWorld.h"
#include "GameActions/GameActionExtensions.h"
#include "time/Update/IUpdateable.h"

namespace {

using Quorvel::GameActions::GameActionExtensions;
using Quorvel::GameActions::GameActionState;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;
using Quorvel::Testing::GameActionWorld;
using Quorvel::Testing::ProgressText;

TEST(GameActionsController, TenSecondActionCompletesInItsHundredthUpdateStateBeforeCallback) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 10.0f, GameActionType::Attack, false);
    std::vector<std::string> trail;
    int updates = 0;
    // Both handlers capture the counter by reference and so record the update they run in; the
    // counter is raised before each step, which makes the first update number 1.
    auto watch = GameActionExtensions::SubscribeToStateCompleted(
        *action, [&](IGameAction&) { trail.push_back("completed in " + std::to_string(updates)); });
    world.callbacks->AddCallback(*action, 1.0f,
                                 [&] { trail.push_back("callback in " + std::to_string(updates)); });

    // Ends when the only action leaves the storage, expected after 10 s / 0.1 s = 100 updates; the
    // limit of 110 stops a run that never completes.
    while (world.storage->Entities().size() == 1 && updates < 110) {
        ++updates;
        world.Step(0.1f);
    }

    EXPECT_EQ(updates, 100);
    ASSERT_EQ(trail.size(), 2u);
    EXPECT_EQ(trail[0], "completed in " + std::to_string(updates));
    EXPECT_EQ(trail[1], "callback in " + std::to_string(updates));
    EXPECT_GE(action->Progress(), 1.0f);
    EXPECT_TRUE(action->IsDisposing()) << "disposed at the end of the completing update";
}

TEST(GameActionsController, ThresholdsFireInclusiveLowestFirstWithinOneUpdate) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Defend, false);
    auto exact = world.factory->Create(1, 2.0f, GameActionType::Defend, false);
    std::vector<std::string> fired;
    // Registered from high to low, so an ascending result can only come from sorting by threshold.
    // The lambda copies the threshold because the loop variable is gone when it fires.
    for (float threshold : {0.8f, 0.6f, 0.3f, 0.2f}) {
        world.callbacks->AddCallback(*action, threshold,
                                     [&fired, threshold] { fired.push_back(ProgressText(threshold)); });
    }
    // This action lasts 2 s, so a frame of 0.5 s lands exactly on 0.25 and shows that a threshold
    // equal to the progress counts as reached.
    world.callbacks->AddCallback(*exact, 0.25f, [&fired] { fired.push_back("exact"); });
    action->SetProgress(0.2f);
    EXPECT_TRUE(fired.empty()) << "nothing is tested at registration or on a direct set";

    world.Step(0.5f);  // 0.2 -> 0.7, and exactly 0.25 for the other
    EXPECT_EQ(fired, (std::vector<std::string>{"0.20", "0.30", "0.60", "exact"}));
}

TEST(GameActionsController, CallbacksAtOneThresholdFireInTheOrderTheyWereRegistered) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    std::vector<std::string> fired;
    // The name is copied into the stored callback, since the parameter ends with this call while
    // the callback runs later.
    const auto add = [&](float threshold, std::string name) {
        world.callbacks->AddCallback(*action, threshold, [&fired, name] { fired.push_back(name); });
    };
    add(0.5f, "first");
    add(0.25f, "low");
    add(0.5f, "second");
    add(0.75f, "high");
    add(0.5f, "third");
    // Adds another callback at the threshold being served. It has to queue behind those already
    // registered there and still fire in this update.
    world.callbacks->AddCallback(*action, 0.5f, [&] {
        fired.push_back("fourth");
        add(0.5f, "added by the fourth");
    });

    // The progress reaches 0.5, so the callback at 0.75 stays out of the list.
    world.Step(0.5f);
    EXPECT_EQ(fired,
              (std::vector<std::string>{"low", "first", "second", "third", "fourth", "added by the fourth"}));
}

TEST(GameActionsController, CallbackBehindTheProgressFiresAtTheNextUpdateOnly) {
    GameActionWorld world;
    // With 100 s a frame of 0.1 s adds just 0.001, so the callback fires because its 0.2 already
    // lies behind 0.5, not because the frame crossed it.
    auto action = world.factory->Create(1, 100.0f, GameActionType::Research, false);
    action->SetProgress(0.5f);
    int fired = 0;
    world.callbacks->AddCallback(*action, 0.2f, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    world.Step(0.1f);
    EXPECT_EQ(fired, 1);
    world.Step(0.1f);
    EXPECT_EQ(fired, 1) << "one-shot";
}

TEST(GameActionsController, PausedActionStandsStillAndResumesWhereItStood) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Construct, false);
    int early = 0;
    int late = 0;
    world.Step(0.25f);
    // Registered at 0.25 of progress: 0.1 is already behind and 0.5 still ahead when the action is
    // paused.
    world.callbacks->AddCallback(*action, 0.1f, [&] { ++early; });
    world.callbacks->AddCallback(*action, 0.5f, [&] { ++late; });
    action->Pause(true);
    EXPECT_EQ(action->State(), GameActionState::Paused);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(action->Progress(), 0.25f);
    EXPECT_EQ(early, 1) << "a threshold at or below the frozen progress still fires";
    EXPECT_EQ(late, 0);
    EXPECT_EQ(world.storage->Entities().size(), 1u) << "a paused action is not disposed";

    action->Pause(false);
    // Moves from the frozen 0.25 to exactly 0.5, which is enough for the late callback; the 0.5 s
    // spent paused are not made up for.
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(action->Progress(), 0.5f);
    EXPECT_EQ(late, 1);
}

TEST(GameActionsController, InterruptCancelsAndTheNextWalkDisposesWithoutLaterCallbacks) {
    GameActionWorld world;
    auto running = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    auto done = world.factory->Create(1, 0.0f, GameActionType::Attack, false);
    // An action of zero duration would complete in the coming step, so it is paused to get through
    // it and completed by hand afterwards.
    done->Pause(true);
    world.Step(0.5f);
    done->Pause(false);
    done->SetProgress(1.0f);
    ASSERT_EQ(done->State(), GameActionState::Completed);
    done->Interrupt();
    EXPECT_EQ(done->State(), GameActionState::Completed) << "a finished action stays finished";

    int above = 0;
    int below = 0;
    // The action stands at 0.5, so 0.4 is already due and 0.9 is not. The walk that disposes the
    // cancelled action still fires the due one and drops the other.
    world.callbacks->AddCallback(*running, 0.9f, [&] { ++above; });
    world.callbacks->AddCallback(*running, 0.4f, [&] { ++below; });
    running->Interrupt();
    EXPECT_EQ(running->State(), GameActionState::Cancelled);
    EXPECT_FALSE(running->IsDisposing()) << "disposed by the walk, not by the interruption";

    world.Step(0.5f);
    EXPECT_TRUE(running->IsDisposing());
    EXPECT_TRUE(done->IsDisposing());
    EXPECT_FLOAT_EQ(running->Progress(), 0.5f);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
    EXPECT_TRUE(world.storage->Entities().empty());
}

TEST(GameActionsController, SpeedZeroDurationAndTurbo) {
    GameActionWorld world(/*localSuperpower=*/7);
    auto instant = world.factory->Create(1, 0.0f, GameActionType::Stun, false);
    auto held = world.factory->Create(1, 1.0f, GameActionType::Stun, false);
    held->SetSpeedMultiplier(0.0f);
    auto fast = world.factory->Create(1, 4.0f, GameActionType::Stun, false);
    fast->SetSpeedMultiplier(2.0f);
    auto mine = world.factory->Create(7, 1000.0f, GameActionType::Research, false);
    auto theirs = world.factory->Create(8, 1000.0f, GameActionType::Research, false);
    // Turbo acts on the local owner's actions alone. For 0.5 s of 1000 s the expected values are
    // 0.0005 for owner 8 and 0.05 for owner 7, a factor of 100.
    world.controller->SetTurbo(true);

    world.Step(0.0f);  // no time passed: an instant action must not be poisoned by 0/0
    EXPECT_EQ(instant->State(), GameActionState::Started);
    // The fast action gains 0.5 * 2 / 4 = 0.25, while a multiplier of 0 holds its action in place
    // without pausing it.
    world.Step(0.5f);
    EXPECT_EQ(instant->State(), GameActionState::Completed);
    EXPECT_FLOAT_EQ(held->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(fast->Progress(), 0.25f);
    EXPECT_FLOAT_EQ(mine->Progress(), 0.05f);
    EXPECT_FLOAT_EQ(theirs->Progress(), 0.0005f);
}

TEST(GameActionsController, SpeedChangeBetweenEqualFramesHoldsForTheFramesAfter) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 10.0f, GameActionType::Attack, false);
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    EXPECT_FLOAT_EQ(action->Progress(), 0.1f);
    // The frame time stays at 0.1 s across the change, so a step worked out for the old speed must
    // not be reused: five frames now add 5 * 0.1 * 4 / 10 = 0.2 to the 0.1 reached so far.
    action->SetSpeedMultiplier(4.0f);
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_FLOAT_EQ(action->Progress(), 0.3f);
    action->SetSpeedMultiplier(0.0f);
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_FLOAT_EQ(action->Progress(), 0.3f);
}

TEST(GameActionsController, GamePauseStopsTheWalk) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    world.loop->SetIsPaused(true);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(action->Progress(), 0.0f);
    // Interrupting works while the game is paused, but the disposal needs a walk and so waits for
    // the first frame after the pause.
    action->Interrupt();
    world.Step(0.5f);
    EXPECT_FALSE(action->IsDisposing()) << "the disposing walk waits while the game is paused";
    world.loop->SetIsPaused(false);
    world.Step(0.5f);
    EXPECT_TRUE(action->IsDisposing());
}

// The storage holds first, second and third when the walk starts. The callback of first appends
// spawned; the callback of second, at index 1, disposes first, which moves second to 0, third to 1
// and spawned to 2. The walk goes on at index 2, so third misses this frame while spawned gets its
// step of 0.5 / 2 = 0.25.
TEST(GameActionsController, ActionsAddedDuringTheWalkRunInItAndRemovalShiftsTheRest) {
    GameActionWorld world;
    auto first = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    auto second = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    auto third = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    std::shared_ptr<IGameAction> spawned;
    bool nested = false;
    world.callbacks->AddCallback(
        *first, 0.5f, [&] { spawned = world.factory->Create(1, 2.0f, GameActionType::Spawn, false); });
    world.callbacks->AddCallback(*second, 0.5f, [&] {
        first->Dispose();
        world.callbacks->AddCallback(*second, 0.5f, [&] { nested = true; });
    });

    world.Step(0.5f);
    ASSERT_TRUE(spawned);
    EXPECT_FLOAT_EQ(spawned->Progress(), 0.25f) << "advanced in the walk that created it";
    EXPECT_TRUE(nested) << "a callback added by a due callback fires in the same update";
    EXPECT_FLOAT_EQ(third->Progress(), 0.0f) << "the removal shifted it past the walk's index";
    EXPECT_EQ(world.storage->Entities().size(), 3u);
}

TEST(GameActionsController, KeepsStepWithTheStorageThroughRemovalsAdditionsAndOutsideChanges) {
    GameActionWorld world;
    std::vector<std::shared_ptr<IGameAction>> actions;
    for (int i = 0; i < 6; ++i) {
        actions.push_back(world.factory->Create(1, 10.0f, GameActionType::Attack, false));
    }
    // Ten frames of 0.1 s bring all six actions to 0.1 before the storage is changed.
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    // Outside the walk: a run of two in the middle and the last one leave, the memory may
    // serve the next action.
    for (int gone : {1, 2, 5}) {
        actions[static_cast<std::size_t>(gone)]->Dispose();
        // Gives up the test's own reference, so that the action can really be freed and not merely
        // leave the storage.
        actions[static_cast<std::size_t>(gone)].reset();
    }
    auto late = world.factory->Create(1, 1.0f, GameActionType::Defend, false);
    int fired = 0;
    world.callbacks->AddCallback(*late, 0.5f, [&] { ++fired; });
    // The three changes fall between two updates and hit neighbours of the removed entries, so a
    // value kept for the wrong action would show in the checks below.
    actions[3]->SetSpeedMultiplier(2.0f);
    actions[4]->SetProgress(0.5f);
    actions[0]->Pause(true);

    // From 0.1 the action at double speed gains 0.5 * 2 / 10 and reaches 0.2; the one set to 0.5
    // gains 0.05; the new 1 s action reaches 0.5 and with it its callback.
    world.Step(0.5f);
    EXPECT_EQ(world.storage->Entities().size(), 4u);
    EXPECT_FLOAT_EQ(actions[0]->Progress(), 0.1f) << "paused";
    EXPECT_FLOAT_EQ(actions[3]->Progress(), 0.2f) << "at its new speed";
    EXPECT_FLOAT_EQ(actions[4]->Progress(), 0.55f) << "from the value set outside";
    EXPECT_FLOAT_EQ(late->Progress(), 0.5f);
    EXPECT_EQ(fired, 1);

    actions[0]->Pause(false);
    int updates = 0;
    // The action at double speed still lacks 0.8 and gains 0.02 per frame, which takes 40 updates.
    // Over the same 40 the resumed action gains 0.01 each and goes from 0.1 to 0.5.
    while (!actions[3]->IsDisposing() && updates < 50) {
        ++updates;
        world.Step(0.1f);
    }
    EXPECT_EQ(updates, 40);
    EXPECT_FLOAT_EQ(actions[0]->Progress(), 0.5f);
}

TEST(GameActionsController, ActionsOutsideTheStorageNeverAdvanceNorFire) {
    GameActionWorld world;
    // Built directly and not by the factory, so it never enters the storage. A threshold of 0.0
    // would be due at once for a stored action, yet a callback alone does not bring this one into
    // the walk.
    auto outside =
        std::make_shared<Quorvel::GameActions::GameActionModel>(0, 1, 1.0f, GameActionType::Attack);
    int fired = 0;
    world.callbacks->AddCallback(*outside, 0.0f, [&] { ++fired; });
    world.Step(1.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(outside->Progress(), 0.0f);
}

}  // namespace
