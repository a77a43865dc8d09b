/*
 * Checks how bots put a value on tiles and superpowers. The first test works on bare values,
 * covering component arithmetic, the order CompareTo gives and the rank of an empty strength. The
 * others build a small world with two superpowers and ask its perception factory to describe one
 * tile as a given superpower sees it, under a given personality. Their expected figures follow
 * from tile ownership, silo contents and activity, so each test sets those up before calling
 * Create.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bots/Perception/GeneralValuePerception.h"
#include "Bots/Perception/SuperpowerStrengthPerception.h"
#include "BotsWorld.h"

namespace Quorvel::Testing {
namespace {

using Bots::Perception::GeneralValuePerception;
using Bots::Perception::SuperpowerStrengthPerception;
using Rockets::WeaponType;

TEST(ValuePerceptions, StrengthArithmeticKeepsTheLeftIdAndEmptyComparesBelowEverything) {
    const SuperpowerStrengthPerception three(3, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f);
    const SuperpowerStrengthPerception five(5, 10.0f, 20.0f, 30.0f, 4.0f, 4.0f);
    // Each figure is added to its counterpart, such as production 1 + 10 = 11 and idle nations 1 +
    // 4 = 5. The id cannot be added, so the left operand's 3 stands.
    const auto sum = three + five;
    EXPECT_EQ(sum.SuperpowerId(), 3);
    EXPECT_EQ((std::vector<float>{sum.Production(), sum.Offense(), sum.Defense(), sum.NationsCount(),
                                  sum.IdleNationsCount()}),
              (std::vector<float>{11.0f, 22.0f, 33.0f, 6.0f, 5.0f}));
    EXPECT_EQ((five - three).SuperpowerId(), 5);
    EXPECT_EQ((five * 0.5f).Defense(), 15.0f);
    EXPECT_EQ((five / 4.0f).SuperpowerId(), 5);
    // Division scales the nation counts as well as the strengths: 4 nations / 4 = 1. The id is
    // left out of the scaling and stays 5.
    EXPECT_EQ((five / 4.0f).NationsCount(), 1.0f);
    // Vulnerability is the share of idle nations: 1 idle of 2 gives 0.5.
    EXPECT_FLOAT_EQ(three.Vulnerability(), 0.5f);

    const auto empty = SuperpowerStrengthPerception::Empty();
    EXPECT_EQ(empty.SuperpowerId(), -1);
    // NaN is unequal even to itself, so isnan is the only usable check here; EXPECT_EQ against NaN
    // would fail.
    EXPECT_TRUE(std::isnan(empty.Overall()));
    EXPECT_TRUE(std::isnan(empty.Vulnerability())) << "no nations: 0 / 0";
    // A plain less-than on NaN is false both ways round, which would make an empty strength tie
    // with everything. CompareTo therefore has to rank it explicitly, and the checks cover both
    // directions as well as two empties, which must tie for the order to stay consistent.
    EXPECT_LT(empty.CompareTo(three), 0);
    EXPECT_GT(three.CompareTo(empty), 0);
    EXPECT_EQ(empty.CompareTo(SuperpowerStrengthPerception::Empty()), 0);
    // The overall value is negative here, so an empty strength that merely counted as zero would
    // rank above it and fail the next check.
    const SuperpowerStrengthPerception negative(7, -100.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_LT(empty.CompareTo(negative), 0) << "below negative values too";

    // The arguments are defense, offense and production in that order, unlike the strength
    // perception, which takes production first after its id.
    const GeneralValuePerception value(1.0f, -2.0f, 3.0f);
    const auto abs = value.Abs();
    EXPECT_EQ((std::vector<float>{abs.Defense(), abs.Offense(), abs.Production()}),
              (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // Converting three gives defense 3, offense 2 and production 1. Added to 1, -2 and 3 that
    // makes 4, 0 and 4, and halving yields 2, 0 and 2.
    const auto scaled = (value + GeneralValuePerception(three)) / 2.0f;
    EXPECT_EQ((std::vector<float>{scaled.Defense(), scaled.Offense(), scaled.Production()}),
              (std::vector<float>{2.0f, 0.0f, 2.0f}));
    // Ordering looks at the overall sum alone: 1 - 2 + 3 = 2 equals 2 + 0 + 0, so values with
    // different components can still compare as equal.
    EXPECT_EQ(value.CompareTo(GeneralValuePerception(2.0f, 0.0f, 0.0f)), 0);
}

// Superpower 1 holds tiles 0 and 1, superpower 2 tile 2; tiles 3 to 7 are free.
struct Neighbours : BotsWorld {
    Neighbours() {
        one = AddSuperpower(1, {0, 1});
        two = AddSuperpower(2, {2});
    }
    std::shared_ptr<Nations::INation> NationOn(int graphId) { return nations->GetNationByCountryId(graphId); }
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
};

TEST(NationValuePerceptionFactory, CountsNeighboursForTheBeholder) {
    Neighbours world;
    struct Case {
        int beholder;
        int tile;
        // Borders held by the beholder. For beholder 1 on tile 0 this is tile 1, while tile 2
        // counts as an enemy and tile 4 as a free country. Beholder 3 holds nothing, so both held
        // neighbours turn into enemies and the row reads 0, 2, 1.
        int self;
        int enemies;
        int countries;
    };
    // Tile 0 borders 1 (superpower 1), 2 (superpower 2) and 4 (free).
    const std::vector<Case> cases{
        {1, 0, 1, 1, 1}, {2, 0, 1, 1, 1}, {3, 0, 0, 2, 1}, {1, 3, 1, 1, 1},  // tile 3 borders 2, 1 and 7
        {2, 6, 1, 0, 2},                                                     // tile 6 borders 7, 4 and 2
    };
    for (const auto& c : cases) {
        const auto p = world.perceptions->Create(c.beholder, c.tile, world.balanced);
        // The three kinds of neighbour split the borders without overlap, so in each row they add
        // up to the tile total of 3.
        EXPECT_EQ((std::vector<int>{p->SelfAdjacency(), p->EnemiesAdjacency(), p->CountriesAdjacency(),
                                    p->TilesAdjacency()}),
                  (std::vector<int>{c.self, c.enemies, c.countries, 3}))
            << "tile " << c.tile << " seen by " << c.beholder;
    }
}

TEST(NationValuePerceptionFactory, AFreeCountryHasNoOwnerRocketsOrActivity) {
    Neighbours world;
    const auto p = world.perceptions->Create(1, 4, world.balanced);
    EXPECT_EQ(p->CountryGraphId(), 4);
    // -1 stands for no owner, since real superpower ids such as 1 and 2 are in use.
    EXPECT_EQ(p->Owner(), -1);
    EXPECT_FALSE(p->IsCapital());
    EXPECT_EQ(
        (std::vector<int>{p->AttackersCount(), p->RocketsVariety(), p->DefendersCount(), p->SiloCapacity()}),
        (std::vector<int>{0, 0, 0, 0}));
    // Without an activity the progress reads as a full 1, not 0.
    EXPECT_EQ(p->ActivityProgress(), 1.0f);
    EXPECT_EQ(p->HitPoints(), world.countries->GetCountry(4)->HitPoints());
    // The country formulas: 1 own neighbour + 7 flat.
    EXPECT_FLOAT_EQ(p->Offense(), 8.0f);

    // Tile 0 is the first one given to superpower 1 and is its capital; tile 1, held by the same
    // superpower, is not.
    const auto capital = world.perceptions->Create(1, 0, world.balanced);
    EXPECT_EQ(capital->Owner(), 1);
    EXPECT_TRUE(capital->IsCapital());
    EXPECT_EQ(capital->SiloCapacity(), world.NationOn(0)->SiloCapacity());
    EXPECT_FALSE(world.perceptions->Create(1, 1, world.balanced)->IsCapital());

    // The country form of a nation's tile, whatever it is.
    const auto asCountry = world.perceptions->Create(1, *world.countries->GetCountry(0), world.balanced);
    // This overload is handed a country instead of a tile id and does not look up the nation
    // standing on it, so tile 0 loses its owner and silo although superpower 1 holds it.
    EXPECT_EQ(asCountry->Owner(), -1);
    EXPECT_EQ(asCountry->SiloCapacity(), 0);

    // The message is part of the expectation, so the exception is caught by hand; FAIL covers the
    // case where nothing is thrown.
    try {
        world.perceptions->Create(1, 99, world.balanced);
        FAIL() << "no country 99";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Nation value perception: requested country 99 does not exist!");
    }
}

TEST(NationValuePerceptionFactory, WeighsLongRangeRocketsAndCountsHeldOnesWhateverTheirState) {
    struct Case {
        std::string what;
        int icbm;
        int irbm;
        int cruise;
        int building;  // IRBMs under construction
        // Long-range rockets are weighted, divided by 1.5 and rounded to the nearest whole number.
        // An ICBM and an IRBM weigh 3, which gives 2; one IRBM gives 0.67 and two give 1.33, and
        // both round to 1.
        int attackers;
        // Number of different rocket types held, not of rockets: three cruise rockets still make
        // 1.
        int variety;
        // Cruise rockets count one for one here, without the weighting used for attackers.
        int defenders;
    };
    const std::vector<Case> cases{
        {"an ICBM and an IRBM: 3 / 1.5", 1, 1, 0, 0, 2, 2, 0},
        {"one IRBM: 0.67", 0, 1, 0, 0, 1, 1, 0},
        {"two IRBMs: 1.33", 0, 2, 0, 0, 1, 1, 0},
        {"cruise only", 0, 0, 3, 0, 0, 1, 3},
        {"an IRBM being built counts", 0, 1, 0, 1, 1, 1, 0},
        {"nothing", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh world per row keeps the rockets of one case out of the next one's silos.
        Neighbours world;
        auto& silos = *world.NationOn(1)->Silos();
        silos.GetRockets(WeaponType::ICBM).ModifyReadyCount(c.icbm);
        silos.GetRockets(WeaponType::IRBM).ModifyReadyCount(c.irbm);
        silos.GetRockets(WeaponType::IRBM).StartConstruction(c.building);
        silos.GetRockets(WeaponType::Cruise).ModifyReadyCount(c.cruise);
        const auto p = world.perceptions->Create(1, 1, world.balanced);
        EXPECT_EQ((std::vector<int>{p->AttackersCount(), p->RocketsVariety(), p->DefendersCount()}),
                  (std::vector<int>{c.attackers, c.variety, c.defenders}))
            << c.what;
    }
}

TEST(NationValuePerceptionFactory, ReadsTheActivityProgressAndWeighsEachFigureByItsBias) {
    Neighbours world;
    const auto nation = world.NationOn(1);
    const auto action = world.factory->Create(1, 10.0f, GameActions::GameActionType::Research, false);
    // Progress is set by hand, so the test does not have to let any time pass.
    action->SetProgress(0.25f);
    nation->SetActivity(action);
    const auto busy = world.perceptions->Create(1, 1, world.balanced);
    EXPECT_FLOAT_EQ(busy->ActivityProgress(), 0.25f);

    const Bots::Personalities::AggressiveBotPersonality aggressive;
    // The nation is unchanged since the balanced perception above, so the two differ by the
    // personality's biases alone.
    const auto biased = world.perceptions->Create(1, 1, aggressive);
    EXPECT_FLOAT_EQ(biased->Offense(), busy->Offense() * 1.5f);
    EXPECT_FLOAT_EQ(biased->Defense(), busy->Defense() * 0.7f);
    EXPECT_FLOAT_EQ(biased->Production(), busy->Production() * 0.8f);
    // The overall value adds up figures that are already biased. Balanced figures of 10 each would
    // become 15, 7 and 8, for an overall of 30.
    EXPECT_FLOAT_EQ(biased->Overall(), biased->Offense() + biased->Defense() + biased->Production());
}

}  // namespace
}  // namespace Quorvel::Testing
