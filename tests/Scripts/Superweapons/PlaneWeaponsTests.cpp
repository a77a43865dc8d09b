/*
 * Flies the two aircraft superweapons through a played match and checks their timing, their hits,
 * the pods they drop and the presenters that show them. A test joins superpowers with the
 * countries they hold, fires with world.Fire and moves time on with world.Run, so what it may
 * expect depends on the seconds run so far. Speeds are changed by editing the table text before
 * the world is built from it. The recording views near the end note the calls they get, which lets
 * the last test compare what the presenters did.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "SuperweaponWorld.h"
#include "Superweapons/Planes/AirplaneSuperweaponController.h"
#include "Superweapons/Planes/InfiltratorReactivePresenter.h"
#include "Superweapons/Planes/StealthBomberPresenter.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;
using Utilities::Logging::LogSeverity;
using HitHistory = Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>;

// The first text of each edit repeats a whole row; the second differs from it only in the fifth
// number after the name, the speed. With "10" the bomber's 6 becomes 10 and its other values stay.
SuperweaponTables PlanesAt(const std::string& bomberSpeed, const std::string& infiltratorSpeed) {
    return SuperweaponTables::Edited({
        {"Offenders", "StealthBomber,4,0,6,1,6,1,0.6,Plane",
         "StealthBomber,4,0,6,1," + bomberSpeed + ",1,0.6,Plane"},
        {"Offenders", "Infiltrators,4,0,3,0,8,1,0.5,Plane",
         "Infiltrators,4,0,3,0," + infiltratorSpeed + ",1,0.5,Plane"},
    });
}

// A plane 90 degrees from its target at 10 degrees a second flies 9 s out and 9 s back; it
// bombs when the outbound leg ends.
TEST(Planes, EachLegLastsTheAngleOverTheSpeed) {
    SuperweaponWorld world(PlanesAt("10", "10"));
    const auto power = world.Join(1, {10, 11});
    const glm::vec3 target = SuperweaponWorld::Turned(world.PositionOf(10), 90.0f);
    for (const auto& [type, outbound] :
         {std::pair{WeaponType::StealthBomber, GameActionType::Attack},
          std::pair{WeaponType::Infiltrators, GameActionType::Attack | GameActionType::Expand}}) {
        SCOPED_TRACE(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(type));
        const auto flight = world.Fire(type, power, target);
        ASSERT_TRUE(flight);
        EXPECT_NEAR(flight->Duration(), 18.0f, 1e-3f);
        ASSERT_EQ(flight->InnerActions().Count(), 2u);
        const auto out = *flight->InnerActions().begin();
        const auto back = *(flight->InnerActions().begin() + 1);
        EXPECT_EQ(out->Type(), outbound);
        EXPECT_EQ(back->Type(), GameActionType::Return);
        EXPECT_NEAR(out->Duration(), 9.0f, 1e-3f);
        EXPECT_NEAR(back->Duration(), 9.0f, 1e-3f);
        EXPECT_EQ(flight->Owner(), 1);
    }
    EXPECT_EQ(world.Weapon(WeaponType::Infiltrators)->EffectRange(), 0.0f);
    // A quarter of a second past the 9 s leg, so the hits are in whichever frame the leg ends on.
    // The second run brings the clock to 18.5 s, past the 18 s of the whole flight.
    world.Run(9.25f);
    EXPECT_EQ(world.scene->Resolve<HitHistory>()->Value()->HitHistory().Count(), 2u) << "both hit going out";
    world.Run(9.25f);
    EXPECT_TRUE(world.OffendersOf(WeaponType::StealthBomber).empty()) << "home again";
}

// A speed of 0 would make the flight endless: it is logged and held when the table is read.
TEST(Planes, ASpeedOfZeroIsHeldWhenRead) {
    // Made before the world, so that nothing logged while the world is built is missed.
    CapturingLog log;
    SuperweaponWorld world(PlanesAt("0", "8"));
    const auto power = world.Join(1, {10, 11});
    // One error only: the infiltrators keep their usual 8, so just the bomber's row is at fault.
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 1u);
    const auto flight =
        world.Fire(WeaponType::StealthBomber, power, SuperweaponWorld::Turned(world.PositionOf(10), 30.0f));
    // 30 degrees divided by a speed of 0 would be infinite.
    EXPECT_TRUE(std::isfinite(flight->Duration()));
    EXPECT_GT(flight->Duration(), 0.0f);
}

// The pod lands where the outbound leg ends and, "Pods Conquer Delay" seconds later, takes the
// country under it for the aircraft's owner.
TEST(Infiltrators, ThePodTakesTheCountryItLandsOnAfterItsDelay) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const auto flight = world.Fire(WeaponType::Infiltrators, power, world.PositionOf(40));
    // Read from the flight itself, so the test holds for whatever distance lies between the
    // capital and country 40.
    const float out = (*flight->InnerActions().begin())->Duration();
    const auto pods = world.scene->Resolve<SuperweaponWorld::Pods>();
    world.Run(out + 0.25f);
    ASSERT_EQ(pods->Entities().size(), 1u);
    EXPECT_EQ(pods->Entities().front()->Owner(), 1);
    EXPECT_EQ(world.nations->GetNationByCountryId(40)->Owner(), 2) << "not before the delay";
    // The pod has now lain for about 5.5 s, against about 0.25 s at the check before.
    world.Run(5.25f);
    ASSERT_TRUE(world.nations->GetNationByCountryId(40));
    EXPECT_EQ(world.nations->GetNationByCountryId(40)->Owner(), 1);
    EXPECT_TRUE(pods->Entities().empty());
}

// A pod that lands on its owner's own nation leaves it standing.
TEST(Infiltrators, APodOnItsOwnersNationTakesNothing) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    const auto own = world.nations->GetNationByCountryId(11);
    world.Fire(WeaponType::Infiltrators, power, world.PositionOf(11));
    world.Run(20.0f);
    // Compares the pointers: a new nation with the same owner in the same country would not pass.
    EXPECT_EQ(world.nations->GetNationByCountryId(11), own);
    EXPECT_FALSE(own->IsDisposing());
    EXPECT_EQ(power->Nations().Count(), 2u);
}

// Both calls go into one list, so a single comparison checks their order and their number.
struct RecordingStealth final : Superweapons::Planes::IStealthView {
    void Enter() override { calls.push_back("enter"); }
    void Exit() override { calls.push_back("exit"); }
    std::vector<std::string> calls;
};

struct RecordingPods final : Superweapons::Planes::IPodViewFactory {
    struct Pod final : Superweapons::Planes::IPodView {
        void Place(const glm::vec3& p, const glm::vec3& u) override {
            position = p;
            up = u;
        }
        void Dispose() override { disposed = true; }
        glm::vec3 position{0.0f};
        // Zero until Place is called; the unit length expected of it later therefore also shows
        // that the pod was placed.
        glm::vec3 up{0.0f};
        bool disposed = false;
    };
    std::shared_ptr<Superweapons::Planes::IPodView> Create() override {
        // The factory stays a co-owner of each pod, so a test can still look at one after the
        // presenter has let it go.
        made.push_back(std::make_shared<Pod>());
        return made.back();
    }
    std::vector<std::shared_ptr<Pod>> made;
};

// The bomber is stealthy from take-off until it turns home; a pod is shown where it landed,
// upright, until its record goes.
TEST(PlaneViews, StealthFollowsTheLegsAndPodsShowWhileOnTheGround) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const auto stealth = std::make_shared<RecordingStealth>();
    world.Fire(WeaponType::StealthBomber, power, world.PositionOf(40));
    // Made after take-off with no time run in between, so it has to call Enter from the state it
    // finds and cannot wait for a change.
    const auto presenter =
        world.scene->Resolve<Superweapons::Planes::StealthBomberPresenter::Factory>()->Create(
            world.OffendersOf(WeaponType::StealthBomber).at(0), stealth);
    EXPECT_EQ(stealth->calls, std::vector<std::string>{"enter"}) << "already flying out";

    const auto views = std::make_shared<RecordingPods>();
    Superweapons::Planes::InfiltratorReactivePresenter pods(world.scene->Resolve<SuperweaponWorld::Pods>(),
                                                            views);
    world.Fire(WeaponType::Infiltrators, power, world.PositionOf(41));
    world.Run(60.0f);
    EXPECT_EQ(stealth->calls, (std::vector<std::string>{"enter", "exit"}));
    ASSERT_EQ(views->made.size(), 1u);
    const auto& pod = *views->made.front();
    EXPECT_NEAR(glm::length(pod.up), 1.0f, 1e-5f);
    // Upright means pointing away from the globe's centre, which is the direction of the position
    // itself.
    EXPECT_NEAR(glm::length(glm::normalize(pod.position) - pod.up), 0.0f, 1e-5f);
    EXPECT_TRUE(pod.disposed) << "the pod's record went when it took the country";
    EXPECT_EQ(pods.ShownPods(), 0u);
    presenter->Dispose();
}

}  // namespace
}  // namespace Quorvel::Testing
