/*
 * Launches rockets with chosen forecasts and checks what the watcher adds up for a country: the
 * hit points of the rockets coming at it, the damage points forecast for it and the list of those
 * rockets. The watcher follows the world's offender storage, so totals rise on a launch or a load
 * and fall once a step has removed a finished rocket.
 */
#include <gtest/gtest.h>

#include <memory>

#include "OffenderWorld.h"
#include "Rockets/Offenders/AttacksEnRouteWatcher.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Rockets::Offenders::AttacksEnRouteWatcher;

// The base class is built first, so the storage exists when the watcher takes it. The watcher is
// in place before any launch or load and sees every rocket arrive.
struct WatcherWorld : OffenderWorld {
    AttacksEnRouteWatcher watcher{offenderStorage};
};

TEST(AttacksEnRouteWatcher, SumsTableHitPointsAndForecastPointsPerCountry) {
    WatcherWorld world;
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 0);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(12), 0.0f);
    EXPECT_EQ(world.watcher.GetAttacksOnCountry(12), nullptr) << "never targeted";

    auto cruise = world.Launch(WeaponType::Cruise, {{12, 4}, {6, 2}});
    auto icbm = world.Launch(WeaponType::ICBM, {{12, 1}});
    // The number is a sum of hit points, 1 + 3, and not the two rockets in the list.
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 4) << "hit points 1 and 3";
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(6), 1);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(12), 5.0f);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(6), 2.0f);
    ASSERT_NE(world.watcher.GetAttacksOnCountry(12), nullptr);
    EXPECT_EQ(*world.watcher.GetAttacksOnCountry(12), (AttacksEnRouteWatcher::OffenderList{cruise, icbm}));

    cruise->Action()->Interrupt();
    // Interrupting ends the action; the step then lets the world remove the rocket, and the totals
    // follow.
    world.Step(0.1f);
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 3);
    EXPECT_EQ(*world.watcher.GetAttacksOnCountry(12), (AttacksEnRouteWatcher::OffenderList{icbm}));

    world.Step(10.0f);
    EXPECT_TRUE(world.offenderStorage->Entities().empty());
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 0);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(12), 0.0f);
    ASSERT_NE(world.watcher.GetAttacksOnCountry(12), nullptr) << "the entry stays";
    EXPECT_TRUE(world.watcher.GetAttacksOnCountry(12)->empty());
}

TEST(AttacksEnRouteWatcher, ForecastChangedInFlightLeavesNothingBehind) {
    WatcherWorld world;
    auto icbm = world.Launch(WeaponType::ICBM, {{12, 4}});
    // Moves the threat from country 12 to 13 in flight. If removal went by the current forecast
    // alone, country 12 would keep 3 hit points, 4 damage points and a rocket that no longer
    // exists.
    icbm->SetDamageDistribution({{13, 2}});
    icbm->Action()->Interrupt();
    world.Step(0.1f);
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 0);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(12), 0.0f);
    ASSERT_NE(world.watcher.GetAttacksOnCountry(12), nullptr);
    EXPECT_TRUE(world.watcher.GetAttacksOnCountry(12)->empty()) << "no dead entry";
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(13), 0);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(13), 0.0f);
}

TEST(AttacksEnRouteWatcher, ContinuedMatchCountsTheRestoredOffenders) {
    std::string saved;
    {
        WatcherWorld world;
        world.Launch(WeaponType::ICBM, {{12, 4}});
        saved = world.Save();
    }
    WatcherWorld world;
    world.Load(saved);
    EXPECT_EQ(world.watcher.GetNumberOfAttacksOnCountry(12), 3);
    EXPECT_EQ(world.watcher.GetPotentialDamageToCountry(12), 4.0f);
}

}  // namespace
}  // namespace Quorvel::Testing
