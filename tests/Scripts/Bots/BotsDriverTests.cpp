#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bots/BotsController.h"
#include "Bots/DefaultBot.h"
#include "BotsWorld.h"
#include "CapturingLog.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "TestStaticData.h"

// The bots' driver: its timers, its ticks over a list that changes under them, and the " Bots"
// values it runs on.
namespace Quorvel::Testing {
namespace {

using Bots::BotsController;
using Game::Session::RemotePlayerSetup;
using Strength = Bots::Perception::SuperpowerStrengthPerception;
using Utilities::Logging::LogSeverity;

// A bot that only notes what the driver asks of it, and can fail every tick.
class NotingBot final : public Bots::IBot {
public:
    NotingBot(int id, std::vector<std::string>& notes, bool failing = false)
        : id_(id), notes_(notes), failing_(failing) {}

    int SuperpowerId() const override { return id_; }
    Strength GlobalSituation() const override { return {}; }
    void SetGlobalSituation(Strength) override {}
    Strength PreviousOwnSituation() const override { return {}; }
    void SetPreviousOwnSituation(Strength) override {}
    Strength OwnSituation() const override { return {}; }
    void SetOwnSituation(Strength) override {}
    Strength RelationToOthers() const override { return {}; }
    void SetRelationToOthers(Strength) override {}
    std::vector<Strength>& EnemiesPerception() override { return enemies_; }
    Bots::PerceptionMap& CountriesPerception() override { return countries_; }
    Bots::PerceptionMap& NationsPerception() override { return nations_; }
    int PeakNations() const override { return 0; }
    void SetPeakNations(int) override {}
    int LastRememberedBestTargetOwner() const override { return -1; }
    void SetLastRememberedBestTargetOwner(int) override {}
    Strength GetPerceptionOfPower(int) const override { return Strength::Empty(); }
    Strength PerceiveOpponent(int id) override { return {id, 0, 0, 0, 0, 0}; }
    Strength PerceiveSelf() override {
        notes_.push_back("perceive " + std::to_string(id_));
        if (failing_) {
            throw std::out_of_range("no country 99");
        }
        return {id_, 0, 0, 0, 0, 0};
    }
    std::shared_ptr<Superpowers::ISuperpower> Superpower() const override { return nullptr; }
    std::shared_ptr<Bots::Strategies::IBotStrategy> Strategy() const override {
        if (!armed_) {
            return nullptr;
        }
        notes_.push_back("act " + std::to_string(id_));
        if (failing_) {
            throw std::invalid_argument("no candidates of kind 4096");
        }
        return nullptr;
    }
    const Bots::Personalities::IBotPersonality& Personality() const override { return personality_; }
    std::shared_ptr<Bots::Superweapons::ISuperweaponActionsProvider> SuperweaponActionsProvider()
        const override {
        return nullptr;
    }
    bool WouldAgreeToTreaty(const Superpowers::ISuperpower&) const override { return true; }
    // From now on the driver's asking for the strategy is an action tick.
    void Arm() { armed_ = true; }

private:
    bool armed_ = false;
    int id_;
    std::vector<std::string>& notes_;
    bool failing_;
    std::vector<Strength> enemies_;
    Bots::PerceptionMap countries_;
    Bots::PerceptionMap nations_;
    Bots::Personalities::BalancedBotPersonality personality_;
};

TEST(BotsDriver, FreezeHoldsTheTimersAndALongFrameRunsOnePerceptionThenOneActionTick) {
    std::vector<std::string> notes;
    BotsController driver(BotsController::Settings{}, {});
    const auto bot = std::make_shared<NotingBot>(2, notes);
    driver.AddBot(bot);
    bot->Arm();
    ASSERT_FLOAT_EQ(driver.PerceptionInterval(), 10.0f);
    ASSERT_FLOAT_EQ(driver.ActionInterval(), 15.0f);

    driver.OnUpdate(5.0f);
    driver.SetFreeze(true);
    driver.OnUpdate(100.0f);
    EXPECT_FLOAT_EQ(driver.PerceptionTimer(), 5.0f);
    EXPECT_FLOAT_EQ(driver.ActionTimer(), 5.0f);
    EXPECT_TRUE(notes.empty());

    driver.SetFreeze(false);
    driver.OnUpdate(20.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"perceive 2", "act 2"}));
    EXPECT_FLOAT_EQ(driver.PerceptionTimer(), 15.0f) << "the excess stays";
    EXPECT_FLOAT_EQ(driver.ActionTimer(), 10.0f);
    // The perception tick catches up one per update.
    driver.OnUpdate(0.0f);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(driver.PerceptionTimer(), 5.0f);
    // An interval is passed only when the timer is above it.
    driver.OnUpdate(5.0f);
    EXPECT_EQ(notes.size(), 3u);
}

TEST(BotsDriver, ABotWhoseTickFailsIsLoggedAndTheOthersGoOn) {
    CapturingLog log;
    std::vector<std::string> notes;
    BotsController driver(BotsController::Settings{}, {});
    const auto failing = std::make_shared<NotingBot>(2, notes, true);
    const auto next = std::make_shared<NotingBot>(3, notes);
    driver.AddBot(failing);
    driver.AddBot(next);
    failing->Arm();
    next->Arm();
    driver.PerceptionTick();
    driver.ActionTick(0);
    EXPECT_EQ(notes, (std::vector<std::string>{"perceive 2", "perceive 3", "act 2", "act 3"}));
    const auto errors = log.Messages(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no country 99"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no candidates of kind 4096"), std::string::npos) << errors[1];
}

struct SettingsCase {
    std::string rows;
    float perception;  // seconds between ticks
    float action;
    float hardcoreAction;
    int errors;
};

TEST(BotsDriver, BotsValuesThatCannotBeUsedAreLoggedAndReplacedByTheShippedOnes) {
    const std::vector<SettingsCase> cases{
        // Missing cells read as 0: every rate, ratio, length and minimum is replaced.
        {"", 10.0f, 15.0f, 7.5f, 10},
        // Rates divide as floats.
        {"Actions Per Minute,7\nHardcore Actions Per Minute,9\nPerceptions Per Minute,8\n", 7.5f,
         60.0f / 7.0f, 60.0f / 9.0f, 7},
        // A ratio of 1 would give up at once; a negative rate never ticks.
        {"Ratio Destruction Causing Surrender,1\nRatio Strength Of Leader Causing Surrender,3\n"
         "Perceptions Per Minute,-2\nMin Defensive Dravel Rockets,0\nMin Aggressive Dravel Rockets,3\n",
         10.0f, 15.0f, 7.5f, 8},
    };
    for (const auto& c : cases) {
        CapturingLog log;
        const auto data = TestStaticData(WorldGlobals() + "\n> Bots\n" + c.rows);
        const auto settings = BotsController::Settings::From(*data);
        int replaced = 0;
        for (const auto& message : log.Messages(LogSeverity::Error)) {
            replaced += message.find("cannot be used") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(replaced, c.errors) << c.rows;
        BotsController driver(settings, {});
        EXPECT_FLOAT_EQ(driver.PerceptionInterval(), c.perception) << c.rows;
        EXPECT_FLOAT_EQ(driver.ActionInterval(), c.action) << c.rows;
        EXPECT_FLOAT_EQ(60.0f / settings.HardcoreActionsPerMinute, c.hardcoreAction) << c.rows;
        EXPECT_GT(settings.DestructionRatio, 1.0f);
        EXPECT_GT(settings.LeaderRatio, 1.0f);
        EXPECT_GT(settings.SizeReductionRatio, 1.0f);
        EXPECT_GT(settings.EarlyGameLength, 0.0f);
        EXPECT_GE(settings.MinDefensiveDravelRockets, 1);
        EXPECT_GE(settings.MinAggressiveDravelRockets, 1);
        EXPECT_GT(settings.CommonSenseMinNations, 0.0f);
    }
}

RemotePlayerSetup Rolls(int personality, int strategy) {
    return RemotePlayerSetup(0, Rockets::WeaponType::Tsar, Rockets::WeaponType::Trident, personality,
                             strategy);
}

// Superpower 1 holds six tiles, 2 and 3 one each, all with a bot.
struct Lopsided : BotsWorld {
    Lopsided() {
        one = AddSuperpower(1, {0, 1, 2, 3, 4, 5});
        two = AddSuperpower(2, {6});
        three = AddSuperpower(3, {7});
        for (int id = 2; id <= 3; ++id) {
            driver->AddBot(bots->Create(id, Rolls(2, 1)));
        }
        driver->AddBot(bots->Create(1, Rolls(2, 1)));
    }
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Superpowers::ISuperpower> three;
};

TEST(BotsDriver, ABotGivingUpMidTickLeavesTheNextBotPerceivedAndTheBiggestStays) {
    Lopsided world;
    const auto bots = world.driver->Bots();
    ASSERT_EQ(bots.size(), 3u);
    const auto& third = bots[1];
    world.driver->PerceptionTick();

    // A sixth of the leader's size is terribly behind it (the leader's ratio is 5).
    EXPECT_FALSE(world.two->IsAlive());
    EXPECT_FALSE(world.three->IsAlive()) << "the bot after the one that gave up was not perceived";
    EXPECT_TRUE(world.one->IsAlive());
    ASSERT_EQ(world.driver->Bots().size(), 1u);
    EXPECT_EQ(world.driver->Bots().front()->SuperpowerId(), 1);

    // Every power is perceived, the bot itself included, strongest first.
    ASSERT_EQ(third->EnemiesPerception().size(), 3u);
    EXPECT_EQ(third->GetPerceptionOfPower(3).NationsCount(), 1.0f);
    EXPECT_EQ(third->EnemiesPerception().front().NationsCount(), 6.0f);
    // Its own figures weigh twice, and it saw superpower 2 after it gave up its nations:
    // (1 + 6 + 0 + 1) / 4 nations.
    EXPECT_EQ(third->GetPerceptionOfPower(2).NationsCount(), 0.0f);
    EXPECT_FLOAT_EQ(third->GlobalSituation().NationsCount(), 2.0f);
    EXPECT_FLOAT_EQ(third->RelationToOthers().NationsCount(), -1.0f);
    EXPECT_EQ(third->GlobalSituation().SuperpowerId(), 3);
}

TEST(BotsDriver, LosingNationsCannotFireOnTheFirstTickAndFiresOnceMoreThanHalfGoAtOnce) {
    BotsWorld world;
    const auto one = world.AddSuperpower(1, {0, 1, 2, 3});
    const auto two = world.AddSuperpower(2, {4, 5, 6, 7});
    world.driver->AddBot(world.bots->Create(2, Rolls(2, 1)));
    world.driver->PerceptionTick();
    EXPECT_TRUE(two->IsAlive()) << "the previous situation of the first tick holds zeros";
    // Half of four lost since the last tick is not under half (the ratio is 2).
    const auto third = two->Nations()[2];
    const auto fourth = two->Nations()[3];
    two->Nations().RemoveAt(3);
    two->Nations().RemoveAt(2);
    world.driver->PerceptionTick();
    EXPECT_TRUE(two->IsAlive());
    two->Nations().Add(third);
    two->Nations().Add(fourth);
    world.driver->PerceptionTick();
    // Three of four at once.
    two->Nations().RemoveAt(3);
    two->Nations().RemoveAt(2);
    two->Nations().RemoveAt(1);
    world.driver->PerceptionTick();
    EXPECT_FALSE(two->IsAlive());
    (void)one;
}

TEST(BotsDriver, ADravelStrikeIsPutOnThePowerItHitMostAtTheNextPerceptionTickTheLastOfEqualsWinning) {
    BotsWorld world;
    world.AddSuperpower(1, {0, 1});
    const auto two = world.AddSuperpower(2, {7});
    world.AddSuperpower(3, {6});
    const auto from = world.Armed(*two, 3).front();
    const auto strike = [&](std::vector<std::pair<int, int>> hits) {
        for (const auto& hit : hits) {
            world.offence->Launch(two, from, world.CountryPosition(hit.first),
                                  world.RowOf(Rockets::WeaponType::Cruise));
            world.offenders->Entities().back()->SetDamageDistribution({hit});
        }
        world.scene->Resolve<Rockets::Offenders::IDravelNotifier>()->DravelLaunched().Raise(two);
    };
    // One country of superpower 1 and one of 3 hit: equal counts, and 3 was counted last.
    strike({{0, 5}, {6, 5}});
    EXPECT_TRUE(world.driver->DravelsLaunched().empty()) << "attributed only at the next perception tick";
    world.driver->PerceptionTick();
    EXPECT_EQ(world.driver->DravelsLaunched(), (std::vector<BotsController::Dravel>{{2, 3}}));
    // The record lives until the end of the next action tick.
    world.driver->OnUpdate(world.driver->ActionInterval() + 0.01f);
    EXPECT_TRUE(world.driver->DravelsLaunched().empty());
    // Two of 1's countries now: more hits than on 3, whatever the order.
    strike({{1, 5}});
    world.driver->PerceptionTick();
    EXPECT_EQ(world.driver->DravelsLaunched(), (std::vector<BotsController::Dravel>{{2, 1}}));
}

// Every draw is the same value.
class FixedDraws final : public Engine::IRandomSource {
public:
    explicit FixedDraws(float value) : value_(value) {}
    int Range(int minInclusive, int) override { return minInclusive; }
    float Value() override { return value_; }

private:
    float value_;
};

class NotedAnnouncements final : public BotsController::Announcer {
public:
    void Post(const UiSystem::SuperpowerAnnouncementData& data) override { ids.push_back(data.SuperpowerId); }
    std::vector<int> ids;
};

// Three bots with loaded Dravel strikes and five cruise rockets at each nation: 1 on tiles 0 and 4,
// 2 on tile 7 and 3 on tile 3 (no tile of 1 borders one of 2 or 3). The world's own driver holds no
// bots; this one draws `draw` every time and is ticked by the test alone.
struct Counterstrikes : BotsWorld {
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

    explicit Counterstrikes(float draw) {
        powers = {AddSuperpower(1, {0, 4}), AddSuperpower(2, {7}), AddSuperpower(3, {3})};
        BotsController::Services s;
        s.Superpowers = scene->Resolve<Storage<Superpowers::ISuperpower>>();
        s.Actions = scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
        s.StateOfWar =
            scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>();
        s.Offenders = offenders;
        s.Nations = scene->Resolve<Storage<Nations::INation>>();
        s.Dravel = announced;
        s.DravelNotifier = scene->Resolve<Rockets::Offenders::IDravelNotifier>();
        s.Random = std::make_shared<FixedDraws>(draw);
        counter = std::make_shared<BotsController>(BotsController::Settings{}, std::move(s));
        for (const auto& power : powers) {
            Armed(*power, 5);
            counter->AddBot(bots->Create(power->StaticData()->SuperpowerId(), Rolls(2, 1)));
        }
        LoadStrikes();
    }
    // Ends the reload a strike starts, too.
    void LoadStrikes() {
        for (const auto& power : powers) {
            const auto load = power->Abilities()->Dravel()->Cooldown();
            const auto reload = std::dynamic_pointer_cast<Superpowers::Abilities::IDravelLoadProgress>(load);
            if (const auto time = reload ? reload->FixedTimeCooldown() : nullptr) {
                time->SetProgress(1.0f);
            }
            load->SetProgress(1.0f);
        }
    }
    // Rockets from `from`'s tile, one on each tile, announced as a Dravel strike of its owner.
    void Strike(int from, const std::vector<int>& tiles) {
        const auto origin = nations->GetNationByCountryId(from);
        const auto power = powers[static_cast<std::size_t>(origin->Owner() - 1)];
        for (const int tile : tiles) {
            offence->Launch(power, origin, CountryPosition(tile), RowOf(Rockets::WeaponType::Cruise));
            offenders->Entities().back()->SetDamageDistribution({{tile, 5}});
        }
        // The launches end the peace; the bots' other choices are not under test here.
        StateOfWar()->SetIsPeacePossible(true);
        scene->Resolve<Rockets::Offenders::IDravelNotifier>()->DravelLaunched().Raise(power);
    }
    // The owner's rockets in flight, and of them those aimed at a tile of superpower 1.
    std::pair<int, int> RocketsOf(int owner) {
        std::pair<int, int> count{0, 0};
        for (const auto& offender : offenders->Entities()) {
            if (offender->OwnerId() == owner) {
                ++count.first;
                const auto target = nations->GetNationByCountryId(
                    Rockets::Offenders::OffenderExtensions::GetTargetGraphId(*offender));
                count.second += target && target->Owner() == 1 ? 1 : 0;
            }
        }
        return count;
    }
    std::vector<std::shared_ptr<Superpowers::ISuperpower>> powers;
    std::shared_ptr<NotedAnnouncements> announced = std::make_shared<NotedAnnouncements>();
    std::shared_ptr<BotsController> counter;
};

TEST(BotsDriver, ADravelStrikeIsAnsweredOnTheFirstActionTickAfterItsAttributionNeverByItsLauncher) {
    struct Case {
        float draw;
        bool twoStrikesOne;          // 2 strikes tile 4 of 1 after 1's strike
        std::vector<int> answering;  // in bot order
    };
    // 1 strikes tiles 7 and 3: equal counts, and 3, counted last, was hit hardest. Drawn 1: only 3
    // answers. Drawn 0: every other loaded bot answers the attacker too. A bot that launched a strike
    // answers none that tick, not even one on itself.
    for (const auto& c : {Case{1.0f, false, {3}}, Case{0.0f, false, {2, 3}}, Case{0.0f, true, {3}}}) {
        Counterstrikes world(c.draw);
        auto& driver = *world.counter;
        driver.OnUpdate(10.5f);  // a perception tick: the bots see the world
        world.Strike(0, {7, 3});
        if (c.twoStrikesOne) {
            world.Strike(7, {4});
        }
        driver.OnUpdate(5.0f);  // an action tick before the strikes are attributed
        EXPECT_TRUE(world.announced->ids.empty()) << c.draw;
        driver.OnUpdate(5.0f);  // the perception tick that attributes them
        auto attributed = std::vector<BotsController::Dravel>{{1, 3}};
        if (c.twoStrikesOne) {
            attributed.push_back({2, 1});
        }
        ASSERT_EQ(driver.DravelsLaunched(), attributed) << c.draw;
        // A strike unloads its launcher's ability; here every one has loaded again.
        world.LoadStrikes();
        std::vector<std::pair<int, int>> before;
        for (const int id : {1, 2, 3}) {
            before.push_back(world.RocketsOf(id));
        }
        driver.OnUpdate(9.6f);  // the next action tick answers
        EXPECT_EQ(world.announced->ids, c.answering) << c.draw << " " << c.twoStrikesOne;
        for (const int id : {1, 2, 3}) {
            const bool answered = std::find(c.answering.begin(), c.answering.end(), id) != c.answering.end();
            const auto now = world.RocketsOf(id);
            const auto& then = before[static_cast<std::size_t>(id - 1)];
            // An answer is five rockets, all on the attacker.
            EXPECT_EQ(now.first - then.first, answered ? 5 : 0) << c.draw << " superpower " << id;
            EXPECT_EQ(now.second - then.second, answered ? 5 : 0) << c.draw << " superpower " << id;
        }
        EXPECT_TRUE(driver.DravelsLaunched().empty()) << "the record ends with that action tick";

        // Loaded again, nobody answers the same strikes twice.
        world.LoadStrikes();
        world.StateOfWar()->SetIsPeacePossible(true);
        const auto answered = world.announced->ids;
        driver.ActionTick(0);
        EXPECT_EQ(world.announced->ids, answered) << c.draw;
    }
}

TEST(DefaultBot, RollsModuloThreeGiveThePersonalityAndAStrategyOfItsOwn) {
    BotsWorld world;
    world.AddSuperpower(1, {0});
    world.AddSuperpower(2, {7});
    const std::vector<std::string> strategies{"<b>ExpansiveBotStrategy</b>", "<b>ScientificBotStrategy</b>",
                                              "<b>AggressiveBotStrategy</b>", "<b>ExpansiveBotStrategy</b>"};
    const std::vector<std::string> personalities{
        "<b>AggressiveBotPersonality</b>", "<b>DefensiveBotPersonality</b>", "<b>BalancedBotPersonality</b>",
        "<b>AggressiveBotPersonality</b>"};
    std::shared_ptr<Bots::Strategies::IBotStrategy> previous;
    for (int roll = 0; roll < 4; ++roll) {
        const auto bot = world.bots->Create(2, Rolls(roll, roll));
        ASSERT_TRUE(bot->Strategy());
        EXPECT_EQ(bot->Strategy()->ToString(), strategies[static_cast<std::size_t>(roll)]);
        EXPECT_EQ(bot->Personality().ToString(), personalities[static_cast<std::size_t>(roll)]);
        EXPECT_NE(bot->Strategy(), previous);
        previous = bot->Strategy();
    }
}

}  // namespace
}  // namespace Quorvel::Testing
