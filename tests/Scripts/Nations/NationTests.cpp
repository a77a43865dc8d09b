/*
 * Drives nations, their rocket silos and the stun and save logic, partly through a small simulated
 * match and partly on standalone objects. World tests add powers and claim nations, give commands
 * or deal damage, then move time on with Run and read the results from nations, countries and
 * activities. Silo tests change counts directly and check the totals, notifications and bytes that
 * follow. A reload test saves one world, builds another with the third constructor argument false,
 * adds its powers through Entry and then calls Load, in that order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CapturingLog.h"
#include "Constructions/ConstructionActionModel.h"
#include "MatchWorld.h"
#include "Nations/NationModel.h"
#include "Nations/SavedCount.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/SerializationException.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using GameActions::GameActionType;
using Nations::NationsController;
using Nations::NationSilos;
using Rockets::WeaponType;
using Testing::MatchWorld;

// Both base arguments are fixed and the third is left at its default, so this type serves worlds
// that start fresh. Tests that load a save build MatchWorld directly because they must pass false.
struct OctantMatch : MatchWorld {
    OctantMatch() : MatchWorld(Testing::OctantGlobe(), Testing::TestStaticData()) {}
};

TEST(NationsController, ASecondClaimIsRefusedWithAWarning) {
    OctantMatch world;
    auto power = world.AddBareSuperpower(1, {0});
    auto rival = world.AddBareSuperpower(2, {7});
    auto first = world.nations->ClaimNation(1, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Country()->State(), CountryState::Nation);

    // Capturing starts after the first claim succeeded, so the log holds what the refused claim
    // wrote and nothing from the setup.
    Testing::CapturingLog log;
    // Refusal is a null return plus a warning. The checks below make sure it has no side effects:
    // the rival gains no capital, and country 3 still maps to the same nation with owner 1.
    EXPECT_EQ(world.nations->ClaimCapital(2, 3), nullptr);
    EXPECT_TRUE(log.Contains("Player 2 tried to claim country 3 that was already claimed by power: 1"));
    EXPECT_EQ(rival->Capital(), nullptr);
    EXPECT_EQ(world.nations->GetNationByCountryId(3), first);
    EXPECT_TRUE(world.nations->HasNationOn(3));
    EXPECT_FALSE(world.nations->HasNationOn(2));
    // An id outside the globe must answer false like an unclaimed country does, so callers may
    // pass -1 for no country.
    EXPECT_FALSE(world.nations->HasNationOn(-1));
    EXPECT_EQ(first->Owner(), 1);
}

TEST(NationsController, SiloCapacityFollowsHealthAndTheCapitalGetsOneMore) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0, 1});
    auto nations = world.NationsOf(*power);
    auto capital = nations[0];
    auto other = nations[1];
    EXPECT_TRUE(capital->IsCapital());
    EXPECT_EQ(power->Capital(), capital);
    EXPECT_EQ(capital->SiloCapacity(), 4);
    EXPECT_EQ(other->SiloCapacity(), 3);

    // Capacity is computed from current health, so damage lowers it without any claim or rebuild.
    // The fraction rounds up: 3 x 0.5 = 1.5 gives 2 slots.
    other->Country()->SetHitPoints(other->Country()->MaxHitPoints() * 0.5f);
    EXPECT_EQ(other->SiloCapacity(), 2) << "ceil(3 x 0.5)";

    // The capital is still at full health, so the effect together with its extra slot would exceed
    // 6, and the limit cuts it there.
    power->Effects().Set("SiloCapacity", 6);
    EXPECT_EQ(capital->SiloCapacity(), 6) << "limited by the max silo capacity";

    // A zero maximum would make the health ratio a division by zero. It is answered with 0 before
    // the capital's extra slot can count.
    EXPECT_EQ(NationsController::CapacityFor(4, true, 0.0f, 0.0f), 0) << "no maximum, no slots";
    // Health 1 of 3 on a base of 4 gives 4 / 3 = 1.33, rounded up to 2, with no extra slot because
    // this is not a capital.
    EXPECT_EQ(NationsController::CapacityFor(4, false, 1.0f, 3.0f), 2);
}

TEST(NationSilos, ClampTakesExpensiveRocketsFirstAndSavesNineCounts) {
    NationSilos silos;
    silos.GetRockets(WeaponType::Cruise).ModifyReadyCount(2);
    silos.GetRockets(WeaponType::IRBM).ModifyReadyCount(1);
    silos.GetRockets(WeaponType::ICBM).ModifyReadyCount(1);
    // Four rockets must fit into two slots, so two go. The ICBM is taken first and the IRBM next,
    // which leaves both Cruise rockets untouched.
    silos.ClampArsenalToCapacity(2);
    EXPECT_EQ(silos.GetRockets(WeaponType::Cruise).Ready(), 2);
    EXPECT_EQ(silos.GetRockets(WeaponType::IRBM).TotalCount(), 0);
    EXPECT_EQ(silos.GetRockets(WeaponType::ICBM).TotalCount(), 0);

    silos.GetRockets(WeaponType::IRBM).StartConstruction(3);
    // Deconstruction moves a rocket out of the ready count instead of adding one: Cruise goes from
    // 2 ready to 1 ready and 1 under deconstruction, so its total stays 2.
    silos.GetRockets(WeaponType::Cruise).StartDeconstruction(1);
    const auto bytes = silos.Serialize();
    // Each silo writes three little-endian 4-byte integers: ready, under construction, under
    // deconstruction. Saved matches depend on this order of silos and counts, so changing it
    // breaks reading them.
    const std::vector<std::uint8_t> expected{1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,   // Cruise
                                             0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,   // IRBM
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // ICBM
    EXPECT_EQ(bytes, expected);

    auto negative = bytes;
    // Bytes 16 to 19 are the second integer of the second silo, the IRBM under-construction count.
    // Four 0xFF bytes make it -1 in place of 3.
    negative[16] = 0xFF, negative[17] = 0xFF, negative[18] = 0xFF, negative[19] = 0xFF;
    NationSilos read;
    Quor::MVRP::Serialization::ByteArrayConverter converter(negative);
    read.Deserialize(converter);
    EXPECT_EQ(read.GetRockets(WeaponType::Cruise).UnderDeconstruction(), 1);
    EXPECT_EQ(read.GetRockets(WeaponType::IRBM).UnderConstruction(), 0) << "a negative count reads as 0";
    EXPECT_EQ(read.First(), WeaponType::Cruise);
    // The two Cruise rockets are what remains, 1 ready and 1 under deconstruction. The total must
    // be built from the corrected counts, since adding the raw -1 would give 1.
    EXPECT_EQ(read.Count(), 2);
}

TEST(NationSilos, TotalsSaturateInsteadOfOverflowing) {
    NationSilos silos;
    auto& cruise = silos.GetRockets(WeaponType::Cruise);
    cruise.ModifyReadyCount(INT_MAX);
    cruise.ModifyReadyCount(1);
    EXPECT_EQ(cruise.Ready(), INT_MAX);
    // Saturation is needed at each level: one count stops at INT_MAX, a silo's total of two such
    // counts does too, and so do the sums over silos below. Plain int addition would overflow,
    // which is undefined behaviour.
    cruise.ModifyConstructionCount(INT_MAX);
    EXPECT_EQ(cruise.TotalCount(), INT_MAX);
    silos.GetRockets(WeaponType::IRBM).ModifyReadyCount(3);
    EXPECT_EQ(silos.Ready(), INT_MAX);
    EXPECT_EQ(silos.Count(), INT_MAX);
}

// The total is kept as the counts change, so every way a count moves must reach it, and a
// watcher of a count already reads the new total. A watch of all counts is told once per count
// that changed, and nothing when a change leaves the count as it was.
TEST(NationSilos, CountFollowsEveryChangeOfAnySilo) {
    NationSilos silos;
    // Recounts from the nine separate counts, so the maintained total is compared with something
    // that does not depend on it.
    auto sum = [&silos] {
        int total = 0;
        for (const auto& silo : silos.SiloArray()) {
            total += silo->Ready() + silo->UnderConstruction() + silo->UnderDeconstruction();
        }
        return total;
    };
    auto& cruise = silos.GetRockets(WeaponType::Cruise);
    auto& irbm = silos.GetRockets(WeaponType::IRBM);
    auto& icbm = silos.GetRockets(WeaponType::ICBM);
    std::vector<int> seen;
    Quor::Reactive::CompositeDisposable watches;
    // Subscribing calls the watcher at once, which puts the leading 0 into seen. Reading
    // silos.Count() inside the callback is the point: the total must be updated before watchers of
    // a single count are told.
    watches.Add(irbm.ReadyCount().Subscribe([&](const int&) { seen.push_back(silos.Count()); }));
    int told = 0;
    Quor::Reactive::CompositeDisposable all;
    silos.SubscribeChanged(all, [&told] { ++told; });
    // Three silos with three counts each make nine immediate calls. The loop below resets told
    // before each change so these do not count.
    EXPECT_EQ(told, 9) << "once per count at once";

    struct Change {
        const char* name;
        std::function<void()> change;
        int told;
    };
    // The steps build on each other, so their order matters. EndConstruction(2) moves two ICBMs
    // from construction to ready and thus changes two counts. Removing 9 of 4 ready IRBMs stops at
    // 0 and tells once. StartDeconstruction changes two counts, which with the ready change before
    // it makes three. Before the clamp the total is 2. Five IRBMs raise it to 7, then the clamp
    // takes the last ICBM and three IRBMs to reach 3.
    const std::vector<Change> changes{
        {"start construction", [&] { icbm.StartConstruction(3); }, 1},
        {"end construction", [&] { icbm.EndConstruction(2); }, 2},
        {"ready", [&] { irbm.ModifyReadyCount(4); }, 1},
        {"ready below zero", [&] { irbm.ModifyReadyCount(-9); }, 1},
        {"nothing", [&] { irbm.ModifyReadyCount(-1), cruise.EndConstruction(3); }, 0},
        {"spend", [&] { icbm.Spend(); }, 1},
        {"deconstruction", [&] { cruise.ModifyReadyCount(2), cruise.StartDeconstruction(1); }, 3},
        {"end deconstruction", [&] { cruise.EndDeconstruction(5); }, 1},
        {"reduce", [&] { icbm.ModifyConstructionCount(2), icbm.Reduce(2); }, 2},
        {"force destroy", [&] { silos.ForceDestroy(); }, 1},
        {"clamp", [&] { irbm.ModifyReadyCount(5), silos.ClampArsenalToCapacity(3); }, 3},
    };
    for (const auto& c : changes) {
        told = 0;
        c.change();
        EXPECT_EQ(silos.Count(), sum()) << c.name;
        EXPECT_EQ(told, c.told) << c.name;
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 7, 3, 7, 3})) << "the watcher reads the total of the moment";
    told = 0;
    all.Dispose();
    // The two changes cancel out, so the total is still 3 for the save and reload check that
    // follows.
    cruise.ModifyReadyCount(1), cruise.ModifyReadyCount(-1);
    EXPECT_EQ(told, 0) << "the watch ended with its subscription";

    NationSilos read;
    Quor::MVRP::Serialization::ByteArrayConverter converter(silos.Serialize());
    read.Deserialize(converter);
    EXPECT_EQ(read.Count(), 3);

    // A silo held beyond its nation's silos keeps working without the total.
    std::shared_ptr<Rockets::Silo> kept;
    {
        NationSilos gone;
        // Taking a shared pointer lets the silo outlive the NationSilos that created it. A later
        // change must then not reach for the total that is gone.
        kept = gone.SiloArray()[1];
        kept->ModifyReadyCount(1);
        EXPECT_EQ(gone.Count(), 1);
    }
    kept->ModifyReadyCount(2);
    EXPECT_EQ(kept->Ready(), 3);

    NationSilos ended;
    int heard = 0;
    Quor::Reactive::CompositeDisposable watch;
    ended.SubscribeChanged(watch, [&heard] { ++heard; });
    ended.Dispose();
    // Subscribing already raised heard, so it is cleared here to measure just the change made
    // after Dispose.
    heard = 0;
    ended.GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    EXPECT_EQ(heard, 0) << "disposed silos tell nothing";
}

// Counts far beyond any capacity refuse the whole load instead of overflowing the totals.
TEST(NationModel, SavedCountsBeyondTheirRangeRefuseTheLoad) {
    std::string saved;
    {
        OctantMatch world;
        auto power = world.AddSuperpower(1, {0});
        auto nation = world.NationsOf(*power)[0];
        // The running match accepts such a count and Save writes it. The range is enforced when
        // the value is read back.
        nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(INT_MAX);
        nation->Silos()->GetRockets(WeaponType::IRBM).ModifyReadyCount(3);
        saved = world.Save();
    }
    MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData(), false);
    world.Entry(1, {0});
    Testing::CapturingLog log;
    // One count out of range fails the whole Load with a SerializationException, and no nation may
    // be left in storage. Applying a patch directly, as the next test does, throws
    // std::out_of_range instead.
    EXPECT_THROW(world.Load(saved), Quor::MVRP::Serialization::SerializationException);
    EXPECT_TRUE(log.Contains("A saved Cruise ready count of 2147483647 is above 10000"));
    EXPECT_TRUE(world.nationStorage->Entities().empty());
}

TEST(NationModel, SavedCapacitiesAndConstructionAmountsStayInRange) {
    namespace MS = Quor::MVRP::Serialization;
    // Each bit of a patch mask marks one field as present, and the bytes hold the marked fields in
    // ascending bit order. That is why the nine silo counts are written before the capacity.
    constexpr std::uint64_t siloBits = 1u << 1, capacityBit = 1u << 3, amountBit = 1u << 1;
    struct Case {
        int silo;      // the Cruise under-construction count
        int capacity;  // also the construction amount
        bool accepted;
    };
    // The two kinds of value treat negatives differently: a silo count of -5 is accepted and read
    // as 0, while a capacity or amount of -1 is refused. MaxSavedCount itself is still allowed.
    for (const Case c :
         {Case{Nations::MaxSavedCount, Nations::MaxSavedCount, true}, Case{-5, 0, true},
          Case{Nations::MaxSavedCount + 1, 0, false}, Case{0, Nations::MaxSavedCount + 1, false},
          Case{0, -1, false}, Case{0, INT_MIN, false}}) {
        SCOPED_TRACE(std::to_string(c.silo) + ", " + std::to_string(c.capacity));
        MS::ByteBuffer nationBytes;
        for (int i = 0; i < 9; ++i) {
            MS::Bytes::AppendInt(nationBytes, i == 1 ? c.silo : 0);
        }
        MS::Bytes::AppendInt(nationBytes, c.capacity);
        Nations::NationModel nation(0);
        MS::ByteArrayConverter nationReader(nationBytes);
        const auto amountBytes = MS::Bytes::OfInt(c.capacity);
        Constructions::ConstructionActionModel record(0);
        MS::ByteArrayConverter amountReader(amountBytes);
        if (c.accepted) {
            EXPECT_NO_THROW(nation.ApplyPatch(siloBits | capacityBit, nationReader, nullptr));
            EXPECT_EQ(nation.Silos()->Count(), std::max(c.silo, 0));
            EXPECT_EQ(nation.SiloCapacity(), c.capacity);
            EXPECT_NO_THROW(record.ApplyPatch(amountBit, amountReader, nullptr));
            EXPECT_EQ(record.Amount(), c.capacity);
        } else {
            EXPECT_THROW(nation.ApplyPatch(siloBits | capacityBit, nationReader, nullptr), std::out_of_range);
            // With silo at 0 the refusal comes from the capacity value, which is also the amount,
            // so the record must refuse it too. In the case with a silo count too high the amount
            // is a valid 0.
            if (c.silo == 0) {
                EXPECT_THROW(record.ApplyPatch(amountBit, amountReader, nullptr), std::out_of_range);
            }
        }
    }
}

TEST(NationsController, AStunSlowsOnlyTheActivityItFoundAndAReSpeededExpansionKeepsIt) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0}, [](auto& effects) { effects.Set("ExpandMultiplier", 1.5f); });
    auto nation = world.NationsOf(*power)[0];
    nation->ExpandCommand()->Execute(1);
    auto expansion = nation->Activity();
    ASSERT_NE(expansion, nullptr);
    EXPECT_FLOAT_EQ(expansion->SpeedMultiplier(), 1.5f);

    world.countries->StunCountry(0, 2.0f);
    // The stun subtracts a fixed 1.0 instead of scaling: 1.5 becomes 0.5, and after the effect
    // rises to 2.0 the speed is 1.0. When the stun ends the 1.0 is given back, which leaves the
    // full 2.0.
    EXPECT_FLOAT_EQ(expansion->SpeedMultiplier(), 0.5f);
    power->Effects().Set("ExpandMultiplier", 2.0f);
    EXPECT_FLOAT_EQ(expansion->SpeedMultiplier(), 1.0f) << "the stun's slow-down stays";
    world.Run(2.0f);
    EXPECT_EQ(nation->Country()->State(), CountryState::Nation);
    EXPECT_FLOAT_EQ(expansion->SpeedMultiplier(), 2.0f);
}

TEST(NationsController, AReloadedStunEndsOnTimeAndGivesBackTheSlowDown) {
    std::string saved;
    {
        OctantMatch world;
        world.AddSuperpower(1, {0, 7}, [](auto& effects) { effects.Set("ExpandMultiplier", 1.5f); });
        world.nations->GetNationByCountryId(0)->ExpandCommand()->Execute(1);
        world.countries->StunCountry(0, 2.0f);
        world.countries->StunCountry(7, 2.0f);
        // Half of the 2 second stun has passed at the save. The 1.25 seconds run after the load
        // end it only if the remaining time was restored, not the full duration.
        world.Run(1.0f);
        saved = world.Save();
    }
    MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData(), false);
    // Entry is given no effects here, so the speed of 1.5 after the stun has to come from the
    // loaded save.
    world.Entry(1, {0, 7});
    world.Load(saved);
    auto busy = world.nations->GetNationByCountryId(0);
    auto idle = world.nations->GetNationByCountryId(7);
    ASSERT_NE(busy->Activity(), nullptr);
    ASSERT_NE(idle->Activity(), nullptr);
    EXPECT_EQ(busy->Country()->State(), CountryState::Cobalt);
    EXPECT_FLOAT_EQ(busy->Activity()->SpeedMultiplier(), 0.5f);
    EXPECT_EQ(idle->Activity()->Type(), GameActionType::Stun);

    world.Run(1.25f);
    EXPECT_EQ(busy->Country()->State(), CountryState::Nation);
    EXPECT_EQ(idle->Country()->State(), CountryState::Nation);
    EXPECT_FLOAT_EQ(busy->Activity()->SpeedMultiplier(), 1.5f);
    EXPECT_EQ(idle->Activity(), nullptr);
}

// The expansion the stun slowed (2 -> 1) ends during the stun; the build started after it
// was never slowed, so the stun's end must leave it at 1, with or without a reload between.
TEST(NationsController, AStunEndGivesNothingToABuildStartedAfterTheSlowedActivityFinished) {
    const auto globals = Testing::WorldGlobals(2.0f, 0.5f, 6, 1.0f);
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "reloaded" : "live");
        auto world = std::make_unique<MatchWorld>(Testing::OctantGlobe(), Testing::TestStaticData(globals));
        auto power =
            world->AddSuperpower(1, {0}, [](auto& effects) { effects.Set("ExpandMultiplier", 2.0f); });
        auto nation = world->NationsOf(*power)[0];
        nation->ExpandCommand()->Execute(1);
        world->countries->StunCountry(0, 4.0f);
        ASSERT_FLOAT_EQ(nation->Activity()->SpeedMultiplier(), 1.0f);
        // One second completes the expansion while three of the stun's four seconds remain, so the
        // build below starts under a stun that never slowed it.
        world->Run(1.0f);
        ASSERT_EQ(nation->Activity(), nullptr) << "the slowed expansion finished";
        ASSERT_NE(world->nations->GetNationByCountryId(1), nullptr);
        nation->BuildCommand()->Execute(WeaponType::Cruise);
        ASSERT_NE(nation->Activity(), nullptr);
        ASSERT_FLOAT_EQ(nation->Activity()->SpeedMultiplier(), 1.0f);

        if (reload) {
            const std::string saved = world->Save();
            // The save is taken before this assignment destroys the old world. The nation pointer
            // still refers to that world's model and must be fetched again after Load.
            world =
                std::make_unique<MatchWorld>(Testing::OctantGlobe(), Testing::TestStaticData(globals), false);
            world->Entry(1, {0});
            world->Load(saved);
            nation = world->nations->GetNationByCountryId(0);
            ASSERT_NE(nation->Activity(), nullptr);
        }
        // With the second already run this makes 4.25, just past the stun's end and before the
        // build completes. A speed of 2 here would mean the slow-down was given to the wrong
        // activity.
        world->Run(3.25f);
        EXPECT_EQ(nation->Country()->State(), CountryState::Nation) << "the stun ended";
        ASSERT_NE(nation->Activity(), nullptr);
        EXPECT_EQ(nation->Activity()->Type(), GameActionType::Construct);
        EXPECT_FLOAT_EQ(nation->Activity()->SpeedMultiplier(), 1.0f);
    }
}

TEST(NationsController, AnIdleNationTakesTheStunAsItsActivity) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    world.countries->StunCountry(0, 1.0f);
    ASSERT_NE(nation->Activity(), nullptr);
    EXPECT_EQ(nation->Activity()->Type(), GameActionType::Stun);
    // The stun occupies the activity slot of a nation with nothing to do, which makes its country
    // busy. When it ends, the slot and the busy mark must both be cleared.
    EXPECT_TRUE(nation->Country()->IsBusy());
    world.Run(1.0f);
    EXPECT_EQ(nation->Activity(), nullptr);
    EXPECT_FALSE(nation->Country()->IsBusy());
    EXPECT_EQ(nation->Country()->State(), CountryState::Nation);
}

TEST(NationsController, ADestroyedCountryTakesItsNationAndTheCapitalReference) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    // The damage is far above any health in use, so one call destroys the country. The test's own
    // pointer keeps the nation readable afterwards.
    world.countries->DealDamage(0, 1e6f);
    EXPECT_TRUE(nation->IsDisposing());
    EXPECT_EQ(world.nations->GetNationByCountryId(0), nullptr);
    EXPECT_FALSE(world.nations->HasNationOn(0));
    EXPECT_EQ(power->Capital(), nullptr);
    EXPECT_EQ(power->Nations().Count(), 0u);
    EXPECT_FALSE(nation->Country()->IsBusy());

    // A destroyed country can be claimed again, but the new nation starts at half of the maximum
    // health.
    auto again = world.nations->ClaimNation(1, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->Country()->HitPoints(), again->Country()->MaxHitPoints() * 0.5f);
}

// The expand and build commands hold their nation weakly: once it is gone they are never executable.
TEST(NationsController, CommandsOfANationThatIsGoneCannotExecute) {
    OctantMatch world;
    auto power = world.AddSuperpower(1, {0});
    auto nation = world.NationsOf(*power)[0];
    auto expand = nation->ExpandCommand();
    auto build = nation->BuildCommand();
    ASSERT_TRUE(expand && build);
    ASSERT_TRUE(expand->CanExecute(1));
    ASSERT_TRUE(build->CanExecute(WeaponType::Cruise));

    // The test's own reference must go as well, or the nation would stay alive and the commands
    // could still reach it. The expired check proves that no other owner, the commands included,
    // keeps it.
    const std::weak_ptr<Nations::INation> gone = nation;
    nation->Dispose();
    nation.reset();
    ASSERT_TRUE(gone.expired());
    EXPECT_FALSE(expand->CanExecute(1));
    EXPECT_FALSE(build->CanExecute(WeaponType::Cruise));
}

}  // namespace
