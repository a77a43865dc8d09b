/*
 * Exercises the three strategies on a bot whose situation the tests set by hand. A fixture builds
 * the match, common sense and the bot, then offers knobs for perceived size, ready rockets and
 * grudges. Strategies read these through the bot and the shared services, and answer with an
 * ordered list of actions or with one pick among candidates. Candidates are stubs with a chosen
 * value, which keeps the ranking apart from how real actions are valued. The knobs must be set
 * before the strategy is asked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Bots/DefaultBot.h"
#include "Bots/Grudges/GrudgeModel.h"
#include "Bots/Strategies/BotStrategy.h"
#include "BotsWorld.h"
#include "TestStaticData.h"

// The strategies: their priority lists, the picks among candidates, dismantling and the attack
// score.
namespace Quorvel::Testing {
namespace {

using Bots::Strategies::AggressiveBotStrategy;
using Bots::Strategies::BotStrategy;
using Bots::Strategies::ExpansiveBotStrategy;
using Bots::Strategies::ScientificBotStrategy;
using GameActions::GameActionType;
using Strength = Bots::Perception::SuperpowerStrengthPerception;
using Kinds = std::vector<GameActionType>;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A stub whose single number serves as both Overall and Offense, while Defense and Production stay
// zero. The target serves as both superpower id and graph id. Its origin is a null pointer, so it
// suits only code that ranks candidates without looking at the acting nation.
class Candidate final : public Bots::Actions::IAggressiveActionValuePerception {
public:
    Candidate(float overall, int target = 1) : overall_(overall), target_(target) {}
    GameActionType Type() const override { return GameActionType::Attack; }
    const std::shared_ptr<Nations::INation>& Origin() const override { return origin_; }
    void Perform() override {}
    float Overall() const override { return overall_; }
    float Defense() const override { return 0.0f; }
    float Offense() const override { return overall_; }
    float Production() const override { return 0.0f; }
    int TargetSuperpowerId() const override { return target_; }
    int TargetGraphId() const override { return target_; }

private:
    float overall_;
    int target_;
    std::shared_ptr<Nations::INation> origin_;
};

std::shared_ptr<Candidate> Attack(float overall, int target = 1) {
    return std::make_shared<Candidate>(overall, target);
}

// Superpowers 1 (tile 0), 2 (tiles 6 and 7, the bot's) and 3 (tile 1); before the late game,
// with no rockets or research asked for by common sense.
struct Strategies : BotsWorld {
    // Personality roll 2 is Balanced: vindictiveness 0.25, treachery 0.3, so reason 0.45.
    explicit Strategies(int personality = 2) {
        AddSuperpower(1, {0});
        two = AddSuperpower(2, {6, 7});
        AddSuperpower(3, {1});
        Armed(*two, 0);
        // Common sense gets no play time storage here, and the early values then apply: with two
        // nations, Expand is wanted because the early minimum is three, whereas the late minimum
        // of two would already be met.
        services.CommonSense = std::make_shared<Bots::Perception::CommonSense>(
            nullptr, *TestDataRepository("> Bots\nEarly And Mid Game Length,600\nCommon Sense Min Nations,3\n"
                                         "Late Game Min Nations,2\nCommon Sense Min Research Ratio,0\n"
                                         "Common Sense Min Rockets Ratio,0\nLate Game Min Rockets Ratio,0\n"
                                         "Pact Attack Incentive,1.5\nPact Attack Timeout,120\n"));
        services.Powers = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
        services.Deconstructions = std::make_shared<Bots::Actions::PossibleDeconstruction::Factory>(nullptr);
        bot = bots->Create(2, Game::Session::RemotePlayerSetup(0, Rockets::WeaponType::Tsar,
                                                               Rockets::WeaponType::Trident, personality, 0));
        // Has to come after the bot exists, since Size writes into it.
        Size(2);
    }
    // Changes only what the bot believes about itself. Superpower 2 keeps its two real nations
    // even after Size(1).
    void Size(float nations) { bot->SetOwnSituation(Strength(2, 0, 0, 0, nations, nations)); }
    void Ready(int perNation) {
        for (const auto& nation : two->Nations()) {
            auto& silo = nation->Silos()->GetRockets(Rockets::WeaponType::Cruise);
            // ModifyReadyCount takes a difference, not a total: going from 3 ready rockets to 1
            // passes -2. Subtracting the current count lets a test set levels in any order.
            silo.ModifyReadyCount(perNation - silo.Ready());
        }
    }
    // Works only once the bot has been created, because that is what gives its superpower the
    // grudges. An opponent without a grudge is passed over silently, while a grudge of another
    // class makes the reference cast throw std::bad_cast.
    void Grudge(int opponent, float launched, float dealt) {
        for (const auto& grudge : two->Grudges()) {
            if (grudge->OpponentId() == opponent) {
                auto& model = dynamic_cast<Bots::Grudges::GrudgeModel&>(*grudge);
                model._damageLaunched = launched;
                model._damageDealt = dealt;
            }
        }
    }

    std::shared_ptr<Superpowers::ISuperpower> two;
    BotStrategy::Services services;
    std::shared_ptr<Bots::IBot> bot;
};

TEST(BotStrategies, APowerOfOneNationBeforeTheLateGameOnlyDefendsAndExpands) {
    Strategies world;
    // Replaces the size of two set by the fixture.
    world.Size(1);
    ExpansiveBotStrategy expansive(world.services, nullptr);
    ScientificBotStrategy scientific(world.services);
    AggressiveBotStrategy aggressive(world.services);
    // The vector type is spelled out because the three addresses have different pointer types,
    // from which a bare braced list could not be deduced.
    for (BotStrategy* strategy : std::vector<BotStrategy*>{&expansive, &scientific, &aggressive}) {
        EXPECT_EQ(strategy->GetPriorities(*world.bot).Items(),
                  (Kinds{GameActionType::Defend, GameActionType::Expand}))
            << strategy->ToString();
    }
}

TEST(BotStrategies, EachStrategyAddsItsOwnListAfterCommonSense) {
    Strategies world;
    // Two idle nations with no rockets: common sense adds Research (nobody researches) and
    // Expand (fewer than three nations).
    ExpansiveBotStrategy expansive(world.services, nullptr);
    // The first three actions are the same for both strategies; the tails differ only in whether
    // Negotiate or Construct comes first.
    EXPECT_EQ(expansive.GetPriorities(*world.bot).Items(),
              (Kinds{GameActionType::Defend, GameActionType::Research, GameActionType::Expand,
                     GameActionType::Negotiate, GameActionType::Construct, GameActionType::Attack}));
    ScientificBotStrategy scientific(world.services);
    EXPECT_EQ(scientific.GetPriorities(*world.bot).Items(),
              (Kinds{GameActionType::Defend, GameActionType::Research, GameActionType::Expand,
                     GameActionType::Construct, GameActionType::Negotiate, GameActionType::Attack}));
}

TEST(BotStrategies, AnAggressiveBotAmassesBelowOneReadyRocketPerNationUntilItHasMoreThanTwo) {
    Strategies world;
    // One strategy object serves all rows, because it has to remember whether it is amassing. A
    // new one per row would lose that state.
    AggressiveBotStrategy aggressive(world.services);
    const auto attackFirst = [&] {
        const auto& list = aggressive.GetPriorities(*world.bot);
        return list.IndexOf(GameActionType::Attack) < list.IndexOf(GameActionType::Construct);
    };
    // The order of the rows is part of the test. At 2 the bot still amasses, as that is not more
    // than two, and 3 switches it to attacking. At 1 it goes on attacking, as that is not below
    // one, and 0 switches it back. Between the two limits the answer depends on where the bot came
    // from, which keeps it from flipping with every rocket.
    const std::vector<std::pair<int, bool>> rows{{0, false}, {2, false}, {3, true}, {1, true}, {0, false}};
    for (const auto& [ready, first] : rows) {
        world.Ready(ready);
        EXPECT_EQ(attackFirst(), first) << ready << " ready rockets per nation";
    }
}

TEST(BotStrategies, DismantlingNeedsMoreRocketsThanTheLevelAndAnIdleNationWithAReadyOne) {
    Strategies world;
    AggressiveBotStrategy strategy(world.services);
    // One rocket in each of the two nations makes two in total, which is above a level of 1 but
    // not above 2.
    world.Ready(1);
    EXPECT_EQ(strategy.PickDeconstruction(*world.bot, 2), nullptr)
        << "two rockets are not above a level of 2";
    const auto pick = strategy.PickDeconstruction(*world.bot, 1);
    ASSERT_NE(pick, nullptr);
    // Both nations are idle and have a ready rocket, so the first in the list is expected.
    EXPECT_EQ(pick->Origin(), world.two->Nations()[0]);
    EXPECT_EQ(pick->Type(), GameActionType::Deconstruct);
}

// Any comparison with NaN is false. A loop that starts from the first candidate and replaces it
// only on a greater value would therefore stay stuck on NaN, which is why one stands at the front
// of both lists. Another stands between the real values, where it must not displace the best so
// far.
TEST(BotStrategies, NaNIsNeverChosen) {
    Strategies world;
    ScientificBotStrategy strategy(world.services);
    const std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> attacks{
        Attack(NaN), Attack(1.0f), Attack(NaN), Attack(0.5f)};
    EXPECT_EQ(strategy.PickBestAttack(*world.bot, attacks, 0.0f), attacks[1]);
    std::vector<std::shared_ptr<Bots::Actions::IActionValuePerception>> defences{Attack(NaN), Attack(0.5f),
                                                                                 Attack(NaN), Attack(2.0f)};
    // Taken out before the calls, so the expected object does not depend on the order of the
    // vector afterwards.
    const auto best = defences[3];
    EXPECT_EQ(strategy.PickDefense(*world.bot, defences), best);
    EXPECT_EQ(strategy.PickResearch(*world.bot, defences), best);
}

struct ScoreCase {
    const char* what;
    // Reason is what vindictiveness and treachery leave of 1, but not less than 0. Balanced has 1
    // - 0.25 - 0.3 = 0.45; Aggressive has 1 - 0.6666667 - 0.4, which is below zero and counts as
    // 0.
    int personality;  // 0 aggressive (reason 0), 2 balanced (reason 0.45, vindictiveness 0.25)
    float grudgeOne;  // damage launched by superpowers 1 and 3
    float grudgeThree;
    float overallOne;  // the candidates' values, on superpowers 1 and 3
    float overallThree;
    int best;
};

TEST(BotStrategies, PickBestAttackWeighsValueByReasonAndAddsGrudgeSharesByVindictiveness) {
    // In the second row value alone favours superpower 3, 0.54 to 0.45. Counting the grudges as
    // shares of 40, 0.75 against 0.25, vindictiveness adds 0.1875 and 0.0625, so superpower 1
    // leads with 0.6375 to 0.6025. In the third row a reason of 0 wipes out even a value of 100.
    // The rows without grudges also require that an empty total does not turn the scores into NaN,
    // since no pick would then be left.
    const std::vector<ScoreCase> cases{
        {"no grudge: the value alone", 2, 0, 0, 10, 12, 3},
        {"a grudge share outweighs a little value", 2, 30, 10, 1.0f, 1.2f, 1},
        {"no reason: grudges alone rank", 0, 30, 10, 1, 100, 1},
        {"equal scores: the first", 2, 0, 0, 5, 5, 1},
    };
    for (const auto& c : cases) {
        Strategies world(c.personality);
        // The two grudges enter by different fields, superpower 1's as damage launched and
        // superpower 3's as damage dealt, so both have to count toward the ranking.
        world.Grudge(1, c.grudgeOne, 0);
        world.Grudge(3, 0, c.grudgeThree);
        ScientificBotStrategy strategy(world.services);
        const auto best =
            strategy.PickBestAttack(*world.bot, {Attack(c.overallOne, 1), Attack(c.overallThree, 3)}, 0);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->TargetSuperpowerId(), c.best) << c.what;
    }
    Strategies world;
    ScientificBotStrategy strategy(world.services);
    // Without candidates the answer is null, so a caller has to check the pick before using it.
    EXPECT_EQ(strategy.PickBestAttack(*world.bot, {}, 0), nullptr);
}

}  // namespace
}  // namespace Quorvel::Testing
