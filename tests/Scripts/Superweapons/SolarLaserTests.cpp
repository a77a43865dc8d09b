#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Game/Ending/IMatchResultReporter.h"
#include "Game/Ending/MatchEndTracker.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IPlayer.h"
#include "Game/Session/ISession.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "SuperweaponWorld.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SolarLaser/SolarLaserExtensions.h"
#include "Superweapons/SolarLaser/SolarLaserReactivePresenter.h"
#include "VisualEffects/IImpactPainter.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/Serializer.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Superweapons::SolarLaser::ISolarLaser;
using Superweapons::SolarLaser::OrbitalWeaponStage;
using Superweapons::SolarLaser::SolarLaserExtensions;
using Lasers = Quor::MVRP::Storage::IEntitiesStorage<ISolarLaser>;

// Counts the match's ends on their way to the match's own reporter.
struct CountingReporter final : Game::Ending::IMatchResultReporter {
    CountingReporter(std::shared_ptr<Game::Ending::IMatchResultReporter> inner,
                     std::shared_ptr<std::vector<Progression::MatchResult>> results)
        : inner_(std::move(inner)), results_(std::move(results)) {}
    void OnMatchResult(const Progression::MatchResult& result) override {
        results_->push_back(result);
        inner_->OnMatchResult(result);
    }

private:
    std::shared_ptr<Game::Ending::IMatchResultReporter> inner_;
    std::shared_ptr<std::vector<Progression::MatchResult>> results_;
};

// The match's ends, made before the world whose reporter's decorator holds them.
struct MatchResults {
    std::shared_ptr<std::vector<Progression::MatchResult>> results =
        std::make_shared<std::vector<Progression::MatchResult>>();
};

// What the satellite views were told, and whether their pool items went back.
struct RecordingLaserViews final : Superweapons::SolarLaser::ISolarLaserViewFactory {
    struct Item final : Quor::Reactive::IDisposable {
        void Dispose() override { released = true; }
        bool released = false;
    };
    struct View final : Superweapons::SolarLaser::ISolarLaserView {
        void SetActive(bool on) override { active = on; }
        void SetupLaserImpact(float distance) override { beam = distance; }
        void Ascend(const glm::vec3&, const glm::vec3& finish, float progress, const glm::quat&) override {
            ascents.push_back(progress);
            top = finish;
        }
        void MoveAttacking(const glm::vec3& position, const glm::quat&, float) override {
            moves.push_back(position);
        }
        float RotationSpeed() const override { return 90.0f; }
        void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                          Quor::Reactive::CompositeDisposable& subscriptions) override {
            if (action) {
                effects.push_back(action->Type());
                // Dropped with the presenter's hold on the action's effects.
                subscriptions.Add([this] { ++effectsDropped; });
            }
        }
        bool SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) override {
            staged.push_back(action->Type());
            return false;
        }
        void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) override {
            tearDown = std::move(release);
        }
        bool active = false;
        float beam = 0.0f;
        glm::vec3 top{0.0f};
        std::vector<float> ascents;
        std::vector<glm::vec3> moves;
        std::shared_ptr<Quor::Reactive::IDisposable> tearDown;
        std::vector<GameActionType> effects;
        int effectsDropped = 0;
        std::vector<GameActionType> staged;
    };
    Pooled Create() override {
        views.push_back(std::make_shared<View>());
        items.push_back(std::make_shared<Item>());
        return {views.back(), items.back()};
    }
    std::vector<std::shared_ptr<View>> views;
    std::vector<std::shared_ptr<Item>> items;
};

struct RecordingImpacts final : VisualEffects::IImpactPainter {
    void DrawImpact(const glm::vec3& position, float size, const VisualEffects::BrushSelection&) override {
        stamps.push_back(position);
        sizes.push_back(size);
    }
    std::vector<glm::vec3> stamps;
    std::vector<float> sizes;
};

// The shipped laser ("SetupTime" 4, "TickInterval" 0.5, "AttackLengthDegrees" 25, "MoveSpeed" 5)
// fired by superpower 1 from country 10 at country 40.
struct LaserWorld : MatchResults, SuperweaponWorld {
    explicit LaserWorld(const SuperweaponTables& tables = SuperweaponTables::Edited({}),
                        std::shared_ptr<RecordingLaserViews> views = nullptr,
                        std::shared_ptr<RecordingImpacts> impacts = nullptr)
        : SuperweaponWorld(tables, [results = results, views, impacts](Quor::DI::Container& c) {
              if (views) {
                  c.Bind<Superweapons::SolarLaser::ISolarLaserViewFactory>().FromInstance(views);
                  c.Bind<VisualEffects::IImpactPainter>().FromInstance(impacts);
              }
              c.Decorate<Game::Ending::IMatchResultReporter>(
                  [results](Quor::DI::Container&, std::shared_ptr<Game::Ending::IMatchResultReporter> inner) {
                      return std::make_shared<CountingReporter>(std::move(inner), results);
                  });
          }) {}

    std::shared_ptr<ISolarLaser> Laser() {
        const auto& all = scene->Resolve<Lasers>()->Entities();
        return all.empty() ? nullptr : all.front();
    }
    Superweapons::SolarLaser::SolarLaserHandler* Handler() {
        const auto laser = Laser();
        return laser
                   ? scene->Resolve<Superweapons::SolarLaser::SolarLaserController>()->HandlerOf(laser->Id())
                   : nullptr;
    }
    std::size_t Hits() {
        return scene
            ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
            ->Value()
            ->HitHistory()
            .Count();
    }
    // Fires and runs up to the start of the attack.
    std::shared_ptr<ISolarLaser> Attacking() {
        Fire(WeaponType::SolarLaser, owner, target);
        const auto laser = Laser();
        for (int frame = 0; frame < 4000 && laser->Stage() != OrbitalWeaponStage::Attack; ++frame) {
            Step(0.25f);
        }
        return laser;
    }

    std::shared_ptr<Superpowers::ISuperpower> owner = Join(1, {10, 11});
    std::shared_ptr<Superpowers::ISuperpower> enemy = Join(2, {40});
    glm::vec3 target = PositionOf(40);
};

// The beam's ground point: the target at 0, the sweep's length on along the great circle from
// the start at 1 and on past it; a target in the start's direction (or at it) sweeps along a
// tangent instead of dividing by its angle of 0.
TEST(SolarLaserAttackPosition, SweepsOnFromTheTargetAlongTheCircleFromTheStart) {
    const glm::vec3 start(0.0f, 0.0f, 2.0f);
    const glm::vec3 target = SuperweaponWorld::Turned(start, 30.0f);
    const glm::vec3 normal = glm::normalize(glm::cross(start, target));
    const struct {
        float progress;
        float degreesFromStart;
    } cases[] = {{0.0f, 30.0f}, {0.5f, 42.5f}, {1.0f, 55.0f}, {2.0f, 80.0f}};
    for (const auto& row : cases) {
        const glm::vec3 at = SolarLaserExtensions::GetAttackPosition(start, target, 25.0f, row.progress);
        EXPECT_NEAR(SuperweaponWorld::DegreesBetween(start, at), row.degreesFromStart, 1e-3f) << row.progress;
        EXPECT_NEAR(glm::dot(at, normal), 0.0f, 1e-5f) << "on the circle at " << row.progress;
        EXPECT_NEAR(glm::length(at), 2.0f, 1e-5f) << row.progress;
    }
    EXPECT_LT(glm::distance(SolarLaserExtensions::GetAttackPosition(start, target, 25.0f, 0.0f), target),
              1e-5f);

    for (const glm::vec3& from : {start, start * 0.5f, glm::vec3(0.0f)}) {
        const glm::vec3 same = start;
        for (const float progress : {0.0f, 1.0f}) {
            const glm::vec3 at = SolarLaserExtensions::GetAttackPosition(from, same, 25.0f, progress);
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << progress;
            EXPECT_NEAR(glm::length(at), 2.0f, 1e-5f);
            EXPECT_NEAR(SuperweaponWorld::DegreesBetween(same, at), 25.0f * progress, 1e-3f);
        }
    }
}

// The whole use: an action over at once; Setup (a Construct action) for "SetupTime"; a flight
// of the satellite from the orbit above the capital to the orbit above the target lasting the
// angle over "MoveSpeed"; an attack of "AttackLengthDegrees" over "MoveSpeed"; then the laser
// goes. Each stage's action is set before the stage.
TEST(SolarLaser, SetsUpFliesAndSweepsForTheTimesOfItsTable) {
    LaserWorld world;
    const auto action = world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->State(), GameActionState::Completed);
    const auto laser = world.Laser();
    ASSERT_TRUE(laser);
    std::vector<std::string> seen;
    const auto watch =
        laser->GetProperty<OrbitalWeaponStage>("Stage").Subscribe([&](const OrbitalWeaponStage& s) {
            const auto current = laser->CurrentAction();
            seen.push_back(std::to_string(static_cast<int>(s)) + ":" +
                           (current ? std::to_string(static_cast<int>(current->Type())) : "none"));
        });
    const float radius = world.scene->Resolve<Globe::IGlobeInfo>()->Radius();
    EXPECT_EQ(laser->StartPosition(), world.PositionOf(10));
    EXPECT_LT(glm::distance(laser->FlightTarget(), glm::normalize(world.target) * radius * 1.5f), 1e-4f);
    EXPECT_FLOAT_EQ(laser->TargetAltitude(), radius * 1.5f);
    EXPECT_EQ(laser->Stage(), OrbitalWeaponStage::Setup);
    ASSERT_TRUE(laser->CurrentAction());
    EXPECT_EQ(laser->CurrentAction()->Type(), GameActionType::Construct);
    EXPECT_FLOAT_EQ(laser->CurrentAction()->Duration(), 4.0f);

    world.Run(4.0f);
    ASSERT_EQ(laser->Stage(), OrbitalWeaponStage::Flight);
    const auto satellites = world.OffendersOf(WeaponType::SolarLaser);
    ASSERT_EQ(satellites.size(), 1u);
    const float flight = SuperweaponWorld::DegreesBetween(world.PositionOf(10), world.target) / 5.0f;
    EXPECT_EQ(laser->CurrentAction(), satellites[0]->Action());
    EXPECT_NEAR(satellites[0]->Action()->Duration(), flight, 1e-3f);
    EXPECT_EQ(satellites[0]->Action()->Type(), GameActionType::None);
    EXPECT_LT(glm::distance(satellites[0]->Origin(), glm::normalize(world.PositionOf(10)) * radius * 1.5f),
              1e-4f);
    EXPECT_EQ(satellites[0]->Destination(), laser->FlightTarget());

    world.Run(std::ceil(flight / 0.25f) * 0.25f);
    ASSERT_EQ(laser->Stage(), OrbitalWeaponStage::Attack);
    EXPECT_EQ(laser->CurrentAction()->Type(), GameActionType::Attack);
    EXPECT_FLOAT_EQ(laser->CurrentAction()->Duration(), 5.0f);
    // The attack's action runs from the update its flight ended in.
    const float swept = laser->CurrentAction()->Progress() * 5.0f;
    world.Run(std::floor((5.0f - swept) / 0.25f) * 0.25f - 0.25f);
    EXPECT_TRUE(world.Laser());
    world.Run(0.5f);
    EXPECT_FALSE(world.Laser()) << "gone when its sweep ends";
    EXPECT_TRUE(laser->IsDisposing());
    const std::vector<std::string> expected{"1:16", "0:1", "2:2"};
    EXPECT_EQ(seen, expected);
}

// "MoveSpeed" divides the flight's and the sweep's times: a 0 is refused when the table is read,
// logged, and the satellite still flies in finite time.
TEST(SolarLaser, ASpeedOfZeroIsHeldWhenRead) {
    CapturingLog log;
    LaserWorld world(SuperweaponTables::Edited({{"SuperweaponSettings", "MoveSpeed,5", "MoveSpeed,0"}}));
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    world.Run(4.25f);
    const auto laser = world.Laser();
    ASSERT_TRUE(laser);
    ASSERT_EQ(laser->Stage(), OrbitalWeaponStage::Flight);
    EXPECT_TRUE(std::isfinite(laser->CurrentAction()->Duration()));
    EXPECT_FALSE(log.Messages(Utilities::Logging::LogSeverity::Error).empty());
}

// A shot-down satellite ends the laser before any attack.
TEST(SolarLaser, AShotDownSatelliteEndsItWithoutAnAttack) {
    LaserWorld world;
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    world.Run(4.25f);
    ASSERT_EQ(world.Laser()->Stage(), OrbitalWeaponStage::Flight);
    const std::size_t hits = world.Hits();
    world.OffendersOf(WeaponType::SolarLaser).at(0)->Action()->Interrupt();
    world.Run(0.25f);
    EXPECT_FALSE(world.Laser());
    world.Run(30.0f);
    EXPECT_EQ(world.Hits(), hits);
}

// A satellite shot down in its flight has no beam to fade: its view goes back to the pool with it.
TEST(SolarLaserView, IsReleasedWhenTheSatelliteIsShotDown) {
    const auto views = std::make_shared<RecordingLaserViews>();
    LaserWorld world(SuperweaponTables::Edited({}), views, std::make_shared<RecordingImpacts>());
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    world.Run(4.25f);
    ASSERT_EQ(world.Laser()->Stage(), OrbitalWeaponStage::Flight);
    ASSERT_EQ(views->views.size(), 1u);
    EXPECT_FALSE(views->views[0]->active) << "hidden in flight";
    world.OffendersOf(WeaponType::SolarLaser).at(0)->Action()->Interrupt();
    world.Run(0.25f);
    ASSERT_FALSE(world.Laser());
    EXPECT_TRUE(views->items[0]->released);
    EXPECT_FALSE(views->views[0]->tearDown);
}

// Each action of the laser in turn gets the view's effects (the last one's let go), and only
// the setup's Construct action is handed to the view's stages.
TEST(SolarLaserView, TriggersItsEffectsOnEveryActionAndItsStagesOnTheSetup) {
    const auto views = std::make_shared<RecordingLaserViews>();
    LaserWorld world(SuperweaponTables::Edited({}), views, std::make_shared<RecordingImpacts>());
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    ASSERT_EQ(views->views.size(), 1u);
    const auto& view = *views->views[0];
    for (int frame = 0; frame < 400 && world.Laser() && world.Laser()->Stage() != OrbitalWeaponStage::Attack;
         ++frame) {
        world.Step(0.25f);
    }
    ASSERT_TRUE(world.Laser());
    ASSERT_EQ(view.effects.size(), 3u) << "setup, flight and attack";
    EXPECT_EQ(view.effects.front(), GameActionType::Construct);
    EXPECT_EQ(view.effects.back(), GameActionType::Attack);
    EXPECT_EQ(view.effectsDropped, 2);
    EXPECT_EQ(view.staged, std::vector<GameActionType>{GameActionType::Construct});
    world.Run(10.0f);
    ASSERT_FALSE(world.Laser());
    EXPECT_EQ(view.effectsDropped, 3) << "the last action's effects go with the laser";
    // The fade's end, which lets go of the tear-down and so of the view it moves.
    ASSERT_TRUE(view.tearDown);
    view.tearDown->Dispose();
}

// The satellite rises to its orbit over the setup, rides above the beam's ground point at the
// orbit's radius while the ground burns every interval, and after the sweep the beam travels on
// while the view fades; the fade's end returns the view.
TEST(SolarLaserView, RisesRidesTheBeamAndFadesAfterTheSweep) {
    const auto views = std::make_shared<RecordingLaserViews>();
    const auto impacts = std::make_shared<RecordingImpacts>();
    LaserWorld world(SuperweaponTables::Edited({}), views, impacts);
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    const auto laser = world.Laser();
    ASSERT_EQ(views->views.size(), 1u);
    const auto& view = *views->views[0];
    world.Run(4.0f);
    ASSERT_FALSE(view.ascents.empty());
    EXPECT_FLOAT_EQ(view.ascents.back(), 1.0f);
    EXPECT_NEAR(glm::length(view.top), laser->TargetAltitude(), 1e-3f);

    for (int frame = 0; frame < 400 && laser->Stage() != OrbitalWeaponStage::Attack; ++frame) {
        world.Step(0.25f);
    }
    ASSERT_EQ(laser->Stage(), OrbitalWeaponStage::Attack);
    const float radius = world.scene->Resolve<Globe::IGlobeInfo>()->Radius();
    EXPECT_TRUE(view.active);
    EXPECT_FLOAT_EQ(view.beam, laser->TargetAltitude() - radius);
    world.Run(2.0f);
    ASSERT_FALSE(view.moves.empty());
    EXPECT_NEAR(glm::length(view.moves.back()), laser->TargetAltitude(), 1e-3f);
    ASSERT_GE(impacts->stamps.size(), 2u) << "a stamp every 0.5 s";
    EXPECT_NEAR(glm::length(impacts->stamps.back()), radius, 1e-3f);

    world.Run(4.0f);
    ASSERT_FALSE(world.Laser());
    ASSERT_TRUE(view.tearDown);
    EXPECT_FALSE(views->items[0]->released) << "kept while it fades";
    const std::size_t moved = view.moves.size();
    world.Run(0.5f);
    EXPECT_GT(view.moves.size(), moved) << "the beam moves on while fading";
    const float beyond = SuperweaponWorld::DegreesBetween(world.target, view.moves.back());
    EXPECT_GT(beyond, laser->AttackLength()) << "past the end of the sweep";
    view.tearDown->Dispose();
    EXPECT_TRUE(views->items[0]->released);
    const std::size_t after = view.moves.size();
    world.Run(0.5f);
    EXPECT_EQ(view.moves.size(), after);
}

// One tick every "TickInterval" of game time, the first one interval into the attack; an update
// longer than two intervals gives one tick and keeps the remainder. Each tick is one hit of the
// laser's row at the beam's point, with the tick's damage map, and deals that map's damage.
TEST(SolarLaser, DealsOneTickPerIntervalAtMostOnePerUpdateReportedAsHits) {
    LaserWorld world;
    const auto laser = world.Attacking();
    ASSERT_EQ(laser->Stage(), OrbitalWeaponStage::Attack);
    // Game time from the update the attack began in.
    const auto attack = laser->CurrentAction();
    const float startedAt = attack->Progress() * attack->Duration();
    std::size_t hits = world.Hits();
    std::vector<float> tickedAt;
    for (int frame = 0; frame < 8; ++frame) {
        world.Step(0.125f);
        if (world.Hits() > hits) {
            tickedAt.push_back(attack->Progress() * attack->Duration() - startedAt);
            hits = world.Hits();
        }
    }
    ASSERT_EQ(tickedAt.size(), 2u);
    EXPECT_NEAR(tickedAt[0], 0.5f, 1e-4f) << "one interval in, not at the start";
    EXPECT_NEAR(tickedAt[1] - tickedAt[0], 0.5f, 1e-4f);

    // Timer at 0 now: 1.3 s in one update is one tick, 0.8 s kept.
    const struct {
        float dt;
        std::size_t ticks;
    } steps[] = {{1.3f, 1}, {0.01f, 1}, {0.1f, 0}, {0.1f, 1}};
    glm::vec3 centre(0.0f);
    Countries::DamageSystem::DamageDistribution map;
    std::vector<float> hitPoints;
    for (const auto& step : steps) {
        const auto before = world.Hits();
        // The beam's point as the tick finds it.
        centre = SolarLaserExtensions::GetAttackPosition(*laser, attack->Progress());
        map = world.damage->ForecastDamageDistribution(centre, 3.0f / 180.0f);
        hitPoints.clear();
        for (const auto& entry : map) {
            hitPoints.push_back(world.countries->GetCountry(entry.first)->HitPoints());
        }
        world.Step(step.dt);
        EXPECT_EQ(world.Hits() - before, step.ticks) << step.dt;
    }

    // The last tick: one hit of the laser's row at the beam's point, dealing its map's damage.
    const auto& offender = world.Handler()->Offender();
    EXPECT_EQ(offender.OffenderData().Type(), WeaponType::SolarLaser);
    EXPECT_EQ(offender.OwnerId(), 1);
    EXPECT_LT(glm::distance(offender.Destination(), centre), 1e-4f);
    ASSERT_FALSE(map.empty()) << "the beam passes over land";
    EXPECT_EQ(offender.DamageDistribution(), map);
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_NEAR(hitPoints[i] - world.countries->GetCountry(map[i].first)->HitPoints(),
                    0.2f * static_cast<float>(map[i].second), 1e-4f)
            << "country " << map[i].first;
    }
    const auto& history =
        world.scene
            ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
            ->Value()
            ->HitHistory();
    EXPECT_LT(glm::distance(history[history.Count() - 1].Point, centre), 1e-4f);
}

// A laser loaded in its attack goes on with the saved action and the saved start, even when its
// owner's capital has moved since or is gone; the bytes are the same when written again.
TEST(SolarLaser, ALoadedLaserKeepsItsSavedStartAndAction) {
    namespace MS = Quor::MVRP::Serialization;
    LaserWorld world;
    const auto attack = world.factory->Create(1, 5.0f, GameActionType::Attack, false);
    attack->SetProgress(0.5f);
    const glm::vec3 savedStart = world.PositionOf(12);
    Superweapons::SolarLaser::SolarLaserModel saved(77, world.owner, world.target);
    saved.SetStartPosition(savedStart);
    saved.SetFlightTarget(glm::vec3(1.0f, 2.0f, 3.0f));
    saved.SetStage(OrbitalWeaponStage::Attack);
    saved.SetCurrentAction(attack);
    MS::ByteBuffer written;
    MS::Serializer::Serialize(saved, written, nullptr);
    MS::ByteBuffer patch;
    MS::Bytes::AppendInt(patch, world.owner->Id());
    MS::Bytes::AppendVector3(patch, world.target);
    MS::Bytes::AppendVector3(patch, savedStart);
    MS::Bytes::AppendVector3(patch, glm::vec3(1.0f, 2.0f, 3.0f));
    MS::Bytes::AppendInt(patch, 2);
    MS::Bytes::AppendInt(patch, attack->Id());
    ASSERT_GE(written.size(), patch.size());
    EXPECT_TRUE(std::equal(patch.begin(), patch.end(), written.end() - static_cast<long>(patch.size())))
        << "the entries close the record";

    const auto homeless = world.AddBareSuperpower(3, {20, 21});
    ASSERT_FALSE(homeless->Capital());
    for (const auto& owner : {world.owner, homeless}) {
        MS::ByteBuffer bytes = written;
        MS::Bytes::SetIntAt(bytes, bytes.size() - patch.size(), owner->Id());
        std::size_t index = 4;  // past the record's id, as a storage reads it
        const auto loaded =
            world.scene->Resolve<Superweapons::SolarLaser::Generated::SolarLaserFactory>()->Create(
                77, bytes, index, nullptr);
        world.scene->Resolve<Lasers>()->Add(std::static_pointer_cast<ISolarLaser>(loaded));
        EXPECT_EQ(loaded->Owner(), owner);
        EXPECT_EQ(loaded->StartPosition(), savedStart) << "not the capital's";
        EXPECT_EQ(loaded->CurrentAction(), attack);
        EXPECT_EQ(loaded->Stage(), OrbitalWeaponStage::Attack);
        const float radius = world.scene->Resolve<Globe::IGlobeInfo>()->Radius();
        EXPECT_LT(glm::distance(loaded->FlightTarget(), glm::normalize(world.target) * radius * 1.5f), 1e-4f)
            << "from the target again";
        const auto hits = world.Hits();
        const float progress = attack->Progress();
        world.Step(0.5f);
        EXPECT_EQ(world.Hits(), hits + 1);
        const auto& history =
            world.scene
                ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
                ->Value()
                ->HitHistory();
        EXPECT_LT(
            glm::distance(history[history.Count() - 1].Point,
                          SolarLaserExtensions::GetAttackPosition(savedStart, world.target, 25.0f, progress)),
            1e-3f);
        loaded->Dispose();
    }
}

// A beam that ends the match burns nothing more in the game time that runs on behind the ending,
// and the match ends once.
TEST(SolarLaser, StopsAtTheMatchEndAndTheMatchEndsOnce) {
    LaserWorld world(SuperweaponTables::Edited({{"SuperweaponSettings", "Damage,0.2", "Damage,100000"}}));
    const auto session =
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
    const auto players =
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IPlayer,
                                                              std::shared_ptr<Superpowers::ISuperpower>>>();
    // The only opponent of the match holds a country the beam sweeps over.
    session->Players().Add(players->Create(world.owner));
    session->Players().Add(players->Create(world.Join(3, {50})));
    session->SetLocalPlayerIndex(0);
    world.StateOfWar()->SetIsPeacePossible(false);
    world.scene->Resolve<Game::Ending::MatchEndTracker>()->Init();
    const auto& results = *world.results;
    world.Fire(WeaponType::SolarLaser, world.owner, world.target);
    for (int frame = 0; frame < 4000 && results.empty(); ++frame) {
        world.Step(0.25f);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result, Progression::GameResult::Win);
    ASSERT_TRUE(world.Laser()) << "the match ended in its attack";
    const auto hits = world.Hits();
    world.Run(3.0f);
    EXPECT_EQ(world.Hits(), hits) << "no tick after the end";
    world.owner->SetIsAlive(false);
    world.Run(1.0f);
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace Quorvel::Testing
