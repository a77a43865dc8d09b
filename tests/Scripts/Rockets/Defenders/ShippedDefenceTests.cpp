#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "CapturingLog.h"
#include "Rockets/RocketsInstaller.h"
#include "Rockets/WeaponTypeUtility.h"
#include "ShippedDataSet.h"
#include "Trajectories/TrajectoryProvider.h"
#include "di/Container.h"
#include "utilities/DataUtilities/EnumUtils.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;

// The interceptor's range is a world-space distance to a rocket in the air: on the shipped globe
// (radius 5) with the shipped arcs, every regular rocket at every level and range, up to the
// antipode, comes within the Cruise interceptor's range of its target while the slowest
// interceptor, fired then, still meets it a quarter of a second before the impact.
TEST(ShippedDefence, EveryRegularRocketComesInRangeInTimeToBeMet) {
    CapturingLog log;
    const auto tables = std::make_shared<Rockets::RocketsRepository>(*ShippedDataSet());
    auto container = Quor::DI::Container::CreateRoot("Match");
    container->Install(Rockets::RocketsInstaller(tables));
    const auto paths = container->Resolve<Trajectories::TrajectoryProvider>();
    const auto& interceptor = tables->GetDefenderData(WeaponType::Cruise);
    float slowest = 0.0f;
    for (const float reaction : interceptor.ReactionTime()) {
        slowest = std::max(slowest, reaction);
    }
    const glm::vec3 from{5.0f, 0.0f, 0.0f};
    for (const auto type : Rockets::WeaponTypeUtility::RegularRockets) {
        const auto& rocket = tables->GetOffenderData(type);
        for (int level = 0; level < static_cast<int>(rocket.DeliveryTime().size()); ++level) {
            const float shortest = std::max(rocket.MinGlobeRange(), 0.02f);
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                const float range = shortest + share * (rocket.MaxGlobeRangeAt(level) - shortest);
                const glm::vec3 to =
                    glm::angleAxis(std::min(range, 0.999f) * 3.14159265f, glm::vec3(0.0f, 1.0f, 0.0f)) * from;
                const auto path = paths->CreateTrajectory(rocket.Trajectory(), from, to);
                const float flight = rocket.DeliveryTimeAt(level);
                const float lastChance = 1.0f - (slowest + 0.25f) / flight;
                EXPECT_LE(glm::distance(path.Sample(lastChance), to), interceptor.DefenseRange())
                    << EnumUtils::NameOf(type) << " at level index " << level << ", globe range " << range;
            }
        }
    }
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace Quorvel::Testing
