/*
 * Checks that superweapon views follow their models through a whole match: they appear, stand in
 * the right place, change with the stage and go back to their pools. Apart from the pure fade
 * arithmetic, each test builds its own ShownMatch, starts a weapon, rocket or fire and steps until
 * a view or model reaches some state, then compares the two. Waits end silently at their step
 * limit, so the expectations after them are what fails when a state is never reached. Views are
 * kept as raw pointers and read again after they are hidden, which relies on the pool keeping
 * their objects alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "Nations/INation.h"
#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "Rockets/View/Weapons/StealthView.h"
#include "ShownMatch.h"
#include "Superweapons/KaliStorm/KaliStormController.h"
#include "Superweapons/KaliStorm/KaliStormViews.h"
#include "Superweapons/NationFire/INationsFireController.h"
#include "Superweapons/NationFire/NationFireViews.h"
#include "Superweapons/Planes/InfiltratorReactivePresenter.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "VisualEffects/GlobeEffects/GlobeStamp.h"
#include "engine/Render/MeshRenderer.h"

namespace Quorvel::Testing {
namespace {

using Rockets::View::FireView;
using Rockets::View::KaliStormView;
using Rockets::View::PodView;
using Rockets::View::SatelliteView;
using Rockets::View::StealthView;

// Uses the weapon as player 0 and reports the use only if the controller returned an action. A
// refused use comes back as null, so callers assert on it before waiting for a view that would
// never come.
std::shared_ptr<GameActions::IGameAction> UseSuperweapon(ShownMatch& match, WeaponType type,
                                                         const glm::vec3& at) {
    const auto controller =
        match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(type);
    auto action = controller->Use(match.Power(0), at, nullptr);
    if (action) {
        controller->NotifyUsed(action);
    }
    return action;
}

TEST(SuperweaponViews, TheStealthFadeMovesByItsSpanOverTheFadeTimeAndLandsOnTheTarget) {
    struct Case {
        float alpha, target, dt, expected;
    };
    // A fade of 0.5 s between 0.2 and 1: 1.6 of opacity a second.
    const std::vector<Case> cases{{1.0f, 0.2f, 0.25f, 0.6f}, {0.6f, 0.2f, 0.25f, 0.2f},
                                  {0.3f, 0.2f, 0.25f, 0.2f}, {0.2f, 1.0f, 0.125f, 0.4f},
                                  {0.9f, 1.0f, 0.25f, 1.0f}, {0.5f, 0.5f, 0.1f, 0.5f}};
    // With 0.25 s the opacity may move by 1.6 * 0.25 = 0.4: from 1 it reaches 0.6, while from 0.3
    // it would pass the target and is held at 0.2. Upwards, 0.9 would become 1.3 and is held at 1.
    // An opacity already on its target stays there.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(StealthView::Step(c.alpha, c.target, c.dt, 0.5f, 0.2f), c.expected)
            << c.alpha << " towards " << c.target;
    }
    // The speed is the span divided by the fade time, so a time of zero needs its own path, which
    // returns the target exactly.
    EXPECT_EQ(StealthView::Step(1.0f, 0.2f, 0.1f, 0.0f, 0.2f), 0.2f) << "no fade time: at once";
}

TEST(SuperweaponViews, TheBomberFadesIntoStealthOnItsWayOutAndBackOnItsWayHome) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    const auto flight = UseSuperweapon(match, WeaponType::StealthBomber, target);
    ASSERT_TRUE(flight) << "the bomber took off";
    match.StepUntil([&] { return !Shown<StealthView>(match).empty(); }, 30);
    auto shown = Shown<StealthView>(match);
    ASSERT_EQ(shown.size(), 1u);
    StealthView* view = shown[0];
    // The 120 steps bound how long the fade may take. Half opacity lies well between the two ends,
    // so the wait stops while the body is visibly fading and does not depend on the exact stealth
    // opacity.
    match.StepUntil([&] { return view->Alpha() < 0.5f; }, 120);
    EXPECT_TRUE(view->InStealth());
    EXPECT_LT(view->Alpha(), 0.5f);
    // On the way home the body comes back, with its own materials.
    match.StepUntil([&] { return flight->Progress() > 0.75f; }, 20000);
    // The flight has to be past 0.75 before this wait starts, as the bomber is still in stealth
    // until it turns home. The exact comparison with 1 below also needs the fade to land on its
    // target and not just short of it.
    match.StepUntil([&] { return view->Alpha() >= 1.0f; }, 120);
    EXPECT_FALSE(view->InStealth());
    EXPECT_EQ(view->Alpha(), 1.0f);
}

TEST(SuperweaponViews, APodStandsUprightWhereItLandedAndGoesBackToItsPoolWhenItIsDone) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    const auto flight = UseSuperweapon(match, WeaponType::Infiltrators, target);
    ASSERT_TRUE(flight);
    match.StepUntil([&] { return !Shown<PodView>(match).empty(); }, 20000);
    auto pods = Shown<PodView>(match);
    ASSERT_EQ(pods.size(), 1u) << "the pod is dropped at the end of the outbound leg";
    const auto& pose = pods[0]->GetGameObject().GetTransform();
    // The pod's own up axis in world space. The globe is centred on the origin, so the normalized
    // position is the outward direction there, and a dot product within 1e-4 of 1 allows a tilt of
    // about 0.8 degrees.
    const glm::vec3 up = pose.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::dot(up, glm::normalize(pose.Position())), 1.0f, 1e-4f)
        << "standing away from the centre";
    // The pod is a model of its own, separate from the plane's flight, so its storage gives the
    // drop point to compare the view with.
    const auto dropped =
        match.world.scene->Resolve<Superweapons::Planes::InfiltratorReactivePresenter::PodStorage>();
    ASSERT_EQ(dropped->Entities().size(), 1u);
    EXPECT_LT(glm::distance(pose.Position(), dropped->Entities().front()->Start()), 1e-4f)
        << "where the pod was dropped";
    // Once it has taken the country its action is over and its view goes back.
    match.StepUntil([&] { return Shown<PodView>(match).empty(); }, 20000);
    EXPECT_TRUE(Shown<PodView>(match).empty());
    // Being hidden does not prove that the view was returned, so the pool is asked as well. The
    // pod has its own weapon type and therefore its own pool; at least one is expected because the
    // pool may hold spares.
    EXPECT_GE(match.Pool(WeaponType::Infiltrators_CHILD).FreeCount(), 1u);
}

TEST(SuperweaponViews, AFireBurnsOverItsNationAndLeavesOnlyOnceItsParticlesAreGone) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto enemy = match.Power(1)->Capital();
    const int tile = enemy->GraphId();
    // Sets the fire directly by the tile's graph id, with no weapon in between, so the fire is the
    // only thing under test.
    match.world.scene->Resolve<Superweapons::NationFire::INationsFireController>()->SetNationsOnFire({tile});
    match.StepUntil([&] { return !Shown<FireView>(match).empty(); }, 10);
    auto fires = Shown<FireView>(match);
    ASSERT_EQ(fires.size(), 1u);
    FireView* fire = fires[0];
    EXPECT_TRUE(fire->IsBurning());
    const auto globe = match.world.scene->Resolve<Globe::IGlobeInfo>();
    EXPECT_LT(glm::distance(fire->GetGameObject().GetTransform().Position(),
                            Superweapons::NationFire::NationFireViewFactory::FirePosition(*globe, tile)),
              1e-4f);
    // Checks the height without going through FirePosition, so a change to its factor shows up
    // here: a tile 5 from the centre has its fire at 5.1.
    EXPECT_NEAR(glm::length(fire->GetGameObject().GetTransform().Position()),
                glm::length(globe->Tiles()[static_cast<std::size_t>(tile)]->WorldPosition()) * 1.02f, 1e-3f);

    // The nation loses its rockets to the explosions; the fire goes out, its smoke dies away, then
    // the view goes back.
    match.StepUntil([&] { return !fire->IsBurning(); }, 20000);
    // Stops the test if the wait ran out. The next check has to come on the very frame the burning
    // ends, before further steps let the particles die.
    ASSERT_FALSE(fire->IsBurning());
    EXPECT_TRUE(fire->GetGameObject().ActiveInHierarchy()) << "the last particles still show";
    match.StepUntil([&] { return !fire->GetGameObject().ActiveInHierarchy(); }, 600);
    EXPECT_FALSE(fire->GetGameObject().ActiveInHierarchy());
}

TEST(SuperweaponViews, ARocketPaintsItsCraterWhereItLands) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto rocket = match.Launch(WeaponType::ICBM);
    const glm::vec3 landing = rocket->Destination();
    const auto surface = match.world.scene->Resolve<VisualEffects::GlobeEffects::GlobePainter>();
    const auto& texture = *surface->Texture().Target();
    // Reads the opacity the painter left at a point of the globe. The clamp is for u or v of
    // exactly 1: in a texture 1024 wide that gives column 1024, which becomes 1023. Pixels are
    // four bytes in row order with alpha last, so in a texture 8 wide, column 2 of row 1 has its
    // alpha at (8 + 2) * 4 + 3 = 43.
    auto alphaAt = [&texture](const glm::vec3& at) {
        const glm::vec2 uv = VisualEffects::GlobeEffects::GlobeStamp::ToUv(at);
        const int x =
            std::min(texture.Width() - 1, static_cast<int>(uv.x * static_cast<float>(texture.Width())));
        const int y =
            std::min(texture.Height() - 1, static_cast<int>(uv.y * static_cast<float>(texture.Height())));
        return texture.Pixels()[static_cast<std::size_t>((y * texture.Width() + x) * 4 + 3)];
    };
    // The surface has to be blank here first, or the opacity found after the landing would prove
    // nothing.
    EXPECT_EQ(alphaAt(landing), 0);
    match.StepUntil([&] { return match.Offenders()->Entities().empty(); }, 20000);
    EXPECT_GT(alphaAt(landing), 100) << "a crater at the landing point";
    // The opposite point of the globe stands for everywhere else, being as far from the crater as
    // possible.
    EXPECT_EQ(alphaAt(-landing), 0) << "and nowhere else";
}

// The satellite rises out of the capital, hides in its flight, rides its beam over the target
// down to the ground and, once the sweep is over, fades and goes back to its pool.
TEST(SuperweaponViews, TheLaserSatelliteRisesRidesItsBeamAndFadesAway) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    ASSERT_TRUE(UseSuperweapon(match, WeaponType::SolarLaser, target));
    const auto lasers = match.world.scene->Resolve<Superweapons::SolarLaser::SolarLaserController::Storage>();
    ASSERT_EQ(lasers->Entities().size(), 1u);
    const auto laser = lasers->Entities().front();
    match.StepUntil([&] { return !Shown<SatelliteView>(match).empty(); }, 10);
    ASSERT_EQ(Shown<SatelliteView>(match).size(), 1u);
    SatelliteView* satellite = Shown<SatelliteView>(match)[0];
    const auto& pose = satellite->GetGameObject().GetTransform();
    // Height on the first visible frame, copied as a number because pose is a reference and
    // follows the satellite as it climbs.
    const float low = glm::length(pose.Position());
    match.StepUntil([&] { return laser->Stage() != Superweapons::SolarLaser::OrbitalWeaponStage::Setup; },
                    20000);
    EXPECT_FALSE(satellite->GetGameObject().ActiveInHierarchy()) << "the flying offender shows it in flight";

    match.StepUntil([&] { return laser->Stage() == Superweapons::SolarLaser::OrbitalWeaponStage::Attack; },
                    20000);
    // The wait ends as soon as the model changes stage. The extra frames give the view and its
    // beam time to settle before they are measured to a thousandth.
    for (int frame = 0; frame < 30; ++frame) {
        match.world.Step();
    }
    ASSERT_TRUE(satellite->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(glm::length(pose.Position()), laser->TargetAltitude(), 1e-3f);
    EXPECT_GT(glm::length(pose.Position()), low) << "risen from the ground";
    std::vector<Engine::LineRenderer*> beams;
    satellite->GetGameObject().GetComponentsInChildren<Engine::LineRenderer>(beams, true);
    ASSERT_EQ(beams.size(), 1u);
    const auto* beam = beams[0];
    ASSERT_EQ(beam->PositionCount(), 2);
    EXPECT_TRUE(beam->Enabled());
    const auto globe = match.world.scene->Resolve<Globe::IGlobeInfo>();
    // Point 1 is the beam's lower end. Its distance from the origin equals the globe's radius only
    // if it lies on the surface.
    EXPECT_NEAR(glm::length(beam->Positions()[1]), globe->Radius(), 1e-3f) << "the beam reaches the ground";

    match.StepUntil([&] { return lasers->Entities().empty(); }, 20000);
    // The model is already gone from its storage here, while the view lives on until its fade is
    // over.
    EXPECT_TRUE(satellite->IsFading());
    match.StepUntil([&] { return !satellite->GetGameObject().ActiveInHierarchy(); }, 600);
    EXPECT_FALSE(satellite->GetGameObject().ActiveInHierarchy());
}

// The storm's dome stands where the rocket fell, swells to the zone's size over the first tenth
// of the storm, shrinks away over the last and goes back to its pool with the storm.
TEST(SuperweaponViews, TheStormDomeGrowsOverTheZoneAndShrinksAwayWithTheStorm) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    ASSERT_TRUE(UseSuperweapon(match, WeaponType::KaliStorm, target));
    match.StepUntil([&] { return !Shown<KaliStormView>(match).empty(); }, 20000);
    ASSERT_EQ(Shown<KaliStormView>(match).size(), 1u);
    KaliStormView* dome = Shown<KaliStormView>(match)[0];
    const auto storms =
        match.world.scene->Resolve<Superweapons::KaliStorm::KaliStormController::StormStorage>();
    ASSERT_EQ(storms->Entities().size(), 1u);
    const auto aoe = storms->Entities().front()->Aoe();
    const auto& pose = dome->GetGameObject().GetTransform();
    EXPECT_LT(glm::distance(pose.Position(), aoe->Center()), 1e-4f);
    EXPECT_NEAR(glm::dot(pose.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(aoe->Center())), 1.0f,
                1e-4f);
    // The zone's size is an angle on the globe, so the dome's radius depends on the globe's radius
    // too. The root carries that full size and the shell below it only the animated share: a root
    // scale of 2 with a shell at 0.5 shows a dome of radius 1.
    const float radius = Superweapons::KaliStorm::KaliStormViewFactory::DomeRadius(
        match.world.scene->Resolve<Globe::IGlobeInfo>()->Radius(), aoe->AngleRadius());
    EXPECT_NEAR(pose.LocalScale().x, radius, 1e-4f);
    auto* shellObject = dome->GetGameObject().FindChild("Shell");
    ASSERT_TRUE(shellObject);
    const auto* shell = &shellObject->GetTransform();
    EXPECT_TRUE(dome->IsAnimating());
    EXPECT_LT(shell->LocalScale().x, 0.5f) << "it starts small";

    const auto action = aoe->Action();
    // Halfway lies between the growth, over by 0.1, and the shrinking, which starts at 0.9, so the
    // shell has to be at rest. The 0.95 below is the middle of the last tenth.
    match.StepUntil([&] { return action->Progress() > 0.5f; }, 40000);
    EXPECT_FALSE(dome->IsAnimating());
    EXPECT_FLOAT_EQ(shell->LocalScale().x, 1.0f) << "grown to its rest scale";
    match.StepUntil([&] { return action->Progress() > 0.95f; }, 40000);
    EXPECT_TRUE(dome->IsAnimating()) << "shrinking over the last tenth";
    EXPECT_LT(shell->LocalScale().x, 1.0f);
    match.StepUntil([&] { return storms->Entities().empty(); }, 40000);
    // No extra wait as for the satellite: the dome has to be hidden by the same step that empties
    // the storage.
    EXPECT_FALSE(dome->GetGameObject().ActiveInHierarchy()) << "back to its pool";
}

}  // namespace
}  // namespace Quorvel::Testing
