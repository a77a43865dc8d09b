/*
 * Tests the model of a superpower in a running match and the code that reacts to it, on a small
 * globe of eight tiles. Much of the state sits in the blackboard returned by Effects(): levels,
 * build increments and the hit point multiplier are set there by key, and helpers, watchers and
 * model getters are checked for the result. Several tests save one match and load the bytes into a
 * second one built with newMatch false; the catalogue entries the save refers to have to be added
 * before Load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "MatchWorld.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "Superpowers/SuperpowerModel.h"
#include "Superpowers/SuperpowerSiloWatcher.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using Rockets::WeaponType;
using Superpowers::SuperpowerExtensions;
using Testing::MatchWorld;

// Tile t of the octant globe neighbours t ^ 1, t ^ 2 and t ^ 4.
struct OctantMatch : MatchWorld {
    // Pass false for a match that is to be filled by Load rather than started fresh.
    explicit OctantMatch(bool newMatch = true)
        : MatchWorld(Testing::OctantGlobe(), Testing::TestStaticData(), newMatch) {}
};

// The level index is the level less one, held at 0 from below, for Cruise, IRBM and ICBM; the
// other types give 0 whatever the levels are.
TEST(SuperpowerExtensions, LevelIndexCountIncrementAndTotalRockets) {
    struct Case {
        WeaponType type;
        int level;
        int index;
    };
    // Level 3 gives 2 and level 2 gives 1, while levels 0 and 1 both give 0, so the index never
    // reaches -1 here.
    const std::vector<Case> cases{{WeaponType::Cruise, 0, 0}, {WeaponType::Cruise, 1, 0},
                                  {WeaponType::IRBM, 3, 2},   {WeaponType::ICBM, 2, 1},
                                  {WeaponType::Tsar, 3, 0},   {WeaponType::None, 5, 0}};
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0, 1});
    for (const auto& c : cases) {
        // All three levels are set alike, so the index 0 expected for Tsar at level 3 can't have
        // been read from one of them.
        power->Effects().Set<std::int32_t>("Cruise", c.level);
        power->Effects().Set<std::int32_t>("IRBM", c.level);
        power->Effects().Set<std::int32_t>("ICBM", c.level);
        EXPECT_EQ(SuperpowerExtensions::GetRocketLevelIndex(*power, c.type), c.index)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(c.type) << " at level " << c.level;
    }

    // Only the Cruise increment is set; the other two types must not pick it up and stay at 1.
    power->Effects().Set<std::int32_t>("CruiseBuildIncrement", 4);
    EXPECT_EQ(SuperpowerExtensions::GetRocketCountIncrement(*power, WeaponType::Cruise), 4);
    EXPECT_EQ(SuperpowerExtensions::GetRocketCountIncrement(*power, WeaponType::IRBM), 1);
    EXPECT_EQ(SuperpowerExtensions::GetRocketCountIncrement(*power, WeaponType::ICBM), 1);

    auto nations = world.NationsOf(*power);
    nations[0]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(2);
    nations[0]->Silos()->GetRockets(WeaponType::ICBM).StartConstruction(1);
    nations[1]->Silos()->GetRockets(WeaponType::IRBM).ModifyReadyCount(2);
    // Dismantling takes the rocket from the ready ones, so this nation still counts 2: one ready
    // and one being dismantled. With 2 Cruise ready and 1 ICBM being built in the first nation,
    // the total is 5.
    nations[1]->Silos()->GetRockets(WeaponType::IRBM).StartDeconstruction(1);
    EXPECT_EQ(SuperpowerExtensions::GetTotalRocketCount(*power), 5)
        << "ready, being built and being dismantled";
}

// A country's maximum grows by the multiplier's change times its current hit points; its hit
// points follow the maximum.
TEST(HitPointsBonusWatcher, ARaisedMultiplierGrowsTheCountriesOfEveryNation) {
    struct Case {
        float hitPoints, maxHitPoints;
        float expectedHitPoints, expectedMax;
    };
    // The multiplier rises by 0.25. At 100 of 100 the maximum grows by 0.25 * 100 to 125. At 40 of
    // 100 it grows by only 0.25 * 40 to 110, and the hit points keep their share: 40 * 110 / 100 =
    // 44.
    const std::vector<Case> cases{{100.0f, 100.0f, 125.0f, 125.0f}, {40.0f, 100.0f, 44.0f, 110.0f}};
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0, 1});
    auto nations = world.NationsOf(*power);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto country = nations[i]->Country();
        // The maximum is set first, since hit points follow it; the value set last is then the one
        // the case names.
        country->SetMaxHitPoints(cases[i].maxHitPoints);
        country->SetHitPoints(cases[i].hitPoints);
    }

    power->Effects().Set("FogOfWar", false);
    EXPECT_FLOAT_EQ(nations[0]->Country()->MaxHitPoints(), 100.0f)
        << "another key leaves the countries alone";
    EXPECT_FLOAT_EQ(nations[1]->Country()->HitPoints(), 40.0f);

    power->Effects().Set("HitpointsMultiplier", 1.25f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(nations[i]->Country()->MaxHitPoints(), cases[i].expectedMax);
        EXPECT_FLOAT_EQ(nations[i]->Country()->HitPoints(), cases[i].expectedHitPoints);
    }
    power->Effects().Set("HitpointsMultiplier", 1.25f);
    EXPECT_FLOAT_EQ(nations[0]->Country()->MaxHitPoints(), 125.0f) << "the same value again changes nothing";
}

// A country at 0 hit points gains nothing from the multiplier, as its growth is 0.5 * 0. The
// change must take it out of play without stopping the pass over the other nations.
TEST(HitPointsBonusWatcher, ACountryWithoutHitPointsFallsAndTheOthersStillGrow) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0, 1, 2});
    auto nations = world.NationsOf(*power);
    nations[0]->Country()->SetHitPoints(0.0f);
    const float before = nations[2]->Country()->MaxHitPoints();

    power->Effects().Set("HitpointsMultiplier", 1.5f);
    EXPECT_EQ(nations[0]->Country()->State(), CountryState::Destroyed);
    EXPECT_TRUE(nations[0]->IsDisposing());
    // The fallen nation has left the superpower's collection, while the local list still holds all
    // three, which keeps the indices here valid.
    EXPECT_EQ(power->Nations().Count(), 2u);
    EXPECT_GT(nations[2]->Country()->MaxHitPoints(), before) << "the nation after the fallen one is reached";
}

// The countries of a saved match already carry the multiplier the blackboard restores, so a
// change after the reload measures from the restored value.
TEST(HitPointsBonusWatcher, AfterAReloadAChangeOfAnotherKeyLeavesHitPointsAlone) {
    std::string saved;
    float maxHitPoints = 0.0f;
    {
        // The first match lives in its own scope, so it is gone before the second is built and
        // only the saved bytes carry over.
        OctantMatch world;
        auto power = world.AddSuperpower(1, {0});
        power->Effects().Set("HitpointsMultiplier", 1.25f);
        maxHitPoints = world.NationsOf(*power)[0]->Country()->MaxHitPoints();
        saved = world.Save();
    }
    OctantMatch world(false);
    // The save refers to the superpower by id, so the catalogue needs this entry before Load can
    // find its static data.
    world.Entry(1, {0});
    world.Load(saved);
    auto power = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()
                     ->Entities()
                     .at(0);
    // These assertions establish the starting point: the multiplier is back and the country
    // already includes it.
    ASSERT_FLOAT_EQ(power->Effects().Get<float>("HitpointsMultiplier"), 1.25f);
    auto country = world.NationsOf(*power).at(0)->Country();
    ASSERT_FLOAT_EQ(country->MaxHitPoints(), maxHitPoints);

    // A watcher that began again from 1 would apply the bonus twice here. A country grown from 100
    // to 125 would gain another 0.25 * 125 and end at 156.25.
    power->Effects().Set("FogOfWar", false);
    EXPECT_FLOAT_EQ(country->MaxHitPoints(), maxHitPoints);
    EXPECT_FLOAT_EQ(country->HitPoints(), maxHitPoints);
}

TEST(SuperpowerModel, SaveLoadSaveGivesIdenticalBytesAndRestoresEveryEntry) {
    std::string saved;
    {
        OctantMatch world;
        auto power = world.AddSuperpower(1, {0, 1});
        auto rival = world.AddSuperpower(2, {7});
        power->Effects().Set<std::int32_t>("IRBM", 2);
        power->Effects().Set("HitpointsMultiplier", 1.5f);
        power->Effects().Set<std::int32_t>("Custom", 9);
        // A superpower that is no longer alive loses its nations, so the reload also has to bring
        // back an empty one.
        rival->SetIsAlive(false);
        saved = world.Save();
    }
    OctantMatch world(false);
    world.Entry(1, {0, 1});
    world.Entry(2, {7});
    world.Load(saved);
    // Comparing inside EXPECT_TRUE makes a failure print the message instead of two whole binary
    // saves.
    EXPECT_TRUE(world.Save() == saved) << "the reloaded match saves the same bytes";

    const auto& powers =
        world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()->Entities();
    ASSERT_EQ(powers.size(), 2u);
    const auto& power = powers[0];
    // Compares pointers: the reloaded model must share the catalogue's own object, not hold an
    // equal copy.
    EXPECT_EQ(power->StaticData(), world.catalogue->GetById(1));
    ASSERT_EQ(power->Nations().Count(), 2u);
    EXPECT_EQ(power->Capital(), power->Nations()[0]);
    EXPECT_EQ(power->Capital()->GraphId(), 0);
    EXPECT_TRUE(power->IsAlive());
    EXPECT_EQ(power->IRBMLevel(), 2);
    EXPECT_EQ(power->SiloCapacity(), 3);
    // A key with no getter on the model survives as well, so the blackboard is saved by its
    // contents and not by a fixed list of keys.
    EXPECT_EQ(power->Effects().Get<std::int32_t>("Custom"), 9);
    EXPECT_EQ(power->Superweapons(), (std::vector<WeaponType>{WeaponType::Tsar, WeaponType::Tsar}));
    ASSERT_NE(power->Abilities(), nullptr);
    EXPECT_EQ(power->Abilities()->SuperpowerId(), 1);
    EXPECT_FALSE(powers[1]->IsAlive());
    EXPECT_EQ(powers[1]->Nations().Count(), 0u);
}

TEST(SuperpowerModel, SuperweaponsAreTwoWeaponTypesInEightBytes) {
    namespace MS = Quor::MVRP::Serialization;
    // Selects the superweapons alone in the patch mask, so the buffers below hold that one member.
    constexpr std::uint64_t superweaponsBit = std::uint64_t{1} << 11;
    Superpowers::SuperpowerModel power(0, nullptr, {WeaponType::Trident, WeaponType::KaliStorm});
    const auto bytes = power.GetPatchByMask(superweaponsBit, nullptr);
    // Each weapon type is a 32-bit integer with its lowest byte first, so Trident is 200 followed
    // by three zero bytes. The size is fixed at two slots, and changing it would break the reading
    // of existing saves.
    EXPECT_EQ(bytes, (MS::ByteBuffer{200, 0, 0, 0, 208, 0, 0, 0}));
    EXPECT_EQ(
        Superpowers::SuperpowerModel(0, nullptr, {WeaponType::Tsar}).GetPatchByMask(superweaponsBit, nullptr),
        (MS::ByteBuffer{206, 0, 0, 0, 0, 0, 0, 0}))
        << "a missing slot is None";

    Superpowers::SuperpowerModel read;
    MS::ByteArrayConverter converter(bytes);
    read.ApplyPatch(superweaponsBit, converter, nullptr);
    EXPECT_EQ(read.Superweapons(), (std::vector<WeaponType>{WeaponType::Trident, WeaponType::KaliStorm}));

    // The unknown number comes first and a valid one follows, so reading must reject a single bad
    // slot rather than accept the pair.
    const MS::ByteBuffer unknown{7, 0, 0, 0, 200, 0, 0, 0};
    MS::ByteArrayConverter broken(unknown);
    EXPECT_THROW(read.ApplyPatch(superweaponsBit, broken, nullptr), std::out_of_range)
        << "7 is no weapon type";
}

// The second match has no catalogue entry for id 4. Loading still succeeds and keeps the model, so
// code that uses StaticData() must allow for null.
TEST(SuperpowerModel, ASavedIdTheCatalogueLacksReadsAsNoEntry) {
    std::string saved;
    {
        OctantMatch world;
        world.AddBareSuperpower(4, {0});
        saved = world.Save();
    }
    OctantMatch world(false);
    Testing::CapturingLog log;
    world.Load(saved);
    const auto& powers =
        world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()->Entities();
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(powers[0]->StaticData(), nullptr);
    EXPECT_TRUE(log.Contains("The catalogue has no superpower 4"));
}

// Changes are gathered during a frame and reported by the next Step at most once. Subscribing
// gives no value of its own.
TEST(SuperpowerSiloWatcher, OneValueOnceAFramePassesWithoutAChange) {
    OctantMatch world;
    auto watcher = world.scene->Resolve<Superpowers::SuperpowerSiloWatcher>();
    auto bare = world.AddBareSuperpower(1, {0});
    int values = 0;
    auto subscription =
        watcher->ObserveRocketCountChange(bare)->Subscribe([&](const Quor::Reactive::Unit&) { ++values; });
    world.Step(0.1f);
    EXPECT_EQ(values, 0) << "silent without nations";

    // Adding a nation counts as a change, but the subscriber hears of it only after the next step,
    // not from within Add.
    bare->Nations().Add(world.nations->ClaimCapital(1, 0));
    EXPECT_EQ(values, 0);
    world.Step(0.1f);
    EXPECT_EQ(values, 1) << "the added nation's counts, once";
    world.Step(0.1f);
    EXPECT_EQ(values, 1);

    auto nation = bare->Nations()[0];
    auto& cruise = nation->Silos()->GetRockets(WeaponType::Cruise);
    cruise.ModifyReadyCount(1);
    world.Step(0.1f);
    EXPECT_EQ(values, 2);
    // Two rocket changes and a new activity fall into the same frame and must come out as one
    // value.
    cruise.ModifyReadyCount(1);
    cruise.StartDeconstruction(1);
    nation->SetActivity(world.factory->Create(1, 5.0f, GameActions::GameActionType::Research, false));
    world.Step(0.1f);
    EXPECT_EQ(values, 3) << "changes between two frames give one value";

    subscription.Dispose();
    // The counts do change here, so the unchanged total shows that disposing the subscription
    // ended the reports.
    cruise.ModifyReadyCount(1);
    world.Step(0.1f);
    EXPECT_EQ(values, 3);
}

}  // namespace
