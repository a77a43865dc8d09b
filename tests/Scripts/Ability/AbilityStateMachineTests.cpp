/*
 * Drives single ability slots through their state machines and checks each transition: research,
 * building, readiness, use, and the loss of the capital. Superweapon slots go from Unavailable
 * through Researching, Researched and Building to Ready; firing sends an ordinary weapon back to
 * Researched, while an aircraft is Active until its flight ends. Steps come from Use or Next, from
 * events such as finished research, and from match time. One test builds its machine by hand to
 * control which flight it finds, and the last forces states that a machine does not serve.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AbilityWorld.h"
#include "CapturingLog.h"
#include "Superpowers/Abilities/AbilityModel.h"

namespace {

using namespace Quorvel;
using GameActions::GameActionState;
using Quorvel::Testing::AbilityWorld;
using Rockets::WeaponType;
using S = Ability::State::AbilityState;

// Runs match time until the slot's research is written to the blackboard (at most ten minutes).
void RunUntilResearched(AbilityWorld& world, int id, const std::string& key) {
    // 2400 steps of 0.25 seconds make 600 seconds.
    for (int i = 0; i < 2400 && !world.Power(id)->Effects().Get<bool>(key); ++i) {
        world.Step(0.25f);
    }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_TRUE(world.Power(id)->Effects().Get<bool>(key));
}

TEST(SuperweaponStateMachine, FullCycleFromResearchToASpentWeaponEndsPeaceAtTheFirstStep) {
    AbilityWorld world;
    world.Join(1);
    const auto slot = world.AbilitiesOf(1)->Superweapon1();
    const auto machine = slot->StateMachine();
    ASSERT_TRUE(machine);
    EXPECT_EQ(slot->State(), S::Unavailable);
    EXPECT_EQ(machine->Description(), "14_SW_unresearched");
    // Peace has to be possible beforehand, or its end below would prove nothing about the
    // research.
    ASSERT_TRUE(world.StateOfWar()->IsPeacePossible());

    const auto research = world.Research(1, "SUPERWEAPON_1");
    EXPECT_EQ(slot->State(), S::Researching);
    // Compares the pointers: the slot exposes the research action itself, not a copy with its own
    // progress.
    EXPECT_EQ(slot->Cooldown(), research) << "the button shows the research's progress";
    EXPECT_EQ(machine->Description(), "14_researching");
    EXPECT_FALSE(world.StateOfWar()->IsPeacePossible()) << "starting the slot's research ends peace";
    for (const auto& nation : world.NationsOf(*world.Power(1))) {
        EXPECT_FALSE(nation->Activity()) << "the research occupies no nation";
    }

    RunUntilResearched(world, 1, "Superweapon_1");
    EXPECT_EQ(slot->State(), S::Researched);
    EXPECT_EQ(machine->Description(), "14_SW_ReadyBuild");

    slot->Use();
    ASSERT_EQ(slot->State(), S::Building);
    ASSERT_TRUE(slot->Cooldown());
    EXPECT_EQ(slot->Cooldown()->Type(), GameActions::GameActionType::Construct);
    EXPECT_EQ(machine->Description(), "14_building");
    // The two runs bracket the end of construction: one second before it the slot is still
    // Building, half a second after it the slot is Ready.
    world.Run(Testing::kBuildTime - 1.0f);
    EXPECT_EQ(slot->State(), S::Building);
    world.Run(1.5f);
    EXPECT_EQ(slot->State(), S::Ready);
    EXPECT_EQ(machine->Description(), "14_ready");

    const auto targeting = world.StateOf(Game::State::GameSessionStateType::AttackSuperweaponPending);
    // Choosing a target does not spend the weapon. The slot stays Ready until the launch below, so
    // targeting alone costs nothing.
    slot->Use();
    EXPECT_EQ(targeting->entered, 1) << "using a ready weapon starts its targeting";
    EXPECT_EQ(slot->State(), S::Ready);

    ASSERT_TRUE(world.Fire(1, WeaponType::Tsar));
    EXPECT_EQ(slot->State(), S::Researched) << "a fired weapon must be built again";
    slot->Use();
    EXPECT_EQ(slot->State(), S::Building);
}

// Research finished later makes the command executable, which is a first step.
TEST(SuperweaponStateMachine, AResearchFinishedLaterMovesTheSlotToResearched) {
    AbilityWorld world;
    world.Join(1);
    const auto slot = world.AbilitiesOf(1)->Superweapon2();
    world.Power(1)->Effects().Set("Superweapon_2", true);
    EXPECT_EQ(slot->State(), S::Researched);
}

TEST(SuperweaponStateMachine, AResearchDoneBeforeTheMachineWaitsForItsFirstStep) {
    AbilityWorld world;
    // The callback sets the effect while the superpower is being added, before the slot's machine
    // exists. The machine therefore sees no change to react to, and the slot needs one Use to
    // catch up with the research and another to start building.
    world.AddSuperpower(1, {10, 11},
                        [](Superpowers::EffectsBlackboard& effects) { effects.Set("Superweapon_2", true); });
    const auto slot = world.AbilitiesOf(1)->Superweapon2();
    ASSERT_TRUE(slot->AbilityCommand()->IsAvailable());
    EXPECT_EQ(slot->State(), S::Unavailable);
    slot->Use();
    EXPECT_EQ(slot->State(), S::Researched);
    slot->Use();
    EXPECT_EQ(slot->State(), S::Building);
}

// Losing the capital: a running research is cancelled and the slot can be researched again;
// what was built or is being built is lost.
TEST(SuperweaponStateMachine, LosingTheCapital) {
    struct Case {
        S before;
        S after;
    };
    // In each case the slot is brought to `before`, the capital is taken away, and `after` is
    // expected. Finished research survives the loss, which is why Building and Ready fall back to
    // Researched and not to Unavailable.
    for (const auto& [before, after] : {Case{S::Researching, S::Unavailable},
                                        Case{S::Building, S::Researched}, Case{S::Ready, S::Researched}}) {
        SCOPED_TRACE(static_cast<int>(before));
        AbilityWorld world;
        world.Join(1);
        const auto slot = world.AbilitiesOf(1)->Superweapon1();
        std::shared_ptr<GameActions::IGameAction> held;
        if (before == S::Researching) {
            held = world.Research(1, "SUPERWEAPON_1");
        } else {
            world.Power(1)->Effects().Set("Superweapon_1", true);
            // Setting the effect can already move the slot to Researched, as the test above shows
            // for the second slot. Two calls reach Building either way, provided that Use leaves a
            // slot under construction alone.
            slot->Use();
            slot->Use();
            // Held separately, so that the action can still be inspected once the slot has moved
            // on.
            held = slot->Cooldown();
            if (before == S::Ready) {
                world.Run(Testing::kBuildTime + 0.5f);
            }
        }
        ASSERT_EQ(slot->State(), before);

        world.Power(1)->SetCapital(nullptr);
        EXPECT_EQ(slot->State(), after);
        // A Ready slot has no action left to cancel, since its construction has run to the end.
        if (before != S::Ready) {
            EXPECT_EQ(held->State(), GameActionState::Cancelled);
            EXPECT_EQ(held->Progress(), 0.0f);
        }
        if (before == S::Researching) {
            EXPECT_TRUE(world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>>()
                            ->Entities()
                            .empty())
                << "the job is gone";
        }
        EXPECT_FALSE(slot->AbilityCommand()->IsAvailable());
    }
}

TEST(SuperweaponStateMachine, WithoutACapitalNothingMovesAndTheSlotShowsLocked) {
    AbilityWorld world;
    world.Join(1);
    const auto slot = world.AbilitiesOf(1)->Superweapon1();
    world.Power(1)->SetCapital(nullptr);
    // The research arrives after the capital is gone, so the effect alone must not move the slot
    // to Researched.
    world.Power(1)->Effects().Set("Superweapon_1", true);
    ASSERT_TRUE(world.StateOfWar()->IsPeacePossible());

    // Asks the machine for a step directly; it has to refuse and stay in place.
    slot->StateMachine()->Next();
    EXPECT_EQ(slot->State(), S::Unavailable);
    EXPECT_EQ(slot->StateMachine()->Description(), "14_locked");
    EXPECT_TRUE(world.StateOfWar()->IsPeacePossible()) << "a step that is not taken does not end peace";
}

TEST(SuperweaponStateMachine, AnotherSuperpowersUseDoesNotMoveTheSlot) {
    AbilityWorld world;
    world.Join(1);
    world.Join(2);
    const auto mine = world.AbilitiesOf(1)->Superweapon1();
    const auto theirs = world.AbilitiesOf(2)->Superweapon1();
    // Both superpowers get the same weapon ready in the same slot, so only the owner of the launch
    // tells the two machines apart.
    world.MakeReady(mine, 1, "Superweapon_1");
    world.MakeReady(theirs, 2, "Superweapon_1");
    ASSERT_EQ(mine->State(), S::Ready);
    theirs->Use();

    ASSERT_TRUE(world.Fire(2, WeaponType::Tsar));
    EXPECT_EQ(mine->State(), S::Ready);
    EXPECT_EQ(theirs->State(), S::Researched);
}

// An aircraft that comes back may fly again; one that is lost must be built again.
TEST(AirplaneStateMachine, TheFlightDecidesWhetherTheAircraftIsReadyAgain) {
    // The same flight is played twice, once to its natural end and once interrupted, because only
    // the way it ends decides the next state.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "shot down" : "back home");
        AbilityWorld world;
        world.Join(1, {WeaponType::StealthBomber, WeaponType::Tsar});
        const auto slot = world.AbilitiesOf(1)->Superweapon1();
        world.MakeReady(slot, 1, "Superweapon_1");
        ASSERT_EQ(slot->State(), S::Ready);
        slot->Use();
        EXPECT_EQ(slot->State(), S::Ready);

        const auto flight = world.Fire(1, WeaponType::StealthBomber);
        ASSERT_TRUE(flight);
        EXPECT_EQ(slot->State(), S::Active);
        EXPECT_EQ(slot->StateMachine()->Description(), "active");
        // Use must not launch a second time or start a new construction during the flight.
        slot->Use();
        EXPECT_EQ(slot->State(), S::Active) << "nothing happens while the aircraft flies";

        if (lost) {
            // The interruption takes the place of the loss; the slot reacts at once, without any
            // match time passing.
            flight->Interrupt();
            EXPECT_EQ(slot->State(), S::Researched);
        } else {
            // Half a second past the flight time, so the end does not depend on exact step
            // rounding.
            world.Run(Testing::kUseTime + 0.5f);
            EXPECT_EQ(slot->State(), S::Ready);
            slot->Use();
            EXPECT_EQ(slot->State(), S::Ready) << "a ready aircraft flies without being rebuilt";
        }
    }
}

TEST(AirplaneStateMachine, LosingTheCapitalWhileTheAircraftFliesLosesIt) {
    AbilityWorld world;
    world.Join(1, {WeaponType::StealthBomber, WeaponType::Tsar});
    const auto slot = world.AbilitiesOf(1)->Superweapon1();
    world.MakeReady(slot, 1, "Superweapon_1");
    ASSERT_TRUE(world.Fire(1, WeaponType::StealthBomber));
    ASSERT_EQ(slot->State(), S::Active);
    world.Power(1)->SetCapital(nullptr);
    EXPECT_EQ(slot->State(), S::Researched);
    // Lets the flight's time run out as well: its end must not bring the lost aircraft back as
    // Ready.
    world.Run(Testing::kUseTime + 0.5f);
    EXPECT_EQ(slot->State(), S::Researched);
}

// A continued match with the aircraft in the air: the slot watches that flight.
TEST(AirplaneStateMachine, AContinuedMatchFollowsTheAircraftInTheAir) {
    for (const bool inTheAir : {true, false}) {
        SCOPED_TRACE(inTheAir ? "flying" : "gone");
        AbilityWorld world;
        world.Join(1, {WeaponType::StealthBomber, WeaponType::Tsar});
        // Created directly with the factory and not through Fire, so the slot can learn of it only
        // from the lookup passed to the machine.
        const auto flight =
            world.factory->Create(1, Testing::kUseTime, GameActions::GameActionType::Attack, false);
        auto ability = std::make_shared<Superpowers::Abilities::AbilityModel>(0, 1);
        // The state is set before the machine is built, as with a restored slot, so the
        // constructor meets an ability that is already Active.
        ability->SetState(S::Active);
        // Must exist before the machine, because the missing flight is reported during
        // construction.
        Testing::CapturingLog log;
        const auto machine = std::make_shared<Ability::State::AirplaneStateMachine>(
            ability, world.Weapon(WeaponType::StealthBomber),
            world.scene->Resolve<Cooldowns::FixedTimeCooldownFactory::Provider>()->Create(
                1, Testing::kBuildTime),
            "Superweapon_1", WeaponType::StealthBomber,
            Ability::State::DefaultSuperweaponStateMachine::Services{
                world.scene->Resolve<Ability::State::DefaultSuperweaponStateMachine::SuperpowerStorage>(),
                nullptr,
                world.scene->Resolve<Ability::State::DefaultSuperweaponStateMachine::StateOfWarStorage>()},
            [&](int owner, WeaponType type) -> std::shared_ptr<GameActions::IGameAction> {
                // Answers only for the right owner and weapon. A machine that asked for anything
                // else would get null and drop to Researched, failing the first case.
                return inTheAir && owner == 1 && type == WeaponType::StealthBomber ? flight : nullptr;
            });
        if (inTheAir) {
            EXPECT_EQ(ability->State(), S::Active);
            world.Run(Testing::kUseTime + 0.5f);
            EXPECT_EQ(ability->State(), S::Ready);
        } else {
            // No time has run here: the constructor itself gives up the Active state, since no
            // flight's end would ever release it.
            EXPECT_EQ(ability->State(), S::Researched) << "no aircraft to come back";
            EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Warning).size(), 1u);
        }
        // The test made this machine itself, so it also disposes of it while the world still
        // exists.
        machine->Dispose();
    }
}

TEST(AbilityStateMachines, AStateAMachineDoesNotServeIsLoggedAndKept) {
    AbilityWorld world;
    world.Join(1);
    const auto abilities = world.AbilitiesOf(1);
    Testing::CapturingLog log;
    // Forces a state from outside the normal path: a superweapon has no Cooldown state, just as
    // the scan below has no Building state.
    abilities->Superweapon1()->SetState(S::Cooldown);
    EXPECT_EQ(abilities->Superweapon1()->StateMachine()->Description(), "");
    // A step from such a state must leave it unchanged, and the description stays empty instead of
    // throwing.
    abilities->Superweapon1()->StateMachine()->Next();
    EXPECT_EQ(abilities->Superweapon1()->State(), S::Cooldown);
    abilities->Scan()->SetState(S::Building);
    EXPECT_EQ(abilities->Scan()->StateMachine()->Description(), "");
    // The messages name both the state and the machine class, so each of the two slots can be told
    // apart in the log.
    EXPECT_TRUE(log.Contains("Cooldown is not served by DefaultSuperweaponStateMachine"));
    EXPECT_TRUE(log.Contains("Building is not served by DefaultAbilityStateMachine"));
}

}  // namespace
