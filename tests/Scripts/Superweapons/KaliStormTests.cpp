#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superweapons/KaliStorm/IKaliStormView.h"
#include "Superweapons/KaliStorm/KaliStormController.h"
#include "Superweapons/SolarLaser/ISolarLaser.h"
#include "ZoneWorld.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::AreaOfEffect::AreaOfEffectType;
using Rockets::AreaOfEffect::IAreaOfEffect;
using Superweapons::KaliStorm::IKaliStorm;
using Superweapons::KaliStorm::KaliStormController;
using OffenderPointer = std::shared_ptr<Rockets::Offenders::IOffender>;

// Stands in for the storm's dome on the globe and records what it is asked.
struct RecordingStormView final : Superweapons::KaliStorm::IKaliStormView {
    void Place(const glm::vec3& at) override { center = at; }
    void PlaySpawnAnimation(float time) override { log.push_back("grow " + std::to_string(time)); }
    void PlayDespawnAnimation(float time) override { log.push_back("shrink " + std::to_string(time)); }
    void Release() override { log.push_back("release"); }
    void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                      Quor::Reactive::CompositeDisposable&) override {
        effects.push_back(action);
    }
    glm::vec3 center{0.0f};
    std::vector<std::string> log;
    std::vector<std::shared_ptr<GameActions::IGameAction>> effects;
};
using RecordingStormViews =
    RecordingViews<Superweapons::KaliStorm::IKaliStormViewFactory, RecordingStormView>;

// Two powers far apart, storms opened by hand or by the weapon, and rockets flown through them.
struct StormWorld : ZoneWorld<Superweapons::KaliStorm::IKaliStormViewFactory> {
    explicit StormWorld(std::shared_ptr<RecordingStormViews> views = nullptr)
        : ZoneWorld(SuperweaponTables::Edited({}), WeaponType::KaliStorm, std::move(views)) {}
    std::size_t Storms() { return scene->Resolve<KaliStormController::StormStorage>()->Entities().size(); }
    std::shared_ptr<IKaliStorm> LastStorm() {
        return scene->Resolve<KaliStormController::StormStorage>()->Entities().back();
    }
    // A storm of power 1, 10 degrees wide, lasting `duration` seconds.
    std::shared_ptr<IKaliStorm> Open(const glm::vec3& center, float duration = 30.0f) {
        return scene->Resolve<KaliStormController::StormFactory>()->Create(
            Zone(AreaOfEffectType::KaliStorm, center, 10.0f, duration));
    }
    // A Tsar-row rocket of `owner` flying 60 degrees in 10 s, through `through` at its middle.
    OffenderPointer Fly(int owner, const glm::vec3& through,
                        GameActionState crash = GameActionState::Completed) {
        return FlyTsar(owner, Turned(through, -30.0f), Turned(through, 30.0f), 10.0f, crash);
    }
    // Runs until `offender` falls; its flight then.
    std::shared_ptr<GameActions::IGameAction> UntilFalling(const OffenderPointer& offender,
                                                           float most = 10.0f) {
        const auto flight = offender->Action();
        for (float t = 0.0f; t < most && offender->Action() == flight; t += 0.25f) {
            Run(0.25f);
        }
        return offender->Action() != flight ? flight : nullptr;
    }
    bool Flying(const OffenderPointer& offender) {
        for (const auto& o : scene->Resolve<Offenders>()->Entities()) {
            if (o == offender) {
                return true;
            }
        }
        return false;
    }
    float GlobeRadius() { return scene->Resolve<Globe::IGlobeInfo>()->Radius(); }
};

// The rocket opens a storm where it lands, of the table's radius and duration, which closes
// with its action; a shot-down rocket opens none.
TEST(KaliStorm, ItsRocketOpensAStormWhereItLandsAndAShotDownOneOpensNone) {
    StormWorld world;
    const auto target = world.PositionOf(40);
    ASSERT_TRUE(world.Fire(WeaponType::KaliStorm, world.owner, target));
    world.Run(20.5f);
    ASSERT_EQ(world.Storms(), 1u);
    const auto aoe = world.LastStorm()->Aoe();
    EXPECT_EQ(aoe->Type(), AreaOfEffectType::KaliStorm);
    EXPECT_EQ(aoe->Owner(), 1);
    EXPECT_EQ(aoe->AngleRadius(), 10.0f);
    EXPECT_LT(glm::distance(aoe->Center(), target), 1e-3f);
    EXPECT_EQ(aoe->Action()->Type(), GameActionType::Spawn);
    EXPECT_EQ(aoe->Action()->Duration(), 30.0f);
    // The storm opened at 20.5 s at the latest and lasts 30 s, so by 51 s it is over whenever the
    // rocket landed.
    world.Run(30.5f);
    EXPECT_EQ(world.Storms(), 0u) << "closed with its action";

    const auto shot = world.Fire(WeaponType::KaliStorm, world.owner, target);
    // Interrupted at 5 s, then run to 25 s: longer than the 20.5 s in which the first rocket had
    // landed and opened its storm.
    world.Run(5.0f);
    shot->Interrupt();
    world.Run(20.0f);
    EXPECT_EQ(world.Storms(), 0u);
}

// Whoever owns it, an offender entering falls straight down in 2 s and its flight then ends
// with its crash state: an ordinary rocket hits beneath its entry, a lost one just goes.
TEST(KaliStorm, AnyOffenderEnteringFallsToTheGroundBeneathAndEndsWithItsCrashState) {
    const struct {
        int owner;
        // Power 1 owns the storm, so the first case shows that its own rockets are not spared. The
        // last two differ only in crash state.
        GameActionState crash;
    } cases[] = {
        {1, GameActionState::Completed}, {2, GameActionState::Completed}, {2, GameActionState::Cancelled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << ", crash " << static_cast<int>(c.crash));
        StormWorld world;
        const auto center = world.PositionOf(40);
        world.Open(center);
        const auto rocket = world.Fly(c.owner, center, c.crash);
        const auto flight = world.UntilFalling(rocket);
        ASSERT_TRUE(flight);
        EXPECT_EQ(flight->State(), GameActionState::Paused);
        EXPECT_EQ(rocket->Action()->Type(), GameActionType::Stun);
        // By now the fall has rewritten the destination and origin. Equal directions from the
        // globe's centre mean the two points lie on one vertical; 1e-4 on unit vectors is about
        // 0.006 degrees.
        const glm::vec3 ground = rocket->Destination();
        EXPECT_NEAR(glm::length(ground), world.GlobeRadius(), 1e-3f);
        EXPECT_LT(glm::length(glm::normalize(ground) - glm::normalize(rocket->Origin())), 1e-4f)
            << "straight down";
        EXPECT_LT(glm::distance(rocket->Trajectory().Sample(1.0f), ground), 1e-3f);
        // The expected damage is forecast afresh for the new ground point, not for the destination
        // the rocket was launched at.
        EXPECT_EQ(rocket->DamageDistribution(),
                  world.scene->Resolve<Countries::DamageSystem::IDamageDealer>()->ForecastDamageDistribution(
                      ground, rocket->OffenderData().ImpactRadius()));
        // Records the flight's state changes from here on; only the last one is checked, so states
        // passed on the way don't matter.
        std::vector<GameActionState> ends;
        const auto watch = flight->GetProperty<GameActionState>("State").Subscribe(
            [&](const GameActionState& s) { ends.push_back(s); });
        // With up to 0.25 s already gone, 1.5 s more makes at most 1.75 s of the 2 s fall. The
        // 0.75 s after it brings the total to at least 2.25 s, past the end.
        world.Run(1.5f);
        EXPECT_EQ(flight->State(), GameActionState::Paused) << "still falling";
        world.Run(0.75f);
        EXPECT_EQ(ends.back(), c.crash);
        EXPECT_FALSE(world.Flying(rocket));
    }
}

// A storm opening over a falling offender starts a new fall from where it is; each fall ends
// the one before it, down to the flight.
TEST(KaliStorm, AFallInsideANewStormFallsAgainAndTheChainEndsInOrder) {
    StormWorld world;
    const auto center = world.PositionOf(40);
    world.Open(center);
    const auto rocket = world.Fly(2, center);
    const auto flight = world.UntilFalling(rocket);
    ASSERT_TRUE(flight);
    world.Run(0.5f);
    // Must be taken before the second storm opens, because the offender's action is replaced again
    // then.
    const auto firstFall = rocket->Action();
    world.Open(center);
    world.Run(0.25f);
    const auto secondFall = rocket->Action();
    ASSERT_NE(secondFall, firstFall);
    EXPECT_EQ(firstFall->State(), GameActionState::Paused);
    // At least 2.25 s have now passed since the first fall began, yet it has not ended: it is
    // paused under the second one, which is at most 1.75 s old.
    world.Run(1.5f);
    EXPECT_EQ(firstFall->State(), GameActionState::Paused);
    EXPECT_EQ(flight->State(), GameActionState::Paused);
    world.Run(0.75f);
    EXPECT_EQ(secondFall->State(), GameActionState::Completed);
    EXPECT_EQ(firstFall->State(), GameActionState::Completed);
    EXPECT_EQ(flight->State(), GameActionState::Completed);
    EXPECT_FALSE(world.Flying(rocket));
}

// A storm rocket that falls in another storm opens its own where it fell.
TEST(KaliStorm, AStormRocketFallingInAnotherStormOpensItsOwnWhereItFell) {
    StormWorld world;
    const auto target = world.PositionOf(40);
    // Fire returns the action, not the offender, so the rocket is looked up by its weapon row; it
    // is the only one in flight.
    const auto rocket = [&] {
        world.Fire(WeaponType::KaliStorm, world.owner, target);
        return world.OffendersOf(WeaponType::KaliStorm).front();
    }();
    world.Run(10.0f);
    // Looks a tenth of the flight ahead and drops that point to the ground, so the storm lies in
    // the rocket's path but away from its target.
    const glm::vec3 above = rocket->Trajectory().Sample(rocket->Action()->Progress() + 0.1f);
    world.Open(glm::normalize(above) * world.GlobeRadius(), 60.0f);
    ASSERT_TRUE(world.UntilFalling(rocket, 5.0f));
    const glm::vec3 fell = rocket->Destination();
    world.Run(2.25f);
    // The first storm lasts 60 s and is still open, so the second is the rocket's own and the last
    // in the storage.
    ASSERT_EQ(world.Storms(), 2u);
    EXPECT_LT(glm::distance(world.LastStorm()->Aoe()->Center(), fell), 1e-3f);
    EXPECT_GT(world.scene->Resolve<Globe::IGlobeInfo>()->GetAngleBetweenPoints(fell, target), 1.0f);
}

// A fall under way when its storm closes still ends its flight.
TEST(KaliStorm, AFallOutlivingItsStormStillEndsItsFlight) {
    StormWorld world;
    const auto center = world.PositionOf(40);
    const auto rocket = world.Fly(2, center);
    world.Run(4.0f);
    const glm::vec3 here = rocket->Trajectory().Sample(rocket->Action()->Progress());
    // The storm opens right beneath the rocket, which enters it at the next update. Its 0.75 s run
    // out well before the 2 s fall does.
    world.Open(glm::normalize(here) * world.GlobeRadius(), 0.75f);
    const auto flight = world.UntilFalling(rocket, 1.0f);
    ASSERT_TRUE(flight);
    world.Run(1.0f);
    ASSERT_EQ(world.Storms(), 0u) << "the storm has closed";
    EXPECT_EQ(flight->State(), GameActionState::Paused);
    world.Run(1.5f);
    EXPECT_EQ(flight->State(), GameActionState::Completed);
    EXPECT_FALSE(world.Flying(rocket));
}

// The dome stands at the storm's centre with its effects on the storm's action, grows over its
// first tenth, shrinks over its last and goes back to its pool when the storm ends.
TEST(KaliStorm, ItsDomeGrowsOverTheFirstTenthAndShrinksOverTheLast) {
    const auto views = std::make_shared<RecordingStormViews>();
    StormWorld world(views);
    const auto center = world.PositionOf(40);
    world.Open(center, 30.0f);
    ASSERT_EQ(views->made.size(), 1u);
    const auto view = views->made.front();
    EXPECT_LT(glm::distance(view->center, center), 1e-4f);
    EXPECT_EQ(view->log, std::vector<std::string>{"grow 3.000000"});
    ASSERT_EQ(view->effects.size(), 1u) << "the dome's effects follow the storm's action";
    EXPECT_EQ(view->effects.front(), world.LastStorm()->Aoe()->Action());
    world.Run(26.75f);
    EXPECT_EQ(view->log.size(), 1u);
    world.Run(0.5f);
    EXPECT_EQ(view->log, (std::vector<std::string>{"grow 3.000000", "shrink 3.000000"}));
    world.Run(3.0f);
    EXPECT_EQ(view->log, (std::vector<std::string>{"grow 3.000000", "shrink 3.000000", "release"}));
}

// A laser's satellite that flies into a storm falls and, lost as it is launched, ends its laser
// before any sweep.
TEST(KaliStorm, ALaserSatelliteEnteringAStormEndsItsLaser) {
    using Lasers = Quor::MVRP::Storage::IEntitiesStorage<Superweapons::SolarLaser::ISolarLaser>;
    StormWorld world;
    world.Fire(WeaponType::SolarLaser, world.owner, world.PositionOf(40));
    world.Run(4.25f);
    const auto satellites = world.OffendersOf(WeaponType::SolarLaser);
    ASSERT_EQ(satellites.size(), 1u) << "in flight";
    ASSERT_EQ(world.scene->Resolve<Lasers>()->Entities().size(), 1u);
    // The storm waits under the middle of the satellite's path, and its 120 s outlast the 60 s
    // allowed for the satellite to reach it.
    const glm::vec3 ahead = satellites[0]->Trajectory().Sample(0.5f);
    world.Open(glm::normalize(ahead) * world.GlobeRadius(), 120.0f);
    auto& hits =
        world.scene
            ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
            ->Value()
            ->HitHistory();
    // The history may already hold hits, so the test compares with this count instead of zero.
    // `hits` is a reference, so the later Count() sees new entries.
    const std::size_t before = hits.Count();
    const auto flight = world.UntilFalling(satellites[0], 60.0f);
    ASSERT_TRUE(flight) << "it fell in the storm";
    EXPECT_EQ(world.scene->Resolve<Lasers>()->Entities().size(), 1u) << "still falling";
    world.Run(2.25f);
    EXPECT_EQ(flight->State(), GameActionState::Cancelled);
    EXPECT_TRUE(world.scene->Resolve<Lasers>()->Entities().empty()) << "the laser has ended";
    // Time for a sweep to show up, had the laser survived its satellite.
    world.Run(20.0f);
    EXPECT_EQ(hits.Count(), before) << "no sweep";
}

}  // namespace
}  // namespace Quorvel::Testing
