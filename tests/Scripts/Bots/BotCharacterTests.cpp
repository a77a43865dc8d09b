/*
 * Pins down the parts that give a bot its character: the ordered priority list, the three fixed
 * personalities, the common sense thresholds that shift with play time, and the superweapon
 * ratings read from a table. The list and the personalities are tested directly as plain objects.
 * The other two are built from small text tables, so their tests cover the path from table row to
 * returned number. Common sense also needs a stored play time, which a fixture supplies before
 * constructing it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Bots/Perception/CommonSense.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "Bots/Strategies/PrioritiesList.h"
#include "Bots/SuperweaponsPerception.h"
#include "CapturingLog.h"
#include "Data/DataRepositoryInstaller.h"
#include "Game/PlayTime/PlayTimeKind.h"
#include "TestStaticData.h"
#include "logging/LogSeverity.h"

namespace Quorvel::Testing {
namespace {

using Bots::Personalities::BotEmotion;
using Bots::Strategies::PrioritiesList;
using Rockets::WeaponType;

enum class Kind { A, B, C, D };

// Copies the list into a vector, so that one comparison covers contents, order and length,
// duplicates included.
std::vector<Kind> Items(const PrioritiesList<Kind>& list) {
    return {list.begin(), list.end()};
}

// Three ways in, three rules for a value already present. Add leaves it where it is, Set takes it
// out and puts it at the index, and Insert adds it again without looking.
TEST(PrioritiesList, AddKeepsTheFirstPlaceSetMovesAValueAndInsertDoesNotLook) {
    PrioritiesList<Kind> added;
    added.Add(Kind::A);
    added.Add(Kind::B);
    added.Add(Kind::A);
    EXPECT_EQ(Items(added), (std::vector<Kind>{Kind::A, Kind::B}));

    PrioritiesList<Kind> moved;
    for (const Kind k : {Kind::A, Kind::B, Kind::C}) {
        moved.Add(k);
    }
    // C leaves index 2 before going in at 0, so A and B each move down one place and the length
    // stays three.
    moved.Set(0, Kind::C);
    EXPECT_EQ(Items(moved), (std::vector<Kind>{Kind::C, Kind::A, Kind::B}));

    PrioritiesList<Kind> grown;
    grown.Add(Kind::A);
    grown.Add(Kind::B);
    // D is new, so Set makes room instead of overwriting: B moves from index 1 to 2 and the list
    // grows to three.
    grown.Set(1, Kind::D);
    EXPECT_EQ(Items(grown), (std::vector<Kind>{Kind::A, Kind::D, Kind::B}));

    PrioritiesList<Kind> doubled;
    doubled.Add(Kind::A);
    doubled.Insert(0, Kind::A);
    EXPECT_EQ(Items(doubled), (std::vector<Kind>{Kind::A, Kind::A}));
}

TEST(PrioritiesList, AnIndexPastTheEndIsRefusedWithoutLosingTheValue) {
    PrioritiesList<Kind> list;
    list.Add(Kind::A);
    list.Add(Kind::B);
    // With A taken out only index 0 or 1 exists.
    EXPECT_THROW(list.Set(2, Kind::A), std::out_of_range);
    // The refused Set must leave the list as it was. Removing A first and checking the index
    // afterwards would leave only B here.
    EXPECT_EQ(Items(list), (std::vector<Kind>{Kind::A, Kind::B}));
    // The same index is valid for a new value: nothing is taken out, the size is still two, and
    // index 2 is the place just past the end, so C is appended.
    list.Set(2, Kind::C);
    EXPECT_EQ(Items(list), (std::vector<Kind>{Kind::A, Kind::B, Kind::C}));
}

TEST(BotPersonalities, HoldTheirFixedTraitsAndTryJealousyBeforeRuthlessness) {
    const Bots::Personalities::AggressiveBotPersonality aggressive;
    const Bots::Personalities::BalancedBotPersonality balanced;
    const Bots::Personalities::DefensiveBotPersonality defensive;
    struct Case {
        const Bots::Personalities::IBotPersonality* personality;
        // In the order of the getter calls in the loop below: production, offensive and defensive
        // bias, opportunism, vindictiveness, jealousy, ruthlessness, treachery. The comparison is
        // exact, so a trait has to be the very same float, not merely a close one.
        std::vector<float> traits;
        std::string text;
    };
    const std::vector<Case> cases{
        {&aggressive,
         {0.8f, 1.5f, 0.7f, 0.75f, 0.6666667f, 0.6666667f, 0.1f, 0.4f},
         "<b>AggressiveBotPersonality</b>"},
        {&balanced, {1.0f, 1.0f, 1.0f, 0.25f, 0.25f, 0.5f, 0.25f, 0.3f}, "<b>BalancedBotPersonality</b>"},
        {&defensive,
         {1.0f, 0.7f, 1.3f, 0.75f, 1.0f / 3.0f, 0.6666667f, 1.0f / 3.0f, 0.2f},
         "<b>DefensiveBotPersonality</b>"},
    };
    for (const auto& c : cases) {
        const auto& p = *c.personality;
        EXPECT_EQ(
            (std::vector<float>{p.ProductionBias(), p.OffensiveBias(), p.DefensiveBias(), p.Opportunism(),
                                p.Vindictiveness(), p.Jealousy(), p.Ruthlessness(), p.Treachery()}),
            c.traits)
            << c.text;
        EXPECT_EQ(p.ToString(), c.text);
        // The begin and end iterators come from two separate calls, so EmotionPriorities has to
        // hand out the same stored list both times.
        EXPECT_EQ((std::vector<BotEmotion>{p.EmotionPriorities().begin(), p.EmotionPriorities().end()}),
                  (std::vector<BotEmotion>{BotEmotion::Jealousy, BotEmotion::Ruthlessness}));
    }
}

// Common sense over a " Bots" table, at a given play time.
struct Sense {
    // The play time is set on the model before it is stored, and the storage is filled before
    // common sense is built on it, so a threshold read afterwards sees the wanted time. The caller
    // passes only the rows, as the section heading is added here.
    Sense(const std::string& bots, float playTime)
        : storage(std::make_shared<Game::PlayTime::Generated::PlayTimeStorage>(
              std::make_shared<Game::PlayTime::Generated::PlayTimeReactivePresenterFactory>())) {
        auto model = std::make_shared<Game::PlayTime::PlayTimeModel>(1);
        model->SetPlayTime(playTime);
        storage->Add(std::static_pointer_cast<Game::PlayTime::IPlayTime>(model));
        sense =
            std::make_shared<Bots::Perception::CommonSense>(storage, *TestDataRepository("> Bots\n" + bots));
    }
    std::shared_ptr<Game::PlayTime::Generated::PlayTimeStorage> storage;
    std::shared_ptr<Bots::Perception::CommonSense> sense;
};

// Only the nation counts and the length vary; the ratios and pact values are fixed and reappear as
// expected numbers in the tests. std::to_string writes a float with six decimals, so a length of
// 600 becomes 600.000000.
std::string BotsTable(int earlyNations, int lateNations, float length) {
    return "Common Sense Min Rockets Ratio,0.5\nLate Game Min Rockets Ratio,0.3\n"
           "Common Sense Min Research Ratio,0.25\nCommon Sense Min Nations," +
           std::to_string(earlyNations) + "\nLate Game Min Nations," + std::to_string(lateNations) +
           "\nEarly And Mid Game Length," + std::to_string(length) +
           "\nPact Attack Incentive,1.5\nPact Attack Timeout,120\n";
}

TEST(CommonSense, MovesItsThresholdsTowardTheLateGameAndRoundsHalvesToEven) {
    struct Case {
        int early;
        int late;
        float playTime;
        int healthy;
        int critical;
        float rockets;
    };
    // The thresholds move in a straight line over the 600 length. At 300 the rocket ratio is
    // halfway between 0.5 and 0.3, which gives 0.4. The share has to stop at 1: at 9000 an
    // unlimited one would be 15, and 4 + 15 * (2 - 4) would ask for -26 nations. The two halfway
    // rows need each other, since 4.5 to 4 and 5.5 to 6 together rule out both always rounding up
    // and always rounding down.
    const std::vector<Case> cases{
        {4, 5, 300.0f, 4, 1, 0.4f},   // halfway, 4.5 rounds to 4
        {5, 6, 300.0f, 6, 1, 0.4f},   // 5.5 rounds to 6
        {4, 2, 0.0f, 4, 1, 0.5f},     // the early values at the start
        {4, 2, 600.0f, 2, 0, 0.3f},   // the late game has begun
        {4, 2, 9000.0f, 2, 0, 0.3f},  // and stays
    };
    for (const auto& c : cases) {
        Sense s(BotsTable(c.early, c.late, 600.0f), c.playTime);
        EXPECT_EQ(s.sense->HealthyAmountOfNations(), c.healthy)
            << c.early << "->" << c.late << " at " << c.playTime;
        EXPECT_EQ(s.sense->CriticalAmountOfNations(), c.critical) << c.playTime;
        EXPECT_FLOAT_EQ(s.sense->MinRocketsRatio(), c.rockets) << c.playTime;
    }
    // These three values are expected exactly as the table gives them.
    Sense s(BotsTable(3, 2, 600.0f), 0.0f);
    EXPECT_FLOAT_EQ(s.sense->MinResearchRatio(), 0.25f);
    EXPECT_FLOAT_EQ(s.sense->PactAttackIncentive(), 1.5f);
    EXPECT_FLOAT_EQ(s.sense->PactAttackTimeout(), 120.0f);
}

// At play time 0 with length 0, a plain division would be 0 / 0, which is NaN. The late values are
// expected instead: two nations and a ratio of 0.3, not the early four and 0.5.
TEST(CommonSense, AGameWithoutEarlyAndMidPartsIsLateFromTheStart) {
    for (const float length : {0.0f, 1e-45f}) {
        Sense s(BotsTable(4, 2, length), 0.0f);
        EXPECT_EQ(s.sense->HealthyAmountOfNations(), 2) << length;
        EXPECT_EQ(s.sense->CriticalAmountOfNations(), 0) << length;
        EXPECT_FLOAT_EQ(s.sense->MinRocketsRatio(), 0.3f) << length;
    }
}

TEST(SuperweaponsPerception, TakesOnlyExactWeaponNamesAndLogsTheRest) {
    CapturingLog log;
    // Besides two good rows, the table holds a name in the wrong case, a number, a name with a
    // leading space and one with a trailing space. The refused rows carry 0.5 three times, so
    // accepting one would show up as a sum of 1.5 instead of 0.
    const Bots::SuperweaponsPerception perception(
        *Data::DataRepositoryInstaller(
             {Data::TextAsset{
                 "Superweapons",
                 "Id,Attack,Defense,Production\nTsar,0.9,0.1,0.2\nhypersonicmissile,0.5,0.5,0.5\n"
                 "210,0.5,0.5,0.5\n IronDome,0.5,0.5,0.5\nTrident ,0.5,0.5,0.5\n"
                 "KaliStorm,0.3,0.7,0.1\n"}})
             .Initialize());
    const auto tsar = perception.GetPerception(WeaponType::Tsar);
    // The table's Attack column is what comes back as Offense.
    EXPECT_FLOAT_EQ(tsar.Offense, 0.9f);
    EXPECT_FLOAT_EQ(tsar.Defense, 0.1f);
    EXPECT_FLOAT_EQ(tsar.Production, 0.2f);
    const auto kali = perception.GetPerception(WeaponType::KaliStorm);
    EXPECT_FLOAT_EQ(kali.Defense, 0.7f);
    EXPECT_FLOAT_EQ(kali.Production, 0.1f);
    // CobaltBomb has no row at all, so a weapon nobody described also yields zeros rather than an
    // exception.
    for (const WeaponType unnamed : {WeaponType::HypersonicMissile, WeaponType::DirtyBomb,
                                     WeaponType::IronDome, WeaponType::Trident, WeaponType::CobaltBomb}) {
        const auto value = perception.GetPerception(unnamed);
        EXPECT_EQ(value.Offense + value.Defense + value.Production, 0.0f) << static_cast<int>(unnamed);
    }
    const auto errors = log.Messages(Utilities::Logging::LogSeverity::Error);
    // The message must quote the name untrimmed, spaces included. The brackets in the failure text
    // make those spaces visible.
    for (const std::string name : {"hypersonicmissile", "210", " IronDome", "Trident "}) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), "Non-existing superweapon described: " + name),
                  errors.end())
            << "[" << name << "]";
    }
}

}  // namespace
}  // namespace Quorvel::Testing
