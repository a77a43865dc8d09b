/*
 * Plays expansions on a small globe and checks when a nation may take a neighbouring country, how
 * long that takes and what is claimed at the end. A nation's expand command offers targets and
 * starts a timed action, which becomes the nation's activity; running the world advances it until
 * the country is claimed. Nations, running expansions and country states are shared by the whole
 * match, so one superpower's move changes what another's command offers. Candidates and CanExecute
 * can differ: a stunned country may stay a candidate while it cannot be taken.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Expanding/ExpandCommand.h"
#include "MatchWorld.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using GameActions::GameActionState;
using Testing::MatchWorld;

// Tile t of the octant globe neighbours t ^ 1, t ^ 2 and t ^ 4.
struct ExpandMatch : MatchWorld {
    // The last value is the duration of an expansion in seconds at multiplier 1; the run times in
    // the tests are chosen around these 30 s.
    ExpandMatch()
        : MatchWorld(Testing::OctantGlobe(),
                     Testing::TestStaticData(Testing::WorldGlobals(2.0f, 0.5f, 6, 30.0f))) {}

    // The superpower must already own a nation, since the first is taken without a check. The cast
    // gives access to Candidates and to the command's own Dispose.
    static std::shared_ptr<Expanding::ExpandCommand> FirstExpandCommand(Superpowers::ISuperpower& power) {
        return std::static_pointer_cast<Expanding::ExpandCommand>(NationsOf(power)[0]->ExpandCommand());
    }
};

TEST(Expansion, SpeedFollowsTheMultiplierAndItsChanges) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0}, [](auto& effects) { effects.Set("ExpandMultiplier", 1.5f); });
    auto nation = world.NationsOf(*power)[0];
    nation->ExpandCommand()->Execute(1);
    auto action = nation->Activity();
    // 19.75 s at 1.5 make 29.625 of the 30 s, just short of the end; the next half second takes it
    // to 30.375.
    world.Run(19.75f);
    EXPECT_EQ(action->State(), GameActionState::Started);
    world.Run(0.5f);
    ASSERT_NE(world.nations->GetNationByCountryId(1), nullptr) << "30 s at 1.5 take 20 s";
    EXPECT_EQ(world.nations->GetNationByCountryId(1)->Owner(), 1);
    EXPECT_EQ(power->Nations().Count(), 2u);

    nation->ExpandCommand()->Execute(2);
    auto second = nation->Activity();
    // 15 s at 1.5 make 22.5 of 30, or 0.75. The 7.5 left take 3.75 s at multiplier 2, so the
    // action still runs after 3.5 s and is over after 4.
    world.Run(15.0f);
    EXPECT_NEAR(second->Progress(), 0.75f, 1e-4f);
    power->Effects().Set("ExpandMultiplier", 1.0000001f * 1.5f);
    EXPECT_FLOAT_EQ(second->SpeedMultiplier(), 1.5f) << "a tiny change is ignored";
    power->Effects().Set("ExpandMultiplier", 2.0f);
    world.Run(3.5f);
    EXPECT_EQ(second->State(), GameActionState::Started);
    world.Run(0.5f);
    EXPECT_NE(world.nations->GetNationByCountryId(2), nullptr) << "completed 3.75 s after the change";
}

TEST(Expansion, ANationBesideThreeFreeCountriesOneTargetedElsewhereOffersTwo) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto rival = world.AddSuperpower(2, {3});
    auto nation = world.NationsOf(*power)[0];
    auto other = world.NationsOf(*rival)[0];
    // The rival on 3 also borders 1, and its running expansion there takes 1 from the three
    // countries around 0.
    other->ExpandCommand()->Execute(1);

    auto command = nation->ExpandCommand();
    int offered = 0;
    for (const int target : {1, 2, 4}) {
        offered += command->CanExecute(target) ? 1 : 0;
    }
    EXPECT_EQ(offered, 2);
    EXPECT_FALSE(command->CanExecute(1));
    EXPECT_TRUE(command->IsAvailable());
    EXPECT_FALSE(command->CanExecute(7)) << "not a neighbour";
    EXPECT_FALSE(world.StateOfWar()->IsPeacePossible());
}

TEST(Expansion, ATargetBlockedMeanwhileIsNotClaimedAndTheCapitalIsClaimedAsCapital) {
    ExpandMatch world;
    auto power = world.AddBareSuperpower(1, {1});
    // The nation on 0 is claimed and added by hand, so the superpower can expand while its capital
    // country, 1, is still free.
    auto nation = world.nations->ClaimNation(1, 0);
    power->Nations().Add(nation);
    nation->ExpandCommand()->Execute(2);
    // Blocking comes after the start, so the action runs its full time and only its result is
    // dropped. The nation is then idle and can expand again.
    world.countries->BlockPermanently(2);
    world.Run(30.5f);
    EXPECT_EQ(world.nations->GetNationByCountryId(2), nullptr);
    EXPECT_EQ(nation->Activity(), nullptr);

    nation->ExpandCommand()->Execute(1);
    world.Run(30.5f);
    EXPECT_EQ(power->Capital(), world.nations->GetNationByCountryId(1));
    // Without this check two null pointers would pass as equal above.
    EXPECT_NE(power->Capital(), nullptr);
}

TEST(Expansion, ConquerImmediateReplacesAForeignNationButNotOnCobalt) {
    ExpandMatch world;
    world.AddBareSuperpower(1, {0});
    auto rival = world.AddSuperpower(2, {5, 4});
    // The second nation stands on 4, following the order of the list {5, 4}.
    auto foreign = world.NationsOf(*rival)[1];
    world.expansion->ConquerImmediate(4, 1);
    EXPECT_TRUE(foreign->IsDisposing());
    EXPECT_EQ(world.nations->GetNationByCountryId(4)->Owner(), 1);

    world.countries->StunCountry(6, 5.0f);
    world.expansion->ConquerImmediate(6, 1);
    // No time has run since the stun, so the country is still Cobalt and the conquest leaves it
    // without a nation.
    EXPECT_EQ(world.nations->GetNationByCountryId(6), nullptr);
    EXPECT_EQ(world.countries->GetCountry(6)->State(), CountryState::Cobalt);
}

TEST(Expansion, DisposingTheExpandingNationEndsItsExpansionAndClaimsNothing) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    nation->ExpandCommand()->Execute(4);
    auto action = nation->Activity();
    auto expansions = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Expanding::IExpansion>>();
    ASSERT_EQ(expansions->Entities().size(), 1u);
    nation->Dispose();
    EXPECT_TRUE(action->IsDisposing());
    EXPECT_TRUE(expansions->Entities().empty());
    // 31 s is longer than the whole expansion, so one that had outlived its nation would have
    // claimed 4 by now.
    world.Run(31.0f);
    EXPECT_EQ(world.nations->GetNationByCountryId(4), nullptr);
}

TEST(Expansion, TheCommandSaysWhenItsCandidatesMayHaveChanged) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto rival = world.AddBareSuperpower(2, {7});
    auto nation = world.NationsOf(*power)[0];
    auto command = std::static_pointer_cast<Expanding::ExpandCommand>(nation->ExpandCommand());
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1, 2, 4}));
    int notified = 0;
    const auto id = command->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++notified; });

    world.countries->StunCountry(1, 1.0f);
    EXPECT_EQ(notified, 1) << "a candidate's state changed";
    EXPECT_FALSE(command->CanExecute(1)) << "Cobalt cannot be taken";
    // With 2 and 4 taken, only 1 is left; it is still listed although its stun keeps CanExecute
    // false.
    world.nations->ClaimNation(2, 2);
    world.nations->ClaimNation(2, 4);
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1}));
    world.nations->ClaimNation(2, 1);
    EXPECT_TRUE(command->Candidates().empty());
    EXPECT_GE(notified, 2) << "the last candidate left";
    EXPECT_FALSE(command->IsAvailable());
    // The handler refers to the local counter, which is destroyed before the world, so it must be
    // removed before the test ends.
    command->UnsubscribeCanExecuteChanged(id);
    (void)rival;
}

TEST(Expansion, CandidatesFollowTheNationsAndExpansionsNextToTheNation) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto rival = world.AddSuperpower(2, {3});
    auto command = world.FirstExpandCommand(*power);
    auto rivalCommand = world.FirstExpandCommand(*rival);
    // The neighbours of 3 are 3 ^ 1 = 2, 3 ^ 2 = 1 and 3 ^ 4 = 7, listed in ascending order.
    EXPECT_EQ(rivalCommand->Candidates(), (std::vector<int>{1, 2, 7}));

    world.NationsOf(*rival)[0]->ExpandCommand()->Execute(1);
    EXPECT_EQ(command->Candidates(), (std::vector<int>{2, 4})) << "an expansion aims at 1";
    // The target also leaves the list of the nation that is expanding to it.
    EXPECT_EQ(rivalCommand->Candidates(), (std::vector<int>{2, 7}));
    world.NationsOf(*rival)[0]->Activity()->Dispose();
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1, 2, 4})) << "the expansion ended";

    auto far = world.nations->ClaimNation(2, 6);
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1, 2, 4})) << "6 is no neighbour of 0";
    auto near = world.nations->ClaimNation(2, 4);
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1, 2}));
    near->Dispose();
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1, 2, 4})) << "the nation on 4 fell";

    // After this, a nation falls and another rises next to 0. The disposed command stays empty,
    // while the rival's still follows and loses 2.
    command->Dispose();
    far->Dispose();
    world.nations->ClaimNation(2, 2);
    EXPECT_TRUE(command->Candidates().empty()) << "a disposed command follows nothing";
    EXPECT_EQ(rivalCommand->Candidates(), (std::vector<int>{1, 7}));
}

TEST(Expansion, ACommandDisposedWhileItsNeighboursAreToldHearsNothingMore) {
    ExpandMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto rival = world.AddSuperpower(2, {3});
    auto command = world.FirstExpandCommand(*power);
    auto later = world.FirstExpandCommand(*rival);
    // These three claims use up every neighbour of 0, so freeing 1 later takes its command from no
    // candidate to one and triggers the handler.
    world.nations->ClaimNation(2, 2);
    world.nations->ClaimNation(2, 4);
    auto onOne = world.nations->ClaimNation(2, 1);
    ASSERT_TRUE(command->Candidates().empty());
    // Both commands neighbour 1; the first one told ends the second.
    const auto id =
        command->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { later->Dispose(); });
    onOne->Dispose();
    EXPECT_EQ(command->Candidates(), (std::vector<int>{1}));
    // Country 7 was still free for this command, so an empty list shows that it was disposed and
    // did not take up 1 afterwards.
    EXPECT_TRUE(later->Candidates().empty());
    command->UnsubscribeCanExecuteChanged(id);
}

}  // namespace
