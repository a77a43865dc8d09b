/*
 * Flies offenders through zones on the globe and checks when the handlers of a zone are told that
 * one enters or leaves. ZoneWorld adds the zone services to the offender scene, and its handlers
 * write to a list of events that the tests compare as a whole, so order and repetition count too.
 * Zones take notice of offenders when the world is stepped, not when a zone or handler is made.
 * The cases cover the rim, overlapping zones, flights that end inside, removed zones and saved
 * matches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Offenders/OffenderWorld.h"
#include "Rockets/AreaOfEffect/AreaOfEffectController.h"
#include "Rockets/AreaOfEffect/AreaOfEffectKinds.h"
#include "Rockets/AreaOfEffect/ZoneHandlers.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::AreaOfEffect::AreaOfEffectType;
using Rockets::AreaOfEffect::IAreaOfEffect;
using Rockets::AreaOfEffect::IAreaOfEffectHandler;
using OffenderPointer = std::shared_ptr<Rockets::Offenders::IOffender>;

// Offenders flying from +X to +Z in 10 s (90 degrees of arc), with zones and their handlers.
struct ZoneWorld : OffenderWorld {
    // Installs the zone bindings along with the base scene, because the members below resolve
    // their factories from that scene as soon as the base is built.
    ZoneWorld()
        : OffenderWorld(DefaultRows(), [](Quor::DI::Container& c) {
              c.Install(Rockets::AreaOfEffect::AreaOfEffectInstaller{});
          }) {}

    // A zone lasting 100 s around `center`, `radius` degrees wide.
    std::shared_ptr<IAreaOfEffect> Zone(const glm::vec3& center, float radius,
                                        AreaOfEffectType type = AreaOfEffectType::KaliStorm) {
        // Player 2 owns both the zone and its action. The action's 100 s outlast every flight
        // here, so a zone does not run out in the middle of a test.
        return zoneFactory->Create(2, type, center, radius,
                                   factory->Create(2, 100.0f, GameActionType::Attack, false));
    }
    // A handler on `zone` logging "enter <name>" and, unless `enterOnly`, "leave <name>".
    std::shared_ptr<IAreaOfEffectHandler> Log(IAreaOfEffect& zone, const std::string& name,
                                              bool enterOnly = false) {
        // An empty action stands for no leave command. The handler is attached to the zone as well
        // as returned, so a caller needs the result only to look at it later.
        return Rockets::AreaOfEffect::AddZoneHandler(
            *handlerFactory, zone,
            [this, name](const OffenderPointer&) { events.push_back("enter " + name); },
            enterOnly ? Rockets::AreaOfEffect::OffenderAction()
                      : [this, name](const OffenderPointer&) { events.push_back("leave " + name); });
    }
    // A quarter second is exact in binary, so the sum does not drift: 5 s are exactly 20 steps. A
    // time that is no multiple of it is rounded up to the next step.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            Step(0.25f);
        }
    }
    OffenderPointer Fly() { return Launch(WeaponType::Cruise, {{1, 1}}); }

    std::shared_ptr<Rockets::AreaOfEffect::ZoneFactory> zoneFactory =
        scene->Resolve<Rockets::AreaOfEffect::ZoneFactory>();
    std::shared_ptr<Rockets::AreaOfEffect::ZoneHandlerFactory> handlerFactory =
        scene->Resolve<Rockets::AreaOfEffect::ZoneHandlerFactory>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IAreaOfEffect>> zones =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<IAreaOfEffect>>();
    std::vector<std::string> events;
};

const glm::vec3 PlusX{1.0f, 0.0f, 0.0f};
const glm::vec3 PlusZ{0.0f, 0.0f, 1.0f};

TEST(AreaOfEffect, AnOffenderExactlyOnTheRimIsInside) {
    struct Case {
        const char* name;
        bool justInside;
    };
    for (const Case& c : {Case{"radius equal to the angle", true}, Case{"radius a hair smaller", false}}) {
        ZoneWorld world;
        const auto offender = world.Fly();
        // Holds the offender still, so the angle measured below is still the right one when the
        // zone is updated.
        offender->Action()->SetSpeedMultiplier(0.0f);
        // 30 degrees above +X, towards +Y: off the flight's great circle.
        const glm::vec3 center{std::cos(0.5235988f), std::sin(0.5235988f), 0.0f};
        float angle = 0.0f;
        // Measures with the controller's own function, so the radius can match the angle to the
        // last bit; a computed 30 degrees could miss it by a rounding error.
        ASSERT_TRUE(Rockets::AreaOfEffect::AreaOfEffectController::TryGetAngle(*offender, center, angle));
        EXPECT_NEAR(angle, 30.0f, 1e-3f) << "degrees, not radians";
        // The next smaller float is the closest radius that must leave the offender outside, which
        // pins the rim down as belonging to the zone.
        const float radius = c.justInside ? angle : std::nextafter(angle, 0.0f);
        auto zone = world.Zone(center, radius);
        world.Log(*zone, "zone");
        world.Step(0.25f);
        EXPECT_EQ(world.events,
                  c.justInside ? std::vector<std::string>{"enter zone"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST(AreaOfEffect, AnOffenderAlreadyInsideEntersOnTheFirstUpdateZoneByZoneAndLeavesOnceOut) {
    ZoneWorld world;
    world.Fly();
    world.Step(0.25f);
    // Both zones hold the offender as they are made; the second only has an enter command.
    auto first = world.Zone(PlusX, 20.0f);
    auto second = world.Zone(PlusX, 45.0f);
    world.Log(*first, "first");
    world.Log(*second, "second", true);
    world.Step(0.25f);
    EXPECT_EQ(world.events, (std::vector<std::string>{"enter first", "enter second"}));
    // With the two steps before, the flight has lasted 5.5 s, or about 49.5 degrees.
    world.Run(5.0f);  // 90 degrees in 10 s: out of the first zone past 20 degrees, out of the second past 45
    EXPECT_EQ(world.events, (std::vector<std::string>{"enter first", "enter second", "leave first"}))
        << "entered once each; a handler without a leave command runs nothing";
}

// The zone passes every offender to its handlers, its owner's own too: the commands decide.
TEST(AreaOfEffect, TheZoneOwnersOwnRocketEntersAndLeavesLikeAnyOther) {
    ZoneWorld world;
    auto zone = world.Zone(PlusX, 20.0f);
    world.Log(*zone, "zone");
    world.Launch(WeaponType::Cruise, {{1, 1}}, zone->Owner());
    world.Run(5.0f);
    EXPECT_EQ(world.events, (std::vector<std::string>{"enter zone", "leave zone"}));
}

TEST(AreaOfEffect, AnOffenderWhoseFlightEndsInsideLeavesBeforeItIsRemoved) {
    for (const bool hits : {true, false}) {
        ZoneWorld world;
        const auto offender = world.Fly();
        // A hit needs the zone round the target at +Z, entered some 60 degrees into the flight; a
        // rocket shot down early needs it round the start.
        auto zone = world.Zone(hits ? PlusZ : PlusX, 30.0f);
        bool stillStored = false;
        auto handler = world.handlerFactory->Create(2, AreaOfEffectType::IronDome);
        handler->SetLeaveHandler(
            std::make_shared<Rockets::AreaOfEffect::OffenderZoneCommand>([&](const OffenderPointer& leaving) {
                // Looks the offender up while the leave command runs, since a command may still
                // need it in storage; checking afterwards could not show the order.
                const auto& list = world.offenderStorage->Entities();
                stillStored = std::find(list.begin(), list.end(), leaving) != list.end();
                world.events.push_back("leave");
            }));
        zone->Handlers().Add(handler);
        if (hits) {
            // After 9 s the rocket is at about 81 degrees, well inside the zone. The 2 s that
            // follow take it past its impact at 10 s.
            world.Run(9.0f);
            ASSERT_EQ(world.events, std::vector<std::string>{}) << "no leave while it flies inside";
            world.Run(2.0f);
        } else {
            // One update while the offender flies lets the zone take it in; without an entry there
            // would be nothing to leave when it is interrupted.
            world.Step(0.25f);
            offender->Action()->Interrupt();
            world.Step(0.25f);
        }
        EXPECT_EQ(world.events, std::vector<std::string>{"leave"}) << (hits ? "hit" : "shot down");
        EXPECT_TRUE(stillStored) << (hits ? "hit" : "shot down");
        EXPECT_TRUE(world.offenderStorage->Entities().empty());
    }
}

TEST(AreaOfEffect, RemovingAZoneRunsNoLeaveCommandsAndDisposesItsHandlers) {
    ZoneWorld world;
    world.Fly();
    auto zone = world.Zone(PlusX, 80.0f);
    auto handler = world.Log(*zone, "zone");
    world.Step(0.25f);
    ASSERT_EQ(world.events, std::vector<std::string>{"enter zone"});
    zone->Action()->Dispose();
    EXPECT_TRUE(zone->IsDisposing()) << "the zone ends with its action";
    EXPECT_TRUE(world.zones->Entities().empty());
    EXPECT_TRUE(handler->IsDisposing());
    // Long enough to pass the old rim at 80 degrees and the impact at 10 s, the two moments at
    // which a zone still at work would run a leave command.
    world.Run(12.0f);
    EXPECT_EQ(world.events, std::vector<std::string>{"enter zone"});
}

TEST(AreaOfEffect, AContinuedZoneKeepsItsPlaceAndItsActionAndTakesInWhatIsInsideAgain) {
    std::string saved;
    {
        ZoneWorld world;
        world.Fly();
        auto zone = world.Zone(PlusX, 40.0f, AreaOfEffectType::IronDome);
        world.Log(*zone, "zone");
        world.Step(1.0f);
        ASSERT_EQ(world.events, std::vector<std::string>{"enter zone"});
        // The text is all that passes to the second world; the first one, with its zone and
        // handler, is gone at the end of this block.
        saved = world.Save();
    }
    ZoneWorld world;
    world.Load(saved);
    ASSERT_EQ(world.zones->Entities().size(), 1u);
    const auto zone = world.zones->Entities().front();
    EXPECT_EQ(zone->Owner(), 2);
    EXPECT_EQ(zone->Type(), AreaOfEffectType::IronDome);
    EXPECT_EQ(zone->Center(), PlusX);
    EXPECT_EQ(zone->AngleRadius(), 40.0f);
    ASSERT_TRUE(zone->Action());
    EXPECT_EQ(zone->Action()->Duration(), 100.0f);
    EXPECT_EQ(zone->Handlers().Count(), 0u) << "handlers are not saved";
    // Saving again before any step must give the same text, which shows that loading neither loses
    // nor changes what was saved.
    EXPECT_EQ(world.Save(), saved);
    // The new handler does not know that the offender had entered before the save, so the next
    // update counts it as entering again.
    world.Log(*zone, "zone");
    world.Step(0.25f);
    EXPECT_EQ(world.events, std::vector<std::string>{"enter zone"});
}

}  // namespace
}  // namespace Quorvel::Testing
