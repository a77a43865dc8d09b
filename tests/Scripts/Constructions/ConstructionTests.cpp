/*
 * Runs a nation's build and dismantle commands inside a simulated match and checks the rocket
 * counts they reserve, deliver or give back. A test adds a superpower with its countries, executes
 * a command on one nation, then lets the action run to its end, interrupts it, damages the country
 * or saves the match. Ready rockets, rockets being built and rockets being dismantled share the
 * silo slots, so the checks follow a rocket from one count to another. The last test watches the
 * build command's own notifications instead of an action.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Constructions/ConstructCommand.h"
#include "MatchWorld.h"

namespace {

using namespace Quorvel;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Testing::MatchWorld;

// Passing false is for a world that is to be filled from a save: the reload test then calls Entry
// and Load itself.
struct BuildMatch : MatchWorld {
    explicit BuildMatch(bool newMatch = true)
        : MatchWorld(Testing::OctantGlobe(), Testing::TestStaticData(Testing::WorldGlobals(2.0f, 0.5f, 10)),
                     newMatch) {}
};

TEST(Constructions, BuildWithinFreeSpaceAfterTheReducedBuildTime) {
    BuildMatch world;
    auto power = world.AddSuperpower(1, {0, 1}, [](auto& effects) {
        effects.Set("CruiseBuildIncrement", 3);
        effects.Set("CooldownReduction", 0.25f);
        effects.Set("SiloCapacity", 10);
    });
    auto nation = world.NationsOf(*power)[1];
    ASSERT_EQ(nation->SiloCapacity(), 10);
    // Eight ready rockets of another type leave 10 - 8 = 2 free slots. That is below the increment
    // of 3 set above, so the free slots decide how many rockets the build starts.
    nation->Silos()->GetRockets(WeaponType::IRBM).ModifyReadyCount(8);

    auto build = nation->BuildCommand();
    EXPECT_TRUE(build->IsAvailable());
    EXPECT_FALSE(build->CanExecute(WeaponType::ICBM)) << "not researched";
    ASSERT_TRUE(build->CanExecute(WeaponType::Cruise));
    build->Execute(WeaponType::Cruise);
    auto action = nation->Activity();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Type(), GameActionType::Construct);
    // A reduction of 0.25 leaves three quarters of the 6 second build time, so the action lasts
    // 4.5 seconds.
    EXPECT_FLOAT_EQ(action->Duration(), 0.75f * 6.0f);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).UnderConstruction(), 2) << "two free slots";
    // Starting a build is enough to rule out peace, before any rocket is finished.
    EXPECT_FALSE(world.StateOfWar()->IsPeacePossible());
    // Rockets under construction already occupy their slots: 8 ready and 2 being built fill all
    // 10.
    EXPECT_FALSE(build->IsAvailable()) << "busy and full";

    // 4.75 seconds is just past the 4.5 second build, so both rockets must have been delivered.
    world.Run(4.75f);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).Ready(), 2);
    EXPECT_EQ(nation->Activity(), nullptr);
    // No action is running any more, so here the full silos alone make the command unavailable.
    EXPECT_FALSE(build->IsAvailable()) << "10 of 10";
}

TEST(Constructions, ACancelledBuildOrDismantlingGivesBackWhatItReserved) {
    BuildMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    nation->BuildCommand()->Execute(WeaponType::Cruise);
    // One second is well short of the build time, so the interrupt meets an action that is still
    // running.
    world.Run(1.0f);
    nation->Activity()->Interrupt();
    world.Step(0.1f);
    // A total of 0 shows both halves of the cancel: the reserved slot is free again and no rocket
    // was delivered for it.
    EXPECT_EQ(nation->Silos()->Count(), 0);
    EXPECT_EQ(nation->Activity(), nullptr);

    EXPECT_FALSE(nation->DeconstructCommand()->CanExecute()) << "nothing ready to dismantle";
    // Construction is started on the silos directly, without an action. The nation is therefore
    // not busy, and the refusal below can only come from having no ready rocket.
    nation->Silos()->GetRockets(WeaponType::Cruise).StartConstruction(1);
    EXPECT_FALSE(nation->DeconstructCommand()->CanExecute()) << "a rocket being built cannot be dismantled";
    nation->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(1);
    nation->DeconstructCommand()->Execute();
    ASSERT_NE(nation->Activity(), nullptr);
    // Dismantling first moves the rocket from ready to under deconstruction; it leaves the silos
    // only when the action completes. That is what lets the interrupt below put it back.
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::ICBM).UnderDeconstruction(), 1);
    nation->Activity()->Interrupt();
    world.Step(0.1f);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::ICBM).Ready(), 1);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::ICBM).UnderDeconstruction(), 0);
}

// Damage takes a slot during the dismantling and the clamp removes the rocket being
// dismantled first: the cancel has nothing left to give back.
TEST(Constructions, ACancelledDismantlingGivesBackOnlyWhatTheClampLeftReserved) {
    BuildMatch world;
    auto power = world.AddSuperpower(1, {0, 1});
    auto nation = world.NationsOf(*power)[1];
    ASSERT_EQ(nation->SiloCapacity(), 3);
    // Held by reference, so the later checks read the live counts after the damage and after the
    // cancel.
    auto& cruise = nation->Silos()->GetRockets(WeaponType::Cruise);
    cruise.ModifyReadyCount(3);
    nation->DeconstructCommand()->Execute();
    ASSERT_EQ(cruise.UnderDeconstruction(), 1);

    // At 60% of its hit points the country has 2 slots instead of 3. The silos hold 2 ready
    // rockets and 1 being dismantled, one too many, and the clamp takes the latter.
    nation->Country()->SetHitPoints(nation->Country()->MaxHitPoints() * 0.6f);
    ASSERT_EQ(nation->SiloCapacity(), 2);
    ASSERT_EQ(cruise.Ready(), 2);
    ASSERT_EQ(cruise.UnderDeconstruction(), 0);

    nation->Activity()->Interrupt();
    world.Step(0.1f);
    EXPECT_EQ(nation->Activity(), nullptr);
    // A cancel that returned its rocket regardless would give 3 ready rockets in 2 slots.
    EXPECT_EQ(cruise.Ready(), 2);
    EXPECT_EQ(nation->Silos()->Count(), 2) << "no more rockets than slots";
}

TEST(Constructions, DismantlingTakesTheLongestRangeRocketAndMarksDemilitarization) {
    BuildMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    nation->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(2);
    // The command is given no rocket type. It has to choose the ICBM by itself, although a Cruise
    // is ready too and was added first.
    nation->DeconstructCommand()->Execute();
    // The mark is set when the dismantling starts, not when it completes.
    EXPECT_TRUE(world.StateOfWar()->IsDemilitarization());
    world.Run(3.25f);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).Ready(), 1);
    // The total also covers rockets being built or dismantled, so 1 of 2 means the dismantled one
    // is really gone and not still held in another count.
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::ICBM).TotalCount(), 1);
}

TEST(Constructions, ASaveDuringABuildStillDeliversAfterTheReload) {
    // Declared outside the block so that the save outlives the first world, which is destroyed
    // before the second one is made.
    std::string saved;
    {
        BuildMatch world;
        auto power = world.AddSuperpower(1, {0});
        auto nation = world.NationsOf(*power)[0];
        nation->BuildCommand()->Execute(WeaponType::Cruise);
        world.Run(2.0f);
        saved = world.Save();
    }
    BuildMatch world(false);
    world.Entry(1, {0});
    world.Load(saved);
    auto nation = world.nations->GetNationByCountryId(0);
    ASSERT_NE(nation, nullptr);
    ASSERT_NE(nation->Activity(), nullptr);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).UnderConstruction(), 1);
    // Two seconds passed before the save and 4.5 follow, 6.5 in all, past the 6 second build time.
    // A build that started over on loading would not be finished after 4.5 seconds, so the elapsed
    // time must have been saved as well.
    world.Run(4.5f);
    EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).Ready(), 1);
    EXPECT_EQ(nation->Activity(), nullptr);
    EXPECT_NE(nation->BuildCommand(), nullptr) << "a loaded nation gets its commands";
}

TEST(Constructions, TheBuildCommandSaysWhenARocketTypeUnlocksOrTheCapacityChanges) {
    BuildMatch world;
    auto power = world.AddSuperpower(1, {0, 1});
    auto nation = world.NationsOf(*power)[1];
    auto build = nation->BuildCommand();
    int notified = 0;
    const auto id = build->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++notified; });
    EXPECT_FALSE(build->CanExecute(WeaponType::IRBM));
    // Research arrives as an effect on the superpower, yet the command of its nation must report
    // the change, and exactly once.
    power->Effects().Set("IRBM", 1);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(build->CanExecute(WeaponType::IRBM));
    // Capacity moves in whole slots: 40% of the hit points gives 2, the same as 60% does in the
    // clamp test. One change of capacity gives one notification.
    nation->Country()->SetHitPoints(nation->Country()->MaxHitPoints() * 0.4f);
    EXPECT_EQ(notified, 2) << "the capacity fell from 3 to 2";
    // Tsar has no key among the buildable rockets. The lookup throws, while CanExecute has to
    // answer false without letting that exception out.
    EXPECT_THROW(Constructions::ConstructCommand::RocketTypeToKey(WeaponType::Tsar), std::out_of_range);
    EXPECT_FALSE(build->CanExecute(WeaponType::Tsar));
    // The handler writes to notified, a local destroyed before build and world. Unsubscribing here
    // keeps a notification during teardown from reaching it.
    build->UnsubscribeCanExecuteChanged(id);
}

}  // namespace
