#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Nations/INation.h"
#include "Rockets/View/Weapons/OrbitalViews.h"
#include "ShownMatch.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/Trident/TridentController.h"
#include "utilities/Math/QuaternionMath.h"

namespace Quorvel::Testing {
namespace {

using Quor::QuorUtilities::Science::QuaternionMath;
using Rockets::View::MovementData;
using Rockets::View::OrbitalPoses;
using Rockets::View::SolarLaserMoveAnimation;
using Rockets::View::TridentMovement;
using Rockets::View::TridentView;
using Superweapons::Trident::OrbitalWeaponStage;

float Angle(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The climb runs along the curve's share from one point to the other, facing along it with the
// up of its rule; the opening waits for its threshold and ends with the setup.
TEST(OrbitalPoses, TheClimbFacesAlongItWithItsUpAndOpensFromItsThreshold) {
    const struct {
        glm::vec3 forward, up;
    } ups[] = {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
               {{0.0f, 0.0f, 1.0f}, {0.0f, -1.0f, 0.0f}},
               {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
               {{0.6f, 0.8f, 0.0f}, {-0.8f, 0.6f, 0.0f}}};
    for (const auto& c : ups) {
        EXPECT_EQ(OrbitalPoses::UpFor(c.forward), c.up);
    }
    const glm::vec3 from(0.0f, 8.0f, 0.0f), to(0.0f, 6.5f, 0.0f);
    const auto half = OrbitalPoses::Ascend(from, to, 0.5f);
    EXPECT_LT(glm::distance(half.Position, glm::vec3(0.0f, 7.25f, 0.0f)), 1e-5f);
    EXPECT_LT(Angle(half.Rotation * glm::vec3(0.0f, 0.0f, 1.0f), to - from), 0.01f);
    EXPECT_LT(Angle(half.Rotation * glm::vec3(0.0f, 1.0f, 0.0f), OrbitalPoses::UpFor({0.0f, -1.0f, 0.0f})),
              0.01f);
    EXPECT_EQ(OrbitalPoses::Ascend(from, to, 1.7f).Position, to) << "a curve past 1 is held at the top";
    EXPECT_EQ(OrbitalPoses::Ascend(from, to, -0.3f).Position, from);
    EXPECT_EQ(OrbitalPoses::Ascend(from, from, 0.5f).Position, from) << "no climb: no direction either";

    // A threshold of 0.6: at its start until 0.6, open at 1.
    const struct {
        float progress, opening;
    } openings[] = {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.6f, 0.0f}, {0.8f, 0.5f}, {1.0f, 1.0f}, {1.4f, 1.0f}};
    for (const auto& c : openings) {
        EXPECT_NEAR(OrbitalPoses::OpeningAt(c.progress, 0.6f), c.opening, 1e-5f) << c.progress;
    }
    EXPECT_EQ(OrbitalPoses::OpeningAt(1.0f, 1.0f), 0.0f) << "a threshold of 1 never opens";
}

// With five missile objects the first ones go first: five left shows them all, three left hides
// objects 0 and 1, none left hides every one.
TEST(OrbitalPoses, TheMissilesShownAreTheLastOnesLeft) {
    const struct {
        int left;
        std::vector<bool> shown;
    } cases[] = {{5, {true, true, true, true, true}},
                 {3, {false, false, true, true, true}},
                 {0, {false, false, false, false, false}},
                 {7, {true, true, true, true, true}}};
    for (const auto& c : cases) {
        std::vector<bool> shown;
        for (int i = 0; i < 5; ++i) {
            shown.push_back(OrbitalPoses::IsMissileShown(i, 5, c.left));
        }
        EXPECT_EQ(shown, c.shown) << c.left << " left";
    }
}

// Past its threshold the rocket's nose turns from its heading to straight out of the globe over
// the rest of the flight; a threshold of 1 has a factor of 1 and never turns it.
TEST(TridentMovement, TurnsTheNoseOutAfterItsThresholdAndNeverWithAThresholdOfOne) {
    EXPECT_EQ(OrbitalPoses::ProgressFactor(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(OrbitalPoses::ProgressFactor(0.75f), 4.0f);
    EXPECT_FLOAT_EQ(OrbitalPoses::ProgressFactor(0.0f), 1.0f);

    const glm::vec3 position(0.0f, 0.0f, 8.0f);
    const glm::quat heading = QuaternionMath::LookRotation({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    const auto turned = [&](float threshold, float progress) {
        TridentMovement movement(TridentMovement::Authored{
            threshold, Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}), nullptr, nullptr, 0.5f});
        return Angle(movement.RotateTrident(MovementData{position, heading, progress}) * glm::vec3(0, 0, 1),
                     position);
    };
    EXPECT_NEAR(turned(0.75f, 0.75f), 90.0f, 0.01f) << "along its path at the threshold";
    const float halfway = turned(0.75f, 0.875f);
    EXPECT_GT(halfway, 20.0f) << "turning on the way to the end";
    EXPECT_LT(halfway, 70.0f) << "turning on the way to the end";
    EXPECT_NEAR(turned(0.75f, 1.0f), 0.0f, 0.05f) << "straight out at the end";
    EXPECT_NEAR(turned(1.0f, 1.0f), 90.0f, 0.01f);
    TridentMovement never(TridentMovement::Authored{
        1.0f, Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}), nullptr, nullptr, 0.5f});
    EXPECT_EQ(never.ProgressFactor(), 1.0f);

    // The exhaust leans from its rest direction towards the motion's opposite by the ratio.
    const glm::quat leaned = never.RotateExhaust({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(Angle(leaned * glm::vec3(0, 0, 1), {0.0f, -1.0f, -1.0f}), 0.0f, 0.05f);
}

// The sails open over the start of the flight and close over its end; a fraction of 0 or 1
// stands still instead of dividing by nothing.
TEST(SolarLaserMoveAnimation, OpensTheSailsEarlyAndClosesThemLate) {
    const struct {
        float progress, until, after;
        bool closing;
        float at;
    } cases[] = {{0.0f, 0.2f, 0.8f, false, 0.0f}, {0.1f, 0.2f, 0.8f, false, 0.5f},
                 {0.5f, 0.2f, 0.8f, false, 1.0f}, {0.8f, 0.2f, 0.8f, true, 0.0f},
                 {0.9f, 0.2f, 0.8f, true, 0.5f},  {1.0f, 0.2f, 0.8f, true, 1.0f},
                 {0.5f, 0.0f, 0.8f, false, 0.0f}, {1.0f, 0.2f, 1.0f, true, 0.0f}};
    for (const auto& c : cases) {
        const auto sample = SolarLaserMoveAnimation::SampleAt(c.progress, c.until, c.after);
        EXPECT_EQ(sample.Closing, c.closing) << c.progress;
        EXPECT_NEAR(sample.At, c.at, 1e-5f) << c.progress;
    }
}

// In a shown match: the carrier's rocket turns its nose out at the end of its flight; the
// carrier appears when it arrives, climbs to its elevation, shows its five missiles, hides them
// as they leave, and fades back into its pool with the last.
TEST(TridentViews, TheCarrierAppearsAtItsRocketsEndClimbsAndSpendsItsMissiles) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    const auto controller =
        match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(WeaponType::Trident);
    const auto used = controller->Use(match.Power(0), target, nullptr);
    ASSERT_TRUE(used);
    controller->NotifyUsed(used);
    const auto carriers = match.world.scene->Resolve<Superweapons::Trident::TridentController::Storage>();
    ASSERT_EQ(carriers->Entities().size(), 1u);
    const auto carrier = carriers->Entities().front();
    const auto rocket = carrier->CurrentAction();
    match.StepUntil([&] { return !Shown<Rockets::View::RocketView>(match).empty(); }, 20);
    const auto rockets = Shown<Rockets::View::RocketView>(match);
    ASSERT_EQ(rockets.size(), 1u);
    ASSERT_TRUE(rockets[0]->GetGameObject().GetComponent<TridentMovement>());
    EXPECT_TRUE(Shown<TridentView>(match).empty()) << "hidden while the rocket flies";
    match.StepUntil([&] { return rocket->Progress() > 0.98f; }, 20000);
    const auto& nose = rockets[0]->GetGameObject().GetTransform();
    EXPECT_LT(Angle(nose.Forward(), nose.Position()), 15.0f) << "its nose turned out of the globe";

    match.StepUntil([&] { return carrier->Stage() == OrbitalWeaponStage::Setup; }, 20000);
    match.world.Step();
    auto shown = Shown<TridentView>(match);
    ASSERT_EQ(shown.size(), 1u);
    TridentView* view = shown[0];
    const auto& pose = view->GetGameObject().GetTransform();
    match.StepUntil([&] { return carrier->Stage() == OrbitalWeaponStage::Attack; }, 20000);
    match.world.Step();
    EXPECT_LT(glm::distance(pose.Position(), carrier->ElevationTarget()), 1e-3f);
    std::vector<Engine::GameObject*> missiles;
    for (int i = 1; i <= 5; ++i) {
        missiles.push_back(
            view->GetGameObject().FindChild("Body")->FindChild("Missile " + std::to_string(i)));
        ASSERT_TRUE(missiles.back());
    }
    const auto shownMissiles = [&] {
        int count = 0;
        for (auto* missile : missiles) {
            count += missile->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shownMissiles(), carrier->MissilesLeft());
    EXPECT_FALSE(missiles[0]->ActiveSelf()) << "the first one left first";
    match.StepUntil([&] { return carriers->Entities().empty(); }, 20000);
    EXPECT_EQ(shownMissiles(), 0);
    EXPECT_TRUE(view->IsFading());
    match.StepUntil([&] { return !view->GetGameObject().ActiveInHierarchy(); }, 600);
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy()) << "back in its pool";
}

// The laser's satellite in its flight: its body spins about its up axis, and its sails, folded
// at the start, are open halfway along the orbit.
TEST(SolarLaserViews, TheFlyingSatelliteSpinsWithItsSailsOpen) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    const auto controller = match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(
        WeaponType::SolarLaser);
    const auto used = controller->Use(match.Power(0), target, nullptr);
    ASSERT_TRUE(used);
    controller->NotifyUsed(used);
    const auto lasers = match.world.scene->Resolve<Superweapons::SolarLaser::SolarLaserController::Storage>();
    ASSERT_EQ(lasers->Entities().size(), 1u);
    const auto laser = lasers->Entities().front();
    match.StepUntil([&] { return laser->Stage() == OrbitalWeaponStage::Flight; }, 20000);
    match.world.Step();
    const auto flying = Shown<Rockets::View::RocketView>(match);
    ASSERT_EQ(flying.size(), 1u);
    auto& root = flying[0]->GetGameObject();
    ASSERT_TRUE(root.GetComponent<Rockets::View::SolarLaserMovement>());
    auto* weapon = root.FindChild("Pivot")->FindChild("Weapon");
    auto* sail = weapon->FindChild("Body")->FindChild("Sail right");
    ASSERT_TRUE(sail);
    const auto open = [&] {
        return std::abs(glm::dot(sail->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)));
    };
    EXPECT_LT(open(), 0.95f) << "folded as it sets off";
    const glm::quat before = weapon->GetTransform().LocalRotation();
    const auto flight = laser->CurrentAction();
    match.StepUntil([&] { return flight->Progress() > 0.5f; }, 20000);
    EXPECT_GT(open(), 0.9999f) << "open along the orbit";
    EXPECT_LT(std::abs(glm::dot(weapon->GetTransform().LocalRotation(), before)), 0.9999f) << "spun";
    const glm::vec3 up = weapon->GetTransform().LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "about its own up axis";
}

}  // namespace
}  // namespace Quorvel::Testing
