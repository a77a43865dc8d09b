/*
 * Fires rockets between two countries and checks when an IRBM breaks up into warheads, where these
 * start and aim, and which rockets stay whole. SplitWorld writes the split settings into the
 * match's data tables and fires straight through the launcher, so no nation has to be armed or
 * idle. Each test then advances the clock to either side of the trigger point and compares the
 * rockets in flight and the recorded hits. The last test carries an unsplit IRBM through a save
 * into a second match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "OffenceWorld.h"
#include "Rockets/Offenders/IRBMController.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Testing {
namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Rockets::WeaponType;

// The regular rockets and the warheads a split IRBM releases (4 s flights).
std::shared_ptr<OffenderRows> SplitRows() {
    // The returned set is the regular one plus the warhead, so both an IRBM and what it releases
    // can be looked up in the same repository.
    auto rows = RegularRows();
    auto child = Row(WeaponType::IRBM_CHILD, 1.0f, 0.05f, 1.0f);
    child.MaxGlobeRange = {1.0f};
    child.DeliveryTime = {4.0f};
    rows->Add(child);
    return rows;
}

// IRBMs from octant 0 to octant 1 (the "Offenders" rows fly 10 s), splitting as given.
struct SplitWorld : OffenceWorld {
    // The three settings become a table of their own, handed to OffenceWorld as extra globals. The
    // text starts with its "> " header line because it is appended directly after another table.
    SplitWorld(int count, float trigger, float spread, bool newMatch = true)
        : OffenceWorld(OctantGlobe(), SplitRows(), TestRockets(), TestStaticData(), newMatch,
                       fmt::format("> IRBMChildren\nCount,{}\nTrigger Point,{}\nSpread Degrees,{}\n", count,
                                   trigger, spread)) {}

    std::shared_ptr<Rockets::Offenders::IOffender> Fire(WeaponType type, int level) {
        return launcher->LaunchAttack(CountryPosition(0), CountryPosition(1), 1, RowOf(type), level);
    }
    // Returns a copy of the storage's list, so a test can keep hold of rockets that later steps
    // remove.
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> Flying() {
        return {offenders->Entities().begin(), offenders->Entities().end()};
    }

    // Member initializers run after the OffenceWorld base is built, so the scene can already
    // resolve the launcher here.
    std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> launcher =
        scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
};

// The angle around the IRBM's target, from the direction towards its origin, turning
// right-handed about the target's direction: where each warhead's target lies.
float AroundTarget(const glm::vec3& target, const glm::vec3& origin, const glm::vec3& point) {
    // The target's direction is the axis; taking away the part of a vector that lies along it
    // leaves the part in the plane where the angle is measured.
    const glm::vec3 up = glm::normalize(target);
    const glm::vec3 towardsOrigin = glm::normalize(origin - glm::dot(origin, up) * up);
    const glm::vec3 side = glm::cross(up, towardsOrigin);
    const glm::vec3 offset = point - glm::dot(point, up) * up;
    const float degrees =
        std::atan2(glm::dot(offset, side), glm::dot(offset, towardsOrigin)) * VectorMath::Rad2Deg;
    // Turns atan2's range of -180 to 180 into a full circle: -90 becomes 270. Values just below
    // zero stay as they are, since a warhead at 0 degrees may come out as -0.001 by rounding and
    // must not read as 359.999.
    return degrees < -0.5f ? degrees + 360.0f : degrees;
}

TEST(IRBMSplit, FourWarheadsLeaveFromTheTriggerPointForARingAroundTheTargetTheFirstTowardsTheOrigin) {
    SplitWorld world(4, 0.5f, 5.0f);
    const auto irbm = world.Fire(WeaponType::IRBM, Rockets::Offenders::IRBMController::SPLIT_LEVEL_INDEX);
    const glm::vec3 splitPoint = irbm->Trajectory().Sample(0.5f);
    // The flight takes 10 s, so 4.75 s is progress 0.475, just short of the 0.5 trigger. The next
    // half second passes it.
    world.Run(4.75f);
    ASSERT_EQ(world.Flying().size(), 1u) << "whole before the trigger point";
    world.Run(0.5f);
    EXPECT_TRUE(irbm->IsDisposing()) << "the IRBM itself ends there";
    const auto warheads = world.Flying();
    ASSERT_EQ(warheads.size(), 4u);
    const std::vector<float> around{0.0f, 90.0f, 180.0f, 270.0f};
    for (std::size_t i = 0; i < warheads.size(); ++i) {
        const auto& warhead = *warheads[i];
        EXPECT_EQ(warhead.OffenderData().Type(), WeaponType::IRBM_CHILD);
        EXPECT_EQ(warhead.Level(), 0);
        EXPECT_EQ(warhead.OwnerId(), 1);
        EXPECT_EQ(warhead.Origin(), splitPoint) << "warhead " << i;
        EXPECT_NEAR(VectorMath::AngleDegrees(warhead.Destination(), irbm->Destination()), 5.0f, 1e-2f)
            << "warhead " << i;
        EXPECT_NEAR(AroundTarget(irbm->Destination(), irbm->Origin(), warhead.Destination()), around[i],
                    1e-2f)
            << "warhead " << i;
        EXPECT_NEAR(glm::length(warhead.Destination()), glm::length(irbm->Destination()), 1e-4f);
    }
    // Long enough for the 4 s warhead flights and also past the 10 s the IRBM would have needed,
    // so a hit by the IRBM itself would show up as a fifth.
    world.Run(10.0f);
    EXPECT_EQ(world.History().HitHistory().Count(), 4u) << "the warheads hit, the IRBM does not";
}

TEST(IRBMSplit, OnlyAResearchedIRBMStillFlyingAtTheTriggerPointSplits) {
    struct Case {
        const char* name;
        int count;
        WeaponType type;
        int level;
        bool shotDown;
        std::size_t flyingAfterTrigger;
        std::size_t hits;
    };
    // Each row changes what decides a split: level, weapon type, being alive at the trigger point,
    // or the warhead count. With a count of 0 the IRBM still ends at its trigger point, so nothing
    // flies on and nothing hits.
    for (const Case& c : {
             Case{"IRBM at level index 0", 4, WeaponType::IRBM, 0, false, 1, 1},
             Case{"Cruise at level index 2", 4, WeaponType::Cruise, 2, false, 1, 1},
             Case{"ICBM at level index 2", 4, WeaponType::ICBM, 2, false, 1, 1},
             Case{"IRBM shot down before the trigger point", 4, WeaponType::IRBM, 2, true, 0, 0},
             Case{"no warheads", 0, WeaponType::IRBM, 1, false, 0, 0},
         }) {
        SplitWorld world(c.count, 0.5f, 5.0f);
        const auto rocket = world.Fire(c.type, c.level);
        // After 2 s the rocket is at progress 0.2, so a loss of hit points here comes before the
        // trigger point. The 4 s that follow bring the clock to 6 s, past the trigger at 5 s but
        // before a whole rocket lands at 10 s.
        world.Run(2.0f);
        if (c.shotDown) {
            rocket->SetHitPoints(0.0f);
        }
        world.Run(4.0f);
        EXPECT_EQ(world.Flying().size(), c.flyingAfterTrigger) << c.name;
        world.Run(15.0f);
        EXPECT_EQ(world.History().HitHistory().Count(), c.hits) << c.name;
    }
}

TEST(IRBMSplit, ARestoredIRBMPastItsTriggerPointSplitsAtTheNextUpdate) {
    std::string saved;
    {
        SplitWorld world(4, 0.5f, 5.0f);
        // Progress is moved past the trigger point without a step afterwards, so the save holds an
        // IRBM at 0.7 that has not split yet.
        world.Fire(WeaponType::IRBM, 2)->Action()->SetProgress(0.7f);
        saved = world.Save();
    }
    SplitWorld continued(4, 0.5f, 5.0f, false);
    continued.Load(saved);
    ASSERT_EQ(continued.Flying().size(), 1u);
    const auto irbm = continued.Flying().front();
    continued.Step(0.1f);
    EXPECT_TRUE(irbm->IsDisposing());
    const auto warheads = continued.Flying();
    ASSERT_EQ(warheads.size(), 4u);
    // The restored IRBM stood at 0.7, yet the warheads start at 0.5 of its path: a late split does
    // not shift their origin.
    EXPECT_EQ(warheads.front()->Origin(), irbm->Trajectory().Sample(0.5f))
        << "from where the IRBM was at its trigger point";
}

}  // namespace
}  // namespace Quorvel::Testing
