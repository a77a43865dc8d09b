/*
 * Tests a bot against a small running match rather than in isolation: how it is found by
 * superpower, what its creation leaves behind, when it accepts a pact and what it perceives. A
 * shared world sets up three superpowers, and its factory then creates bots for one of them.
 * Creating a bot also changes the world, since its superpower receives grudges, and perceiving
 * fills collections that the bot keeps. The order of calls within a test, and whether a world is
 * reused, therefore matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Bots/Grudges/IGrudge.h"
#include "BotsWorld.h"

namespace Quorvel::Testing {
namespace {

using Game::Session::RemotePlayerSetup;

// Fixes the other setup values, so a test states only the personality roll and, if it cares, the
// strategy roll.
RemotePlayerSetup Rolls(int personality, int strategy = 0) {
    return RemotePlayerSetup(0, Rockets::WeaponType::Tsar, Rockets::WeaponType::Trident, personality,
                             strategy);
}

// Superpowers 1 (tiles 0, 1), 2 (tile 7) and 3 (tile 6), in that order.
struct Opponents : BotsWorld {
    // The order of adding is visible later: a bot of superpower 2 is expected to hold its grudges
    // as 1, then 3.
    Opponents() {
        one = AddSuperpower(1, {0, 1});
        two = AddSuperpower(2, {7});
        three = AddSuperpower(3, {6});
    }
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Superpowers::ISuperpower> three;
};

TEST(BotsStorage, FindsTheFirstBotAddedForASuperpowerAndNoneForOthers) {
    Opponents world;
    const auto first = world.bots->Create(3, Rolls(0));
    const auto second = world.bots->Create(3, Rolls(1));
    world.driver->AddBot(first);
    // Both bots belong to superpower 3, so only the order of AddBot can decide which one a lookup
    // returns.
    world.driver->AddBot(second);
    const Bots::IBotsStorage& storage = *world.driver;
    EXPECT_EQ(storage.GetBotBySuperpowerId(3), first);
    EXPECT_EQ(storage.GetBotBySuperpowerId(1), nullptr) << "the local player's superpower has no bot";
    // A null collection means no bots: the search has to return null instead of dereferencing it.
    const std::vector<std::shared_ptr<Bots::IBot>>* none = nullptr;
    EXPECT_EQ(Bots::BotExtensions::PickBotBySuperpowerId(none, 3), nullptr);
    EXPECT_EQ(Bots::BotExtensions::PickBotBySuperpowerId(&world.driver->Bots(), 3), first);
}

TEST(DefaultBot, TakesItsPersonalityFromItsRollAndHoldsAGrudgeAgainstEveryOtherSuperpower) {
    Opponents world;
    const std::vector<std::string> expected{"<b>AggressiveBotPersonality</b>",
                                            "<b>DefensiveBotPersonality</b>", "<b>BalancedBotPersonality</b>",
                                            "<b>AggressiveBotPersonality</b>"};
    // Rolls wrap around after three personalities: 3 gives Aggressive again, just as 0 does.
    for (int roll = 0; roll < 4; ++roll) {
        EXPECT_EQ(world.bots->Create(2, Rolls(roll))->Personality().ToString(),
                  expected[static_cast<std::size_t>(roll)])
            << roll;
    }
    // A new world is needed because four bots were already created for superpower 2 in the old
    // one, and the check below wants exactly one grudge per opponent.
    Opponents fresh;
    const auto bot = fresh.bots->Create(2, Rolls(7));
    EXPECT_EQ(bot->Superpower(), fresh.two);
    ASSERT_NE(bot->Strategy(), nullptr);
    std::vector<int> against;
    for (const auto& grudge : fresh.two->Grudges()) {
        EXPECT_EQ(grudge->Self(), fresh.two);
        against.push_back(grudge->OpponentId());
    }
    EXPECT_EQ(against, (std::vector<int>{1, 3}));
    // Grudges go one way: creating the bot of superpower 2 gives superpower 1 none in return.
    EXPECT_EQ(fresh.one->Grudges().Count(), 0u);
}

TEST(DefaultBot, ConsentsToEveryPactUntilItRemembersABestTarget) {
    Opponents world;
    const auto bot = world.bots->Create(2, Rolls(0));
    // -1 means that no target is remembered. Once 3 is set, only the pact with 3 is refused, and
    // setting -1 again lifts the refusal.
    EXPECT_EQ(bot->LastRememberedBestTargetOwner(), -1);
    EXPECT_TRUE(bot->WouldAgreeToTreaty(*world.one));
    EXPECT_TRUE(bot->WouldAgreeToTreaty(*world.three));
    bot->SetLastRememberedBestTargetOwner(3);
    EXPECT_TRUE(bot->WouldAgreeToTreaty(*world.one));
    EXPECT_FALSE(bot->WouldAgreeToTreaty(*world.three));
    bot->SetLastRememberedBestTargetOwner(-1);
    EXPECT_TRUE(bot->WouldAgreeToTreaty(*world.three)) << "a collection without candidates";
}

TEST(DefaultBot, PerceivesSuperpowersAsTheSumOfTheirNationsAndRemembersWhatItSaw) {
    Opponents world;
    const auto bot = world.bots->Create(2, Rolls(2));
    // Country 1 is one of superpower 1's two tiles. Giving it an activity before perceiving is
    // what makes the idle count 1 while the nation count stays 2.
    const auto busy = world.factory->Create(1, 10.0f, GameActions::GameActionType::Research, false);
    world.nations->GetNationByCountryId(1)->SetActivity(busy);

    const auto one = bot->PerceiveOpponent(1);
    EXPECT_EQ(one.SuperpowerId(), 1);
    EXPECT_EQ(one.NationsCount(), 2.0f);
    EXPECT_EQ(one.IdleNationsCount(), 1.0f);
    // A reference to the bot's own collection, not a copy. It holds the two nations of superpower
    // 1 now and also shows tile 7 once PerceiveSelf has run.
    const auto& seen = bot->NationsPerception();
    ASSERT_EQ(seen.Count(), 2u);
    EXPECT_FLOAT_EQ(one.Offense(), seen.At(0)->Offense() + seen.At(1)->Offense());
    EXPECT_FLOAT_EQ(one.Defense(), seen.At(0)->Defense() + seen.At(1)->Defense());
    EXPECT_FLOAT_EQ(one.Production(), seen.At(0)->Production() + seen.At(1)->Production());
    EXPECT_EQ(seen.At(0)->SelfAdjacency(), 0) << "seen by superpower 2";

    const auto self = bot->PerceiveSelf();
    EXPECT_EQ(self.SuperpowerId(), 2);
    EXPECT_TRUE(seen.Contains(7));
    // Tile 7 borders 3, 5 and 6, in the graph's order.
    std::vector<int> around;
    for (const auto& [graphId, perception] : bot->CountriesPerception()) {
        around.push_back(graphId);
    }
    EXPECT_EQ(around, (std::vector<int>{3, 5, 6}));
    // Taken before the hit points drop to 1. The second PerceiveSelf must not replace the entry,
    // so later damage to a bordering country does not show here.
    const auto firstSeen = *bot->CountriesPerception().Find(5);
    world.countries->GetCountry(5)->SetHitPoints(1.0f);
    bot->PerceiveSelf();
    EXPECT_EQ(*bot->CountriesPerception().Find(5), firstSeen) << "a country keeps its first perception";

    EXPECT_EQ(bot->GetPerceptionOfPower(3).SuperpowerId(), -1) << "nothing perceived yet";
    // Puts the bot's own perception among the enemies just to have an entry to find: the lookup
    // goes by superpower id and does not ask whether that power is hostile.
    bot->EnemiesPerception().push_back(self);
    EXPECT_EQ(bot->GetPerceptionOfPower(2).Overall(), self.Overall());
    EXPECT_EQ(bot->PerceiveOpponent(42).SuperpowerId(), -1) << "not in the match";
}

}  // namespace
}  // namespace Quorvel::Testing
