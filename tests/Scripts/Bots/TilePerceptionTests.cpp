/*
 * Pins down the offence, defence and production figures of a tile, once for free countries and
 * once for nations. Two builders supply a worked example of each kind. The first test compares
 * their figures with fixed numbers; the second alters an input, case by case, and compares the
 * result with what that change should give. Its defence baselines come from the code under test,
 * so a wrong baseline is noticed only by the first test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Bots/Perception/NationValuePerception.h"
#include "Bots/Perception/TilePerception.h"

namespace Quorvel::Testing {
namespace {

using namespace Bots::Perception;

struct Formulas {
    // Declared before the two algorithms, because members are initialised in order of declaration
    // and both take this pointer.
    std::shared_ptr<DefaultTilePerceptionCalculation> calculation =
        std::make_shared<DefaultTilePerceptionCalculation>(std::make_shared<DefaultTilePerceptionSettings>());
    CountryPerceptionAlgorithm country{calculation};
    NationPerceptionAlgorithm nation{calculation};
};

// A free country: 6 neighbours (2 of the beholder's nations, 1 of another power, 3 countries),
// 40 hit points, elongation 0.3, nothing en route.
NationValuePerception FreeCountry() {
    // The -1 marks a country without an owner. The three adjacency counts below add up to the six
    // tiles: 2 + 1 + 3.
    NationValuePerception p(5, -1);
    p.SetTilesAdjacency(6);
    p.SetSelfAdjacency(2);
    p.SetEnemiesAdjacency(1);
    p.SetCountriesAdjacency(3);
    p.SetHitPoints(40.0f);
    p.SetChileFactor(0.3f);
    return p;
}

// A nation with the same neighbours, 50 hit points, 2 attackers of 3 kinds, 2 defenders, 5 silos, idle.
NationValuePerception Nation() {
    NationValuePerception p(5, 2);
    p.SetTilesAdjacency(6);
    p.SetSelfAdjacency(2);
    p.SetEnemiesAdjacency(1);
    p.SetCountriesAdjacency(3);
    p.SetHitPoints(50.0f);
    p.SetAttackersCount(2);
    p.SetRocketsVariety(3);
    p.SetDefendersCount(2);
    p.SetSiloCapacity(5);
    p.SetActivityProgress(1.0f);
    return p;
}

TEST(TilePerceptionFormulas, ValueTheWorkedFreeCountryAndNation) {
    const Formulas f;
    const auto country = FreeCountry();
    EXPECT_FLOAT_EQ(f.country.GetOffense(country), 9.0f);
    EXPECT_NEAR(f.country.GetDefense(country), 6.5667f, 1e-4f);
    EXPECT_FLOAT_EQ(f.country.GetProduction(country), 6.0f);

    const auto nation = Nation();
    EXPECT_FLOAT_EQ(f.nation.GetOffense(nation), 12.0f);
    EXPECT_NEAR(f.nation.GetDefense(nation), 6.6667f, 1e-4f);
    // This is 3 + 3.2. The silo part is four times the filled share, and 2 attackers plus 2
    // defenders fill 4 of 5 silos: 4 * 0.8 = 3.2. At progress 1 the activity part is 0.
    EXPECT_FLOAT_EQ(f.nation.GetProduction(nation), 6.2f);
}

TEST(TilePerceptionFormulas, EveryTermClampsItsInputAndNoFigureGoesBelowZero) {
    const Formulas f;
    using Figure = std::function<float(const Formulas&, const NationValuePerception&)>;
    const Figure countryDefense = [](const Formulas& f, const NationValuePerception& p) {
        return f.country.GetDefense(p);
    };
    const Figure nationDefense = [](const Formulas& f, const NationValuePerception& p) {
        return f.nation.GetDefense(p);
    };
    // Two attackers already reach the limit, since five give the same 12. Kinds of rocket add a
    // point apiece up to three, so having none leaves 9.
    const Figure nationOffense = [](const Formulas& f, const NationValuePerception& p) {
        return f.nation.GetOffense(p);
    };
    // The silo share stops at full: 4 rockets in 3 silos give 4, not 4 * 4 / 3, and a capacity of
    // 0 gives nothing. An activity adds the part still to go, 1 - 0.25 = 0.75.
    const Figure nationProduction = [](const Formulas& f, const NationValuePerception& p) {
        return f.nation.GetProduction(p);
    };
    struct Case {
        std::string what;
        // The free country (true) or the nation changed.
        bool country;
        std::function<void(NationValuePerception&)> change;
        Figure figure;
        float expected;
    };
    // Cases are written as differences from these. The 40 hit points are worth 1.6 and the cap
    // 2.0, so going above the cap adds 0.4 and a negative value takes off the full 1.6.
    const float countryBase = f.country.GetDefense(FreeCountry());
    const float nationBase = f.nation.GetDefense(Nation());
    const std::vector<Case> cases{
        {"hit points above the cap count as the cap", true, [](auto& p) { p.SetHitPoints(80.0f); },
         countryDefense, countryBase + 0.4f},
        {"negative hit points count nothing", true, [](auto& p) { p.SetHitPoints(-10.0f); }, countryDefense,
         countryBase - 1.6f},
        {"attacks en route take a point each, down to 0", true, [](auto& p) { p.SetAttacksEnRoute(10); },
         countryDefense, 0.0f},
        {"one attack en route", true, [](auto& p) { p.SetAttacksEnRoute(1); }, countryDefense,
         countryBase - 1.0f},
        {"a NaN sum is 0", true, [](auto& p) { p.SetHitPoints(std::numeric_limits<float>::quiet_NaN()); },
         countryDefense, 0.0f},
        {"five attackers add 7", false, [](auto& p) { p.SetAttackersCount(5); }, nationOffense, 12.0f},
        {"five defenders add 4", false, [](auto& p) { p.SetDefendersCount(5); }, nationDefense, nationBase},
        {"four kinds of rocket count three", false, [](auto& p) { p.SetRocketsVariety(4); }, nationOffense,
         12.0f},
        {"no kind of rocket", false, [](auto& p) { p.SetRocketsVariety(0); }, nationOffense, 9.0f},
        {"silos of no capacity are never filled", false, [](auto& p) { p.SetSiloCapacity(0); },
         nationProduction, 3.0f},
        {"a quarter through an activity", false, [](auto& p) { p.SetActivityProgress(0.25f); },
         nationProduction, 3.0f + 0.75f + 3.2f},
        {"more rockets than silos fill them", false, [](auto& p) { p.SetSiloCapacity(3); }, nationProduction,
         3.0f + 4.0f},
        {"no neighbours at all defend best", false,
         [](auto& p) {
             // Both counts go to 0 together, as enemies are among the neighbours. Defence rises
             // from 6.6667 to 9, so a zero count has to give the neighbour terms their full value.
             p.SetTilesAdjacency(0);
             p.SetEnemiesAdjacency(0);
         },
         nationDefense, 2.0f + 1.0f + 2.0f + 4.0f},
    };
    for (const auto& c : cases) {
        // A fresh example for each case, so that changes do not pile up.
        auto p = c.country ? FreeCountry() : Nation();
        c.change(p);
        EXPECT_NEAR(c.figure(f, p), c.expected, 1e-5f) << c.what;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
