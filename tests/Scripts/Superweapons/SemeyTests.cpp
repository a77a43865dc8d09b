#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "SuperweaponWorld.h"
#include "Superweapons/SemeyLauncher/ISemey.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Superweapons::SemeyLauncher::ISemey;
using Utilities::Logging::LogSeverity;
using Launchers = Quor::MVRP::Storage::IEntitiesStorage<ISemey>;

SuperweaponTables Semey(const std::string& shootTime, const std::string& spread = "6") {
    return SuperweaponTables::Edited(
        {{"SuperweaponSettings", "Rocket Amount,6", "Rocket Amount,5"},
         {"SuperweaponSettings", "Shoot Time,6", "Shoot Time," + shootTime},
         {"SuperweaponSettings", "Spread Degrees,6", "Spread Degrees," + spread}});
}

// Runs in quarter seconds and gives the times at which the launcher counted new children.
std::vector<float> LaunchTimes(SuperweaponWorld& world, ISemey& launcher, float seconds) {
    std::vector<float> times;
    int seen = launcher.ChildrenLaunched();
    for (int frame = 1; frame <= static_cast<int>(seconds * 4.0f); ++frame) {
        world.Run(0.25f);
        for (; seen < launcher.ChildrenLaunched(); ++seen) {
            times.push_back(static_cast<float>(frame) * 0.25f);
        }
    }
    return times;
}

// Five children over ten seconds of shooting leave at 2, 4 ... 10 s into it, after the three
// seconds of unfolding, from the capital; the launcher goes once it has folded again.
TEST(SemeyLauncher, FiresItsSalvoEvenlyOverTheShootingPartAndGoesWithItsAction) {
    SuperweaponWorld world(Semey("10"));
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const auto action = world.Fire(WeaponType::SemeyLauncher, power, world.PositionOf(40));
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->Duration(), 16.0f);
    const auto launchers = world.scene->Resolve<Launchers>();
    ASSERT_EQ(launchers->Entities().size(), 1u);
    const auto launcher = launchers->Entities().front();
    const auto times = LaunchTimes(world, *launcher, 14.0f);
    ASSERT_EQ(times.size(), 5u);
    const float expected[] = {5.0f, 7.0f, 9.0f, 11.0f, 13.0f};
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_NEAR(times[i], expected[i], 0.26f) << "child " << i;
    }
    for (const auto& child : world.OffendersOf(WeaponType::Semey_CHILD)) {
        EXPECT_EQ(child->OwnerId(), 1);
        EXPECT_LT(glm::distance(child->Origin(), world.PositionOf(10)), 0.5f);
    }
    world.Run(2.25f);
    EXPECT_TRUE(launchers->Entities().empty()) << "folded and gone with its action";
}

// A shooting time of 0 would put every child at a threshold of 0 / 0: it is refused when the
// table is read, logged, and the salvo still leaves; a spread of 0 sends each child to the
// aimed point itself.
TEST(SemeyLauncher, AShootTimeOfZeroIsHeldWhenReadAndNoSpreadHitsTheAimedPoint) {
    CapturingLog log;
    SuperweaponWorld world(Semey("0", "0"));
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 1u);
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const glm::vec3 target = world.PositionOf(40);
    world.Fire(WeaponType::SemeyLauncher, power, target);
    world.Run(3.5f);
    const auto children = world.OffendersOf(WeaponType::Semey_CHILD);
    ASSERT_EQ(children.size(), 5u);
    for (const auto& child : children) {
        EXPECT_LT(glm::distance(child->Destination(), target), 1e-4f);
    }
}

// Local up goes onto the outward normal at the start, local forward towards the target along
// the ground.
TEST(SemeyLauncher, FaceTargetWithUpPrimaryStandsOnTheGlobeAndFacesTheTarget) {
    const struct {
        glm::vec3 start, target;
    } cases[] = {{{0.0f, 5.0f, 0.0f}, {1.0f, 4.9f, 0.0f}},
                 {{3.0f, 0.0f, 4.0f}, {3.0f, 1.0f, 3.8f}},
                 {{-2.0f, -2.0f, 1.0f}, {-2.5f, -1.5f, 1.2f}}};
    for (const auto& c : cases) {
        const glm::quat q = Superweapons::SemeyLauncher::FaceTargetWithUpPrimary(c.target, c.start);
        const glm::vec3 normal = glm::normalize(c.start);
        EXPECT_LT(glm::distance(q * glm::vec3(0.0f, 1.0f, 0.0f), normal), 1e-4f);
        const glm::vec3 toTarget = c.target - c.start;
        const glm::vec3 along = glm::normalize(toTarget - glm::dot(toTarget, normal) * normal);
        EXPECT_LT(glm::distance(q * glm::vec3(0.0f, 0.0f, 1.0f), along), 1e-4f);
    }
}

}  // namespace
}  // namespace Quorvel::Testing
