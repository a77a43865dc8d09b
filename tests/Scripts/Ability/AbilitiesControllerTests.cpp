/*
 * Checks the ability slots of whole superpowers in a test world: who may act through them, when
 * their commands are available, what reaches the window and the shortcuts, and what survives a
 * save. Most tests join superpowers, drive the slots with Use, Fire or Strike, let match time pass
 * and compare states. The save tests close the first world, load its string into a fresh one and
 * compare again. Superpower 1 is the local one throughout, and a Dravel strike needs its silos
 * armed first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "AbilityWorld.h"
#include "CapturingLog.h"
#include "GameActions/EmptyExecuteGlobeActionCommandDecorator.h"

namespace {

using namespace Quorvel;
using Game::State::GameSessionStateType;
using Quorvel::Testing::AbilityWorld;
using S = Ability::State::AbilityState;

using AbilityStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::Abilities::IAbility>;
using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;

// A point of the globe 10 degrees from `from`, within a Cruise rocket's reach.
glm::vec3 Beside(const glm::vec3& from) {
    // The cross product is perpendicular to `from`, so the turn moves the point by the full 10
    // degrees. It needs a `from` off the y axis, where the product would be zero and could not be
    // normalized.
    const glm::vec3 axis = glm::normalize(glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f)));
    return glm::angleAxis(glm::radians(10.0f), axis) * from;
}

// Changes the Cruise count in the silos of the first nation only, so the superpower must already
// have a nation.
void Arm(AbilityWorld& world, int id, int rockets) {
    world.NationsOf(*world.Power(id))
        .front()
        ->Silos()
        ->GetRockets(Rockets::WeaponType::Cruise)
        .ModifyReadyCount(rockets);
}

TEST(AbilitiesController, EverySuperpowerGetsFourSlotsAndOnlyTheLocalOneActsThroughThem) {
    AbilityWorld world;
    world.Join(1);
    world.Join(2);
    for (const int id : {1, 2}) {
        const auto abilities = world.AbilitiesOf(id);
        ASSERT_TRUE(abilities->IsInitialized());
        for (const auto& slot :
             {abilities->Dravel(), abilities->Scan(), abilities->Superweapon1(), abilities->Superweapon2()}) {
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->Owner(), id);
            EXPECT_TRUE(slot->StateMachine());
            // The cast tells a wrapped command from a plain one. Only superpower 2, which is not
            // local, is expected to have the wrapper that swallows execution.
            const bool wrapped = dynamic_cast<GameActions::EmptyExecuteGlobeActionCommandDecorator*>(
                                     slot->AbilityCommand().get()) != nullptr;
            EXPECT_EQ(wrapped, id == 2);
        }
        // Both sides get rockets, so when superpower 2's Use does nothing, empty silos are not the
        // reason.
        Arm(world, id, 6);
    }
    const auto targeting = world.StateOf(GameSessionStateType::DravelPending);
    EXPECT_TRUE(world.AbilitiesOf(2)->Dravel()->AbilityCommand()->IsAvailable())
        << "availability is forwarded";
    // The remote Use comes first on the shared counter: it must leave 0, and the local one must
    // then raise it to 1.
    world.AbilitiesOf(2)->Dravel()->Use();
    EXPECT_EQ(targeting->entered, 0);
    world.AbilitiesOf(1)->Dravel()->Use();
    EXPECT_EQ(targeting->entered, 1);
}

TEST(SuperweaponAbility, TheSlotCommandNeedsTheResearchAndALivingCapital) {
    AbilityWorld world;
    world.Join(1);
    // The command is fetched once and kept, so each later answer has to come from the current
    // effects and capital, not from values read at creation.
    const auto command = world.AbilitiesOf(1)->Superweapon1()->AbilityCommand();
    EXPECT_FALSE(command->IsAvailable());
    world.Power(1)->Effects().Set("Superweapon_1", true);
    EXPECT_TRUE(command->IsAvailable());
    const auto capital = world.Power(1)->Capital();
    world.Power(1)->SetCapital(nullptr);
    EXPECT_FALSE(command->IsAvailable());
    world.Power(1)->SetCapital(capital);
    EXPECT_TRUE(command->IsAvailable());
    // One more than the remaining hit points, so the blow exceeds whatever health the country has.
    capital->Country()->DealDamage(capital->Country()->HitPoints() + 1.0f);
    world.Power(1)->SetCapital(world.NationsOf(*world.Power(1)).front());
    EXPECT_TRUE(command->IsAvailable()) << "a new living capital";
}

TEST(SuperpowerAbilitiesPresenter, TheLocalAbilitiesGoToTheWindowAndTheGameShortcuts) {
    AbilityWorld world;
    // The local superpower joins second, so a presenter that simply took the first arrival would
    // fail here.
    world.Join(2);
    world.Join(1);
    const auto view = world.scene->Resolve<Testing::RecordingView>();
    const auto hotkeys = world.scene->Resolve<Testing::RecordingHotkeys>();
    const auto abilities = world.AbilitiesOf(1);
    EXPECT_EQ(view->set, (std::vector{abilities->Dravel(), abilities->Scan(), abilities->Superweapon1(),
                                      abilities->Superweapon2()}))
        << "only the local superpower's";
    // The match registers shortcuts of its own (the pause); these are the abilities'.
    const std::vector<Hotkeys::HotkeyAction> actions{
        Hotkeys::HotkeyAction::Dravel, Hotkeys::HotkeyAction::Scan, Hotkeys::HotkeyAction::FirstSuperweapon,
        Hotkeys::HotkeyAction::SecondSuperweapon};
    // Works on a copy and drops the foreign entries. The remaining ones keep their registration
    // order, which lets the loop below compare them with `actions` by index.
    auto shortcuts = hotkeys->entries;
    std::erase_if(shortcuts, [&](const auto& entry) {
        return std::find(actions.begin(), actions.end(), entry.action) == actions.end();
    });
    // Fatal on purpose of indexing: the loop and `shortcuts[0]` below would read past the end of a
    // shorter list.
    ASSERT_EQ(shortcuts.size(), 4u);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(shortcuts[i].action, actions[i]);
        EXPECT_EQ(shortcuts[i].group, Hotkeys::HotkeyGroup::Game);
    }

    const auto targeting = world.StateOf(GameSessionStateType::DravelPending);
    // The same shortcut is tried before and after arming, which shows that readiness is judged
    // when it is executed, not when it is registered.
    shortcuts[0].command->Execute();
    EXPECT_EQ(targeting->entered, 0) << "the strike is not ready";
    Arm(world, 1, 6);
    shortcuts[0].command->Execute();
    EXPECT_EQ(targeting->entered, 1);
}

TEST(AbilitiesController, SavedAbilitiesDoNotMultiplyOverSaveAndContinue) {
    std::string saved;
    std::size_t count = 0;
    {
        AbilityWorld world;
        world.Join(1);
        world.Join(2);
        count = world.scene->Resolve<AbilityStorage>()->Entities().size();
        saved = world.Save();
    }
    // Each cycle loads what the previous one saved, so a duplicate added by loading or saving
    // would show up in the count.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        AbilityWorld world(false);
        // No one joins the new world; its superpowers and their slots have to come out of the
        // save.
        world.Load(saved);
        EXPECT_EQ(world.scene->Resolve<AbilityStorage>()->Entities().size(), count);
        EXPECT_TRUE(world.AbilitiesOf(1)->Dravel());
        saved = world.Save();
    }
}

// Once the strike's time cooldown has run out and gone, the slot saves no cooldown: a continued
// match saves the bytes it was loaded from.
TEST(AbilitiesController, AStrikeCooldownThatRanOutIsSavedAsNone) {
    std::string saved;
    {
        AbilityWorld world;
        world.Join(1);
        world.Join(2);
        const auto dravel = world.AbilitiesOf(1)->Dravel();
        Arm(world, 1, 6);
        ASSERT_EQ(world.Strike(1, Beside(world.NationsOf(*world.Power(1)).front()->Country()->Position())),
                  6u);
        // The strike used up the rockets. With the silos refilled, only the cooldown can keep the
        // slot from being ready.
        Arm(world, 1, 6);
        ASSERT_EQ(dravel->State(), S::Cooldown);
        // Longer than the strike's 90-second cooldown, which the scenario below uses as its
        // divisor.
        world.Run(120.0f);
        ASSERT_EQ(dravel->State(), S::Ready);
        saved = world.Save();
    }
    AbilityWorld world(false);
    world.Load(saved);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole saves.
    EXPECT_TRUE(world.Save() == saved) << "save, continue and save again differ";
}

// A match is played, saved and continued twice: the scan and the superweapon slots come back
// as they were saved, a new Dravel slot takes over the cooldown of the salvo still in the air
// before the window gets it, and the saved abilities do not multiply.
TEST(AbilitiesScenario, EverySlotResumesWhereItWasOverTwoSaveAndContinueCycles) {
    std::string saved;
    std::vector<int> savedIds;
    {
        AbilityWorld world;
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        world.Join(1);
        world.Join(2);
        const auto abilities = world.AbilitiesOf(1);

        // Research the first slot, build it, fire it, and build it again.
        world.Research(1, "SUPERWEAPON_1");
        // At most 2400 steps of 0.25 seconds, ten minutes of match time; research that never ends
        // fails the next assertion instead of hanging the test.
        for (int i = 0; i < 2400 && abilities->Superweapon1()->State() == S::Researching; ++i) {
            world.Step(0.25f);
        }
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Researched);
        world.MakeReady(abilities->Superweapon1(), 1, "Superweapon_1");
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Ready);
        // Use on a ready weapon only begins targeting; Fire launches it and sends the slot back to
        // Researched. The following Use starts construction again, so the save catches the slot in
        // Building.
        abilities->Superweapon1()->Use();
        ASSERT_TRUE(world.Fire(1, Rockets::WeaponType::Tsar));
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Researched);
        abilities->Superweapon1()->Use();
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Building);

        // A Dravel strike while the nations are idle.
        Arm(world, 1, 6);
        ASSERT_EQ(abilities->Dravel()->State(), S::Ready);
        ASSERT_EQ(world.Strike(1, Beside(world.NationsOf(*world.Power(1)).front()->Country()->Position())),
                  6u);
        ASSERT_EQ(world.ReadyRockets(1), 0) << "the whole salvo left";
        ASSERT_EQ(abilities->Dravel()->State(), S::Cooldown);
        Arm(world, 1, 6);  // the silos refill: only the strike's cooldown holds it back

        // The second slot's research is under way, and a scan.
        world.Research(1, "SUPERWEAPON_2");
        ASSERT_EQ(abilities->Superweapon2()->State(), S::Researching);
        world.Power(1)->Effects().Set("TacticalHighlight", true);
        abilities->Scan()->Use();
        ASSERT_EQ(abilities->Scan()->State(), S::Cooldown);
        // Four seconds leave all six rockets in flight and put the strike's cooldown at 4 / 90,
        // about 0.044, which the reloaded window is checked against.
        world.Run(4.0f);
        ASSERT_EQ(world.scene->Resolve<OffenderStorage>()->Entities().size(), 6u)
            << "the salvo is in the air";
        saved = world.Save();
        // The ids are kept in storage order, so the later comparison also notices a reordering.
        for (const auto& ability : world.scene->Resolve<AbilityStorage>()->Entities()) {
            savedIds.push_back(ability->Id());
        }
    }

    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        AbilityWorld world(false);
        world.Load(saved);
        const auto abilities = world.AbilitiesOf(1);
        std::vector<int> ids;
        for (const auto& ability : world.scene->Resolve<AbilityStorage>()->Entities()) {
            ids.push_back(ability->Id());
        }
        EXPECT_EQ(ids, savedIds) << "the same saved abilities, no more";
        // Saved again before any time runs, since a single step would move the cooldowns and
        // change the bytes.
        EXPECT_TRUE(world.Save() == saved) << "a continued match saves the bytes it was loaded from";

        EXPECT_EQ(abilities->Superweapon1()->State(), S::Building);
        EXPECT_EQ(abilities->Superweapon2()->State(), S::Researching);
        EXPECT_EQ(abilities->Scan()->State(), S::Cooldown);
        EXPECT_EQ(abilities->Dravel()->State(), S::Cooldown);
        // The tolerance of 0.01 is well below 0.044, so a window shown with a cooldown still at 0
        // fails.
        EXPECT_NEAR(world.scene->Resolve<Testing::RecordingView>()->dravelTimeCooldownAtShow, 4.0f / 90.0f,
                    0.01f)
            << "the running strike cooldown reached the new slot before the window got it";
        EXPECT_EQ(abilities->Dravel()->StateMachine()->Description(), "14_cooldown");

        // Time runs only in the last cycle. Doing it in the first would save finished slots, and
        // the second could no longer expect Building, Researching and Cooldown.
        if (cycle == 1) {
            world.Run(Testing::kBuildTime);
            EXPECT_EQ(abilities->Superweapon1()->State(), S::Ready);
            EXPECT_TRUE(world.scene->Resolve<OffenderStorage>()->Entities().empty()) << "the salvo landed";
            world.Run(60.0f);
            EXPECT_EQ(abilities->Scan()->State(), S::Ready);
            // With the 4 seconds before the save, at least 60 and 30 more have now passed, which
            // exceeds the strike's 90.
            world.Run(30.0f);
            EXPECT_EQ(abilities->Dravel()->State(), S::Ready);
            for (int i = 0; i < 2400 && abilities->Superweapon2()->State() == S::Researching; ++i) {
                world.Step(0.25f);
            }
            EXPECT_EQ(abilities->Superweapon2()->State(), S::Researched);
        }
        saved = world.Save();
    }
}

}  // namespace

namespace {

// A continued match with the aircraft in flight: the slot follows the restored flight.
TEST(AirplaneStateMachine, AContinuedMatchKeepsTheSlotOfTheAircraftInTheAir) {
    std::string saved;
    {
        AbilityWorld world;
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        // The aircraft stands first in the list and so belongs to the first superweapon slot.
        world.Join(1, {Rockets::WeaponType::StealthBomber, Rockets::WeaponType::Tsar});
        const auto slot = world.AbilitiesOf(1)->Superweapon1();
        world.MakeReady(slot, 1, "Superweapon_1");
        slot->Use();
        ASSERT_TRUE(world.Fire(1, Rockets::WeaponType::StealthBomber));
        ASSERT_EQ(slot->State(), S::Active);
        // One second puts the save well inside the flight, so the slot is stored as Active.
        world.Run(1.0f);
        saved = world.Save();
    }
    AbilityWorld world(false);
    // Installed before Load, because a warning about a flight that cannot be found would be raised
    // while the match is restored.
    Testing::CapturingLog log;
    world.Load(saved);
    const auto slot = world.AbilitiesOf(1)->Superweapon1();
    EXPECT_EQ(slot->State(), S::Active);
    EXPECT_TRUE(log.Messages(Utilities::Logging::LogSeverity::Warning).empty());
    // A full flight time is enough, as one second was already flown before the save.
    world.Run(Testing::kUseTime);
    EXPECT_EQ(slot->State(), S::Ready) << "the aircraft came back";
}

}  // namespace
