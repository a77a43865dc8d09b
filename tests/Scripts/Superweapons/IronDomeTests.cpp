#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Rockets/Defenders/IDefender.h"
#include "Superweapons/IronDome/IronDomeController.h"
#include "Superweapons/IronDome/IronDomeKind.h"
#include "ZoneWorld.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::AreaOfEffect::AreaOfEffectType;
using Superweapons::IronDome::IIronDome;
using Superweapons::IronDome::IronDomeController;
using OffenderPointer = std::shared_ptr<Rockets::Offenders::IOffender>;

// Stands in for the dome on the globe: it records what it is asked and fires from its muzzles,
// launcher i's muzzle one unit up from the dome's centre times (i + 1).
struct RecordingDomeView final : Superweapons::IronDome::IIronDomeView {
    void Place(const glm::vec3& at) override { center = at; }
    void ShootAtTarget(int launcher, const glm::vec3& target,
                       Quor::MVRP::Command::ICommandOf<glm::vec3>& shoot) override {
        aims.push_back({launcher, target});
        shoot.Execute(Muzzle(launcher));
    }
    void PlaySpawnAnimation(float duration) override { log.push_back("unfold " + std::to_string(duration)); }
    void PlayDespawnAnimation(float duration, std::function<void()> done) override {
        log.push_back("fold " + std::to_string(duration));
        folded = std::move(done);
    }
    void Release() override { log.push_back("release"); }
    glm::vec3 Muzzle(int launcher) const {
        return center + glm::normalize(center) * static_cast<float>(launcher + 1);
    }

    struct Aim {
        int launcher;
        glm::vec3 target;
    };
    glm::vec3 center{0.0f};
    std::vector<Aim> aims;
    std::vector<std::string> log;
    std::function<void()> folded;
};

using RecordingDomeViews = RecordingViews<Superweapons::IronDome::IIronDomeViewFactory, RecordingDomeView>;

// Power 1 stands a dome of 12 degrees over power 2's capital; its Spawn step lasts 6 s and a
// volley comes every 1.5 s. Every interceptor launched is recorded with the time it left.
struct DomeWorld : ZoneWorld<Superweapons::IronDome::IIronDomeViewFactory> {
    explicit DomeWorld(std::shared_ptr<RecordingDomeViews> views = nullptr)
        : ZoneWorld(SuperweaponTables::Edited({{"SuperweaponSettings", "Duration,45", "Duration,6"}}),
                    WeaponType::IronDome, std::move(views)) {
        center = PositionOf(40);
        watch = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Defenders::IDefender>>()
                    ->Added()
                    .Subscribe([this](const std::shared_ptr<Rockets::Defenders::IDefender>& d) {
                        shots.push_back({clock, d->Target(), d->Origin(), d->StaticData().Type()});
                    });
    }
    std::shared_ptr<GameActions::IGameAction> Build() { return Fire(WeaponType::IronDome, owner, center); }
    std::shared_ptr<IIronDome> Dome() {
        return scene->Resolve<IronDomeController::DomeStorage>()->Entities().back();
    }
    // A Tsar-row rocket of `by` that stays inside the dome for about `inside` seconds, from
    // 3 degrees before the centre on.
    OffenderPointer Fly(int by, float inside = 20.0f) {
        return FlyTsar(by, Turned(center, -3.0f), Turned(center, 60.0f), inside * 63.0f / 15.0f);
    }
    void Tick(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
            clock += 0.25f;
            Run(0.25f);
        }
    }
    std::vector<OffenderPointer> TargetsAt(float time) const {
        std::vector<OffenderPointer> found;
        for (const auto& s : shots) {
            if (s.time == time) {
                found.push_back(s.target);
            }
        }
        return found;
    }

    struct Shot {
        float time;
        OffenderPointer target;
        glm::vec3 origin;
        WeaponType row;
    };
    glm::vec3 center{0.0f};
    float clock = 0.0f;
    std::vector<Shot> shots;
    Quor::Reactive::Subscription watch;
};

// The dome stands on the aim point in three steps, fires its dome interceptors from its centre
// (no view) only while the Spawn step runs, and goes with its action.
TEST(IronDome, StandsOnTheAimPointAndFiresOnlyWhileItsSpawnStepRuns) {
    DomeWorld world;
    const auto action = world.Build();
    ASSERT_TRUE(action);
    ASSERT_EQ(action->InnerActions().Count(), 3u);
    const struct {
        GameActionType type;
        float duration;
    } steps[] = {{GameActionType::Construct, 1.5f},
                 {GameActionType::Spawn, 6.0f},
                 {GameActionType::Deconstruct, 1.5f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(action->InnerActions()[i]->Type(), steps[i].type);
        EXPECT_EQ(action->InnerActions()[i]->Duration(), steps[i].duration);
        EXPECT_EQ(action->InnerActions()[i]->Owner(), 1);
    }
    const auto dome = world.Dome();
    EXPECT_EQ(dome->SamsCount(), 5);
    const auto aoe = dome->AreaOfEffect();
    EXPECT_EQ(aoe->Type(), AreaOfEffectType::IronDome);
    EXPECT_EQ(aoe->Owner(), 1);
    EXPECT_EQ(aoe->AngleRadius(), 12.0f);
    EXPECT_EQ(aoe->Action(), action);
    EXPECT_LT(glm::distance(aoe->Center(), world.center), 1e-4f);
    EXPECT_FLOAT_EQ(world.Weapon(WeaponType::IronDome)->EffectRange(), 12.0f * 0.017453292f);

    // In range from the start: not shot while the dome unfolds, at once when it is up.
    const auto early = world.Fly(2);
    world.Tick(1.5f);
    EXPECT_TRUE(world.shots.empty()) << "shot while unfolding";
    world.Tick(0.25f);
    ASSERT_EQ(world.TargetsAt(1.75f).size(), 5u);
    EXPECT_EQ(world.shots.front().row, WeaponType::IronDome_CHILD);
    EXPECT_LT(glm::distance(world.shots.front().origin, world.center), 1e-4f);

    world.Tick(6.0f);  // into the fold
    const std::size_t before = world.shots.size();
    world.Fly(2);
    world.Tick(1.25f);
    EXPECT_EQ(world.shots.size(), before) << "shot while folding";
    world.Tick(0.5f);
    EXPECT_TRUE(world.scene->Resolve<IronDomeController::DomeStorage>()->Entities().empty());
    (void)early;
}

// One offender draws all five launchers; two alternate; of six, the five that came first are
// the targets of every volley until one of them leaves.
TEST(IronDome, AVolleyGivesEachLauncherTheOffendersInTheOrderTheyCame) {
    for (const int count : {1, 2, 6}) {
        SCOPED_TRACE(count);
        DomeWorld world;
        world.Build();
        std::vector<OffenderPointer> rockets;
        for (int i = 0; i < count; ++i) {
            rockets.push_back(world.Fly(2));
            world.Tick(0.25f);  // each enters an update after the one before
        }
        world.Tick(1.75f - world.clock);
        std::vector<OffenderPointer> expected;
        for (std::size_t i = 0; i < 5; ++i) {
            expected.push_back(rockets[i % rockets.size()]);
        }
        EXPECT_EQ(world.TargetsAt(1.75f), expected);
        auto& targets = world.Dome()->Targets();
        ASSERT_EQ(targets.Count(), 5u);
        if (count == 6) {
            world.Tick(1.5f);
            EXPECT_EQ(world.TargetsAt(3.25f), expected) << "the sixth waits";
            rockets[1]->Action()->Interrupt();
            world.Tick(1.5f);
            EXPECT_EQ(
                world.TargetsAt(4.75f),
                (std::vector<OffenderPointer>{rockets[0], rockets[2], rockets[3], rockets[4], rockets[5]}));
        }
    }
}

// While nothing is in range the cooldown goes on falling, so a newcomer is shot in the update
// it enters; the owner's own offenders are never shot.
TEST(IronDome, TheCooldownFallsWhileTheRangeIsEmptySoANewcomerIsShotAtOnceAndTheOwnersAreIgnored) {
    DomeWorld world;
    world.Build();
    world.Fly(1);
    world.Tick(5.0f);
    EXPECT_TRUE(world.shots.empty()) << "shot at its owner's own rocket";
    EXPECT_LT(world.Dome()->Cooldown(), -3.0f);
    const auto newcomer = world.Fly(2);
    world.Tick(0.25f);
    EXPECT_EQ(world.TargetsAt(5.25f).size(), 5u);
    EXPECT_EQ(world.TargetsAt(5.25f).front(), newcomer);
    EXPECT_FLOAT_EQ(world.Dome()->Cooldown(), 1.5f);
}

// With a view, each launcher turns to where its target is and fires from its own muzzle; the
// dome unfolds over the Construct step and folds over the Deconstruct step, and goes back to its
// pool when the fold ends, past the dome itself.
TEST(IronDome, AViewAimsEachLauncherAtItsTargetAndFiresFromItsMuzzle) {
    const auto views = std::make_shared<RecordingDomeViews>();
    DomeWorld world(views);
    world.Build();
    ASSERT_EQ(views->made.size(), 1u);
    const auto view = views->made.front();
    EXPECT_LT(glm::distance(view->center, world.center), 1e-4f);
    const auto rocket = world.Fly(2);
    world.Tick(1.75f);
    ASSERT_EQ(view->aims.size(), 5u);
    const glm::vec3 now = rocket->Trajectory().Sample(rocket->Action()->Progress());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(view->aims[static_cast<std::size_t>(i)].launcher, i);
        EXPECT_LT(glm::distance(view->aims[static_cast<std::size_t>(i)].target, now), 0.2f);
        EXPECT_LT(glm::distance(world.shots[static_cast<std::size_t>(i)].origin, view->Muzzle(i)), 1e-4f);
    }
    world.Tick(6.0f);
    EXPECT_EQ(view->log, (std::vector<std::string>{"unfold 1.500000", "fold 1.500000"}));
    ASSERT_TRUE(view->folded);
    world.Tick(1.5f);
    ASSERT_TRUE(world.scene->Resolve<IronDomeController::DomeStorage>()->Entities().empty());
    EXPECT_EQ(view->log.back(), "fold 1.500000") << "back to the pool only when the fold ends";
    view->folded();
    EXPECT_EQ(view->log.back(), "release");
    EXPECT_EQ(std::count(view->log.begin(), view->log.end(), "release"), 1);
}

// A target handed to a dome that has no shoot command is logged and skipped.
TEST(IronDome, ATargetBeforeTheShootCommandIsLoggedAndSkipped) {
    DomeWorld world;
    const auto aoe = world.Zone(AreaOfEffectType::IronDome, world.center, 12.0f, 5.0f);
    const auto model = std::make_shared<Superweapons::IronDome::IronDomeModel>(900, 5, aoe);
    Superweapons::IronDome::IronDomeReactivePresenter presenter(model, nullptr);
    presenter.BindDataSource();
    const auto rocket = world.Fly(2);
    CapturingLog log;
    model->Targets().Add(rocket);
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Warning),
              std::vector<std::string>{"Shoot command wasn't set when tried to attack"});
    world.Tick(0.25f);
    EXPECT_TRUE(world.shots.empty());
}

}  // namespace
}  // namespace Quorvel::Testing
