/*
 * Builds a provider from six path strategies, asks it for paths between points of a globe of
 * radius 5 and samples the resulting curves at their ends, their middles and in between. The
 * movement data handed to the offensive strategy writes down each distance whose height is asked,
 * so the tests check both the curve and the input that shaped it. The last test takes the provider
 * and the movement data from the match container instead, and sweeps shots from 2 to 180 degrees.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Rockets/Offenders/RocketsUtility.h"
#include "Rockets/RocketsInstaller.h"
#include "Trajectories/TrajectoryProvider.h"
#include "di/Container.h"
#include "utilities/Math/VectorMath.h"

namespace {

using namespace Quorvel::Trajectories;
using Quor::QuorUtilities::Science::VectorMath;
using Quorvel::Easings::Easing;
using Quorvel::Easings::EasingType;
using Quorvel::Testing::CapturingLog;

constexpr float Radius = 5.0f;

// Heights and steepness that grow with the distance, remembering every distance asked.
class RecordingMovement final : public IRocketsMovementData {
public:
    // The override is const, so the list it appends to has to be mutable. A quarter turn (0.5)
    // gives a height of 1.5 and the antipode (1) gives 2.5, the figures the peak checks below rely
    // on.
    float GetMaximumHeight(float globeDistance) const override {
        asked.push_back(globeDistance);
        return 0.5f + 2.0f * globeDistance;
    }
    // Steepness falls from 1 at distance 0 to 0 at the antipode. It is not recorded, so the list
    // holds height requests alone.
    float GetSteepness(float globeDistance) const override { return 1.0f - globeDistance; }
    mutable std::vector<float> asked;
};

struct Paths {
    Paths()
        : movement(std::make_shared<RecordingMovement>()),
          provider({std::make_shared<OffensiveRocketTrajectorization>(movement),
                    std::make_shared<DefensiveRocketTrajectorization>(),
                    std::make_shared<SphericalTrajectorization>(),
                    std::make_shared<StraightTrajectorization>(),
                    std::make_shared<PlaneTrajectorization>(std::make_shared<PlaneMovementData>(0.4f)),
                    std::make_shared<QuadraticBezierDirectionalTrajectorization>(
                        DirectionalTrajectoryData{3.0f})}) {}
    // Must stay declared before the provider: members are initialised in declaration order, and
    // the provider's strategies take this pointer. Tests keep reading it after the provider is
    // built.
    std::shared_ptr<RecordingMovement> movement;
    TrajectoryProvider provider;
};

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Compares by the length of the difference, not per component. A NaN in either point also fails,
// since no comparison with NaN is true.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(actual - expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

const glm::vec3 East{Radius, 0.0f, 0.0f};
const glm::vec3 North{0.0f, Radius, 0.0f};
const glm::vec3 West{-Radius, 0.0f, 0.0f};

TEST(TrajectoryTest, DefensivePathBendsThroughTheSphericalMiddle) {
    Paths paths;
    const Easing path = paths.provider.CreateTrajectory(TrajectoryType::DefensiveRocket, East, North);
    ASSERT_EQ(path.Type(), EasingType::CubicBezier);
    const glm::vec3 middle = VectorMath::Slerp(East, North, 0.5f);
    // A cubic Bezier weighs its four points 1/8, 3/8, 3/8, 1/8 at its half. With both inner points
    // on the spherical middle, that point counts 6/8. Here the middle is about (3.54, 3.54, 0), so
    // the sample is about (3.28, 3.28, 0).
    ExpectNear(path.Sample(0.5f), (East + 6.0f * middle + North) / 8.0f);
    EXPECT_EQ(path.Sample(1.0f), North);
    EXPECT_EQ(path.Sample(0.0f), East);
}

TEST(TrajectoryTest, PlaneClimbsToItsHeightOverTheDestination) {
    Paths paths;
    const glm::vec3 target = glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f)) * Radius;
    const Easing path = paths.provider.CreateTrajectory(TrajectoryType::Plane, East, target);
    ASSERT_EQ(path.Type(), EasingType::Slerp);
    ExpectNear(path.Sample(0.0f), East);
    // The path ends on the ray through the target, raised by the 0.4 given to the plane data:
    // length 5.4, not 5.
    ExpectNear(path.Sample(1.0f), glm::normalize(target) * (Radius + 0.4f));
    // The length grows evenly along the slerp, from 5 to 5.4, so it is 5.2 halfway.
    EXPECT_NEAR(glm::length(path.Sample(0.5f)), Radius + 0.2f, 1e-4f);
}

TEST(TrajectoryTest, SurfaceAndChordPathsJoinTheirEnds) {
    Paths paths;
    const Easing spherical = paths.provider.CreateTrajectory(TrajectoryType::Spherical, East, North);
    EXPECT_EQ(spherical.Type(), EasingType::Slerp);
    // A slerp between ends of equal length stays on the sphere; the straight chord's middle, (2.5,
    // 2.5, 0), is only about 3.54 from the centre.
    EXPECT_NEAR(glm::length(spherical.Sample(0.5f)), Radius, 1e-4f);
    const Easing straight = paths.provider.CreateTrajectory(TrajectoryType::Straight, East, North);
    EXPECT_EQ(straight.Type(), EasingType::Linear);
    ExpectNear(straight.Sample(0.5f), (East + North) * 0.5f);
    // Each path has its own point list.
    EXPECT_FALSE(paths.provider.CreateTrajectory(TrajectoryType::Straight, East, North) == straight);
}

TEST(TrajectoryTest, OffensiveArcRisesOutOfBothEndsAndPeaksOverTheMiddle) {
    Paths paths;
    const Easing path = paths.provider.CreateTrajectory(TrajectoryType::OffensiveRocket, East, North);
    ASSERT_EQ(path.Type(), EasingType::CubicBezier);
    // East and North are 90 degrees apart, and 90 / 180 is 0.5. Each leaves the number of requests
    // open, so a strategy may read the height more than once.
    EXPECT_THAT(paths.movement->asked, ::testing::Each(::testing::FloatEq(0.5f)));
    EXPECT_EQ(path.Sample(0.0f), East);
    EXPECT_EQ(path.Sample(1.0f), North);
    // Steepness 0.5 at this distance, height 1.5: the top lies 1.5 above the arc's middle.
    ExpectNear(path.Sample(0.5f), VectorMath::Normalize(East + North) * (Radius + 1.5f), 1e-3f);

    // The same point twice reads the curves at distance 0 and stays put.
    paths.movement->asked.clear();
    const Easing still = paths.provider.CreateTrajectory(TrajectoryType::OffensiveRocket, East, East);
    EXPECT_THAT(paths.movement->asked, ::testing::Each(::testing::FloatEq(0.0f)));
    // With equal ends the vector between them is zero, and normalising it without a guard would
    // put NaN into the whole curve.
    EXPECT_TRUE(Finite(still.Sample(0.5f)));
}

// The globe distance the arcs are shaped by: the central angle over 180 degrees, whatever the
// points' lengths, and 0 when a point is the globe's centre.
TEST(TrajectoryTest, ArcsAreShapedByTheGlobeDistanceBetweenTheirEnds) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 destination;
        float distance;
    };
    // In the quarter turn case the ends are 10 and 2.5 long, yet the distance is still 90 / 180 =
    // 0.5. A centre point has no direction, so there is no angle to measure and 0 is expected.
    const std::vector<Case> cases{
        {"the same point", East, East, 0.0f},
        {"the antipode", East, West, 1.0f},
        {"a quarter turn, the ends' lengths apart", East * 2.0f, North * 0.5f, 0.5f},
        {"from the centre", glm::vec3(0.0f), East, 0.0f},
        {"to the centre", East, glm::vec3(0.0f), 0.0f},
        {"the centre twice", glm::vec3(0.0f), glm::vec3(0.0f), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(
            Quorvel::Rockets::Offenders::RocketsUtility::GetGlobeDistance(c.origin, c.destination),
            c.distance)
            << c.name;
        // A new set per case starts with an empty list, so the distances checked belong to this
        // shot alone. This ties the strategy to the same distance the utility gave above.
        Paths paths;
        paths.provider.CreateTrajectory(TrajectoryType::OffensiveRocket, c.origin, c.destination);
        EXPECT_THAT(paths.movement->asked, ::testing::Each(::testing::FloatEq(c.distance))) << c.name;
    }
}

// The antipode is a legal shot (globe range 1): every kind gives a finite path that ends there.
TEST(TrajectoryTest, AntipodalShotsStayFinite) {
    // Opposite points have no single great circle between them, and the sine of 180 degrees that a
    // slerp divides by is zero, so this is where a path would most easily break down.
    Paths paths;
    for (const auto type : {TrajectoryType::OffensiveRocket, TrajectoryType::DefensiveRocket,
                            TrajectoryType::Spherical, TrajectoryType::Plane}) {
        paths.movement->asked.clear();
        const Easing path = paths.provider.CreateTrajectory(type, East, West);
        for (int i = 0; i <= 20; ++i) {
            const glm::vec3 point = path.Sample(static_cast<float>(i) / 20.0f);
            ASSERT_TRUE(Finite(point)) << static_cast<int>(type) << " at " << i;
            // A loose bound of 100: it catches points that are still finite but have been thrown
            // far away by a division by almost zero.
            EXPECT_LT(glm::length(point), 20.0f * Radius) << static_cast<int>(type) << " at " << i;
        }
        // The plane ends above the target: West * (1 + 0.4 / 5) is (-5.4, 0, 0).
        ExpectNear(path.Sample(1.0f), type == TrajectoryType::Plane ? West * (1.0f + 0.4f / Radius) : West);
    }
    paths.movement->asked.clear();
    const Easing arc = paths.provider.CreateTrajectory(TrajectoryType::OffensiveRocket, East, West);
    EXPECT_THAT(paths.movement->asked, ::testing::Each(::testing::FloatEq(1.0f)));
    // Height 0.5 + 2 * 1 = 2.5 puts the top at 7.5. Only the length is checked, because two
    // opposite ends don't settle which side of the globe the arc passes over.
    EXPECT_NEAR(glm::length(arc.Sample(0.5f)), Radius + 2.5f, 1e-3f);
}

TEST(TrajectoryTest, KindsWithoutAPlainStrategyGiveANullPathAndSaySo) {
    Paths paths;
    struct Case {
        TrajectoryType type;
        const char* message;
    };
    // Directional is refused here although its strategy is registered, because this call carries
    // no direction. The value 42 has no name, so the message shows the number.
    for (const Case& c :
         {Case{TrajectoryType::None, "Trying to get trajectory type which doesn't exist: None"},
          Case{TrajectoryType::Directional, "Trying to get trajectory type which doesn't exist: Directional"},
          Case{static_cast<TrajectoryType>(42), "Trying to get trajectory type which doesn't exist: 42"}}) {
        // Created inside the loop so that a message from an earlier case can't satisfy this one.
        CapturingLog log;
        const Easing path = paths.provider.CreateTrajectory(c.type, East, North);
        EXPECT_EQ(path.Type(), EasingType::Null) << c.message;
        EXPECT_TRUE(path.Points().empty()) << c.message;
        EXPECT_EQ(path.Sample(0.5f), glm::vec3(0.0f)) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
}

TEST(TrajectoryTest, DirectionalPathLeavesAlongItsDirection) {
    Paths paths;
    const Easing path = paths.provider.CreateDirectionalTrajectory(East, North, {0.0f, 2.0f, 0.0f});
    ASSERT_EQ(path.Type(), EasingType::QuadraticBezier);
    // The direction's length of 2 doesn't matter: it is brought to length 1 and scaled by the
    // configured 3, so the control point is (5, 3, 0).
    EXPECT_THAT(path.Points(), ::testing::ElementsAre(East, East + glm::vec3(0.0f, 3.0f, 0.0f), North));
    // A direction this short counts as none, so the control point falls back onto the origin.
    const Easing still = paths.provider.CreateDirectionalTrajectory(East, North, {0.0f, 0.000001f, 0.0f});
    EXPECT_THAT(still.Points(), ::testing::ElementsAre(East, East, North));
}

}  // namespace

// The shipped arcs: every legal shot, up to the antipode, flies over the globe's surface and peaks
// at its authored height.
TEST(RocketsInstallerTest, ShippedArcsStayAboveTheGlobe) {
    auto container = Quor::DI::Container::CreateRoot("Match");
    container->Install(
        Quorvel::Rockets::RocketsInstaller(std::make_shared<Quorvel::Rockets::RocketsRepository>(
            std::vector<Quorvel::Rockets::RocketStaticData>{})));
    const auto provider = container->Resolve<TrajectoryProvider>();
    // Interface and concrete type must resolve to one shared instance. The cast gives both sides
    // the same pointer type, so that the addresses can be compared.
    EXPECT_EQ(container->Resolve<ITrajectorizationStrategy>(),
              std::static_pointer_cast<ITrajectorizationStrategy>(
                  container->Resolve<OffensiveRocketTrajectorization>()));
    EXPECT_EQ(container->Resolve<Quorvel::Rockets::IOffendersRepository>().get(),
              static_cast<const Quorvel::Rockets::IOffendersRepository*>(
                  container->Resolve<Quorvel::Rockets::RocketsRepository>().get()));
    const auto movement = container->Resolve<IRocketsMovementData>();
    // Steps of 2 are exact in float, so the loop does reach 180, the antipode.
    for (float degrees = 2.0f; degrees <= 180.0f; degrees += 2.0f) {
        const float a = degrees * VectorMath::Deg2Rad;
        const glm::vec3 target{Radius * std::cos(a), 0.0f, Radius * std::sin(a)};
        const Easing path = provider->CreateTrajectory(TrajectoryType::OffensiveRocket, East, target);
        // The ends are left out because they lie on the surface itself, where the strict
        // comparison with the radius would fail.
        for (int i = 1; i < 50; ++i) {
            const glm::vec3 point = path.Sample(static_cast<float>(i) / 50.0f);
            ASSERT_TRUE(Finite(point)) << degrees;
            EXPECT_GT(glm::length(point), Radius) << degrees << " at " << i;
            EXPECT_LT(glm::length(point), 2.0f * Radius) << degrees << " at " << i;
        }
        EXPECT_NEAR(glm::length(path.Sample(0.5f)), Radius + movement->GetMaximumHeight(degrees / 180.0f),
                    1e-2f)
            << degrees;
    }
}
