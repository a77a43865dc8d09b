/*
 * Checks that the Dravel strike is held back by two independent things, too few ready rockets and
 * a running time cooldown, and that its progress reports whichever applies. DravelWorld joins both
 * superpowers, and the tests change the first condition with Arm and the second by raising the
 * launch notification, then read the ability's state, description and progress. The last two tests
 * build DravelLoadProgress objects directly, to watch the tutorial trigger and a table that
 * requires no rockets.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Ability/DravelLoadProgress.h"
#include "AbilityWorld.h"

namespace {

using namespace Quorvel;
using GameActions::GameActionState;
using Quorvel::Testing::AbilityWorld;
using S = Ability::State::AbilityState;

// The shipped tables: a strike needs 6 ready rockets and cools down for 90 s.
constexpr int kRequired = 6;
constexpr float kDravelCooldown = 90.0f;

struct DravelWorld : AbilityWorld {
    DravelWorld() {
        Join(1);
        Join(2);
    }
    std::shared_ptr<Superpowers::Abilities::IAbility> Dravel(int id) { return AbilitiesOf(id)->Dravel(); }
    // The reference belongs to the ability's cooldown, so fetch it again for each check instead of
    // keeping it.
    GameActions::IGameAction& Progress(int id) { return *Dravel(id)->Cooldown(); }
    // Adds ready Cruise rockets to the superpower's first nation (takes them away when negative).
    void Arm(int id, int rockets, std::size_t nation = 0) {
        // `at` throws when the superpower has no nation at that index, so a wrong index fails
        // loudly.
        NationsOf(*Power(id))
            .at(nation)
            ->Silos()
            ->GetRockets(Rockets::WeaponType::Cruise)
            .ModifyReadyCount(rockets);
    }
};

TEST(DravelAbility, TheStrikeIsReadyWithEnoughRocketsAndNoCooldown) {
    DravelWorld world;
    const auto dravel = world.Dravel(1);
    EXPECT_EQ(dravel->State(), S::Cooldown);
    EXPECT_EQ(dravel->StateMachine()->Description(), "14_DR_lowArsenal");

    world.Arm(1, kRequired - 1);
    // Five of the six rockets give 5/6. The sixth brings the progress to exactly 1 and completes
    // it.
    EXPECT_FLOAT_EQ(world.Progress(1).Progress(), 5.0f / 6.0f);
    EXPECT_EQ(world.Progress(1).State(), GameActionState::Started);
    EXPECT_EQ(dravel->State(), S::Cooldown);

    world.Arm(1, 1);
    EXPECT_EQ(world.Progress(1).Progress(), 1.0f);
    EXPECT_EQ(world.Progress(1).State(), GameActionState::Completed);
    // Duration tells the two causes apart: 0 while only rockets matter, 1 while the time cooldown
    // runs.
    EXPECT_EQ(world.Progress(1).Duration(), 0.0f);
    EXPECT_EQ(dravel->State(), S::Ready);
    EXPECT_EQ(dravel->StateMachine()->Description(), "14_ready");

    world.Arm(1, -1);
    EXPECT_EQ(dravel->State(), S::Cooldown) << "a shrinking arsenal holds the strike back again";
}

TEST(DravelAbility, UsingTheReadyStrikeOpensItsTargeting) {
    DravelWorld world;
    world.Arm(1, kRequired);
    const auto targeting = world.StateOf(Game::State::GameSessionStateType::DravelPending);
    world.Dravel(1)->Use();
    EXPECT_EQ(targeting->entered, 1);
    // Opening the targeting costs nothing; the strike stays ready until it is really launched.
    EXPECT_EQ(world.Dravel(1)->State(), S::Ready);
}

TEST(DravelAbility, AStrikeRestartsItsOwnCooldownOnly) {
    DravelWorld world;
    world.Arm(1, kRequired);
    world.Arm(2, kRequired);
    // Only the notification is raised and no rocket leaves, so superpower 1 still has all six. The
    // progress of 0 below can therefore come only from the time cooldown.
    world.Notifier()->DravelLaunched().Raise(world.Power(1));

    EXPECT_EQ(world.Progress(1).Progress(), 0.0f) << "however many rockets remain";
    EXPECT_EQ(world.Progress(1).Duration(), 1.0f) << "the time cooldown holds the strike back";
    EXPECT_EQ(world.Dravel(1)->State(), S::Cooldown);
    EXPECT_EQ(world.Dravel(1)->StateMachine()->Description(), "14_cooldown");
    EXPECT_EQ(world.Dravel(2)->State(), S::Ready) << "another superpower's strike does not touch this one";

    world.Run(kDravelCooldown / 2.0f);
    EXPECT_NEAR(world.Progress(1).Progress(), 0.5f, 0.01f);
    // Leaves two of six rockets while the time cooldown still runs. The shortage shows only once
    // the cooldown is over: 45 s and 45.5 s make 90.5 s, and the progress falls back to 2/6.
    world.Arm(1, -4);
    world.Run(kDravelCooldown / 2.0f + 0.5f);
    EXPECT_FLOAT_EQ(world.Progress(1).Progress(), 2.0f / 6.0f) << "the cooldown is over, the rockets are not";
    EXPECT_EQ(world.Progress(1).Duration(), 0.0f);
    EXPECT_EQ(world.Dravel(1)->StateMachine()->Description(), "14_DR_lowArsenal");
    world.Arm(1, 4);
    EXPECT_EQ(world.Dravel(1)->State(), S::Ready);
}

TEST(DravelAbility, ANationAddedDuringTheMatchIsCounted) {
    DravelWorld world;
    world.Arm(1, kRequired - 2);
    world.expansion->ConquerImmediate(12, 1);
    ASSERT_EQ(world.NationsOf(*world.Power(1)).size(), 3u);
    // Index 2 is the nation just conquered. Its two rockets and the four of the first nation make
    // the six required.
    world.Arm(1, 2, 2);
    EXPECT_EQ(world.Dravel(1)->State(), S::Ready);
}

TEST(DravelAbility, TheTutorialWaitsForAnUpdateAfterConstruction) {
    DravelWorld world;
    world.Arm(1, kRequired);
    const auto tutorial = world.scene->Resolve<Testing::RecordingTutorial>();
    // Arming can already have triggered steps through the ability's own progress, so the list is
    // emptied before a second progress object is built.
    tutorial->steps.clear();
    const auto progress =
        world.scene->Resolve<Ability::DravelLoadProgress::Factory>()->Create(world.Power(1));
    EXPECT_EQ(progress->State(), GameActionState::Completed);
    EXPECT_TRUE(tutorial->steps.empty()) << "not while it is being built";
    world.Arm(1, 1);
    ASSERT_FALSE(tutorial->steps.empty()) << "at the first update that finds the strike loaded";
    for (const auto step : tutorial->steps) {
        EXPECT_EQ(step, Tutorial::TutorialStepId::Dravel1);
    }

    const auto opponent =
        world.scene->Resolve<Ability::DravelLoadProgress::Factory>()->Create(world.Power(2));
    tutorial->steps.clear();
    world.Arm(2, kRequired);
    EXPECT_TRUE(tutorial->steps.empty()) << "only for the local superpower";
    // These two were created by the test and not by an ability, so the test disposes them while
    // the world still exists.
    progress->Dispose();
    opponent->Dispose();
}

// A table asking for no rockets at all: the rockets never hold the strike back.
TEST(DravelAbility, NoRequiredRocketsMeansTheRocketsAlwaysSuffice) {
    DravelWorld world;
    // A plain ready / required share would divide by zero for 0 and turn negative for -3, so both
    // must give a full progress. The world is shared by the two rounds, so the second starts with
    // one rocket already there.
    for (const int required : {0, -3}) {
        SCOPED_TRACE(required);
        const auto progress = std::make_shared<Ability::DravelLoadProgress>(
            world.Power(2), world.nationStorage, nullptr, required, false);
        EXPECT_EQ(progress->Progress(), 1.0f);
        EXPECT_EQ(progress->State(), GameActionState::Completed);
        world.Arm(2, 1);
        EXPECT_EQ(progress->Progress(), 1.0f);
        progress->Dispose();
    }
}

}  // namespace
