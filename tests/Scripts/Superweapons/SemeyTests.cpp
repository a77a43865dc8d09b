#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "SuperweaponWorld.h"
#include "Superweapons/SemeyLauncher/ISemey.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"
#include "Superweapons/SemeyLauncher/SemeyReactivePresenter.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Superweapons::SemeyLauncher::ISemey;
using Utilities::Logging::LogSeverity;
using Launchers = Quor::MVRP::Storage::IEntitiesStorage<ISemey>;
using Superweapons::SemeyLauncher::ISemeyViewFactory;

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

// What the launcher views were told, in order, and whether their pool items went back.
struct RecordingLauncherViews final : ISemeyViewFactory {
    struct Item final : Quor::Reactive::IDisposable {
        void Dispose() override { released = true; }
        bool released = false;
    };
    struct View final : Superweapons::SemeyLauncher::ISemeyLauncherView {
        void Place(const glm::vec3& at, const glm::quat& facing) override {
            position = at;
            rotation = facing;
        }
        void AttachEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                           Quor::Reactive::CompositeDisposable&) override {
            effects = action;
        }
        void OnSemeyStart() override { calls.push_back("start"); }
        void OnSemeyShoot() override { calls.push_back("shoot"); }
        void OnSemeyEnd() override { calls.push_back("end"); }
        void OnMissileShoot(int child) override { calls.push_back("missile " + std::to_string(child)); }
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::shared_ptr<GameActions::IGameAction> effects;
        std::vector<std::string> calls;
    };
    Pooled Create() override {
        views.push_back(std::make_shared<View>());
        items.push_back(std::make_shared<Item>());
        return {views.back(), items.back()};
    }
    std::vector<std::shared_ptr<View>> views;
    std::vector<std::shared_ptr<Item>> items;
};

std::vector<std::string> WithoutEnd(std::vector<std::string> calls) {
    calls.erase(std::remove(calls.begin(), calls.end(), "end"), calls.end());
    return calls;
}

struct ShownLaunchers : SuperweaponWorld {
    explicit ShownLaunchers(std::shared_ptr<RecordingLauncherViews> shown)
        : SuperweaponWorld(Semey("10"), [shown](Quor::DI::Container& c) {
              c.Bind<ISemeyViewFactory>().FromInstance(shown);
          }) {}
};

// The launcher stands at its start facing its target, unfolds at once, shows a shot and the
// missile that left for each child, folds when its last step begins and goes back to its pool
// with the launcher.
TEST(SemeyLauncherView, StandsAtItsStartShootsEachChildAndFoldsBeforeItGoesBack) {
    const auto views = std::make_shared<RecordingLauncherViews>();
    ShownLaunchers world(views);
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const auto action = world.Fire(WeaponType::SemeyLauncher, power, world.PositionOf(40));
    ASSERT_TRUE(action);
    ASSERT_EQ(views->views.size(), 1u);
    const auto& view = *views->views.front();
    const auto launcher = world.scene->Resolve<Launchers>()->Entities().front();
    EXPECT_EQ(view.position, launcher->Start());
    const glm::quat expected =
        Superweapons::SemeyLauncher::FaceTargetWithUpPrimary(launcher->Target(), launcher->Start());
    EXPECT_GT(std::abs(glm::dot(view.rotation, expected)), 0.99999f);
    EXPECT_EQ(view.effects, action) << "the effects play with the launcher's own action";
    EXPECT_EQ(view.calls, std::vector<std::string>{"start"});

    // Unfolding (3 s) and shooting (10 s): a child every 2 s.
    for (int frame = 0; frame < 13 * 4; ++frame) {
        world.Run(0.25f);
        EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "shoot"), launcher->ChildrenLaunched());
    }
    world.Run(0.5f);
    // The last child leaves in the same update that starts the folding step.
    const std::vector<std::string> salvo{"start",     "shoot", "missile 0", "shoot", "missile 1", "shoot",
                                         "missile 2", "shoot", "missile 3", "shoot", "missile 4"};
    EXPECT_EQ(WithoutEnd(view.calls), salvo);
    const auto end = std::find(view.calls.begin(), view.calls.end(), "end");
    ASSERT_NE(end, view.calls.end()) << "folding once the salvo is over";
    EXPECT_GT(end - view.calls.begin(), 8) << "not before the fourth child has left";
    EXPECT_FALSE(views->items.front()->released);
    world.Run(3.0f);
    EXPECT_TRUE(world.scene->Resolve<Launchers>()->Entities().empty());
    EXPECT_TRUE(views->items.front()->released) << "back to its pool with the launcher";
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "end"), 1);
}

// A launcher shown first when two of its five children are gone (a continued match) has those
// two missiles off its rack without shooting them again, and shoots the three it has left.
TEST(SemeyLauncherView, ContinuedMidSalvoShowsTheMissilesGoneAndShootsOnlyTheRest) {
    SuperweaponWorld world(Semey("10"));
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    world.Fire(WeaponType::SemeyLauncher, power, world.PositionOf(40));
    const auto launcher = world.scene->Resolve<Launchers>()->Entities().front();
    while (launcher->ChildrenLaunched() < 2) {
        world.Run(0.25f);
    }
    const auto views = std::make_shared<RecordingLauncherViews>();
    auto model = std::dynamic_pointer_cast<Superweapons::SemeyLauncher::SemeyModel>(launcher);
    ASSERT_TRUE(model);
    Superweapons::SemeyLauncher::SemeyReactivePresenter presenter(model, views);
    presenter.BindDataSource();
    const auto& view = *views->views.front();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"start", "missile 0", "missile 1"}));
    while (launcher->ChildrenLaunched() < 5) {
        world.Run(0.25f);
    }
    EXPECT_EQ(WithoutEnd(view.calls),
              (std::vector<std::string>{"start", "missile 0", "missile 1", "shoot", "missile 2", "shoot",
                                        "missile 3", "shoot", "missile 4"}));
    presenter.Dispose();
    EXPECT_TRUE(views->items.front()->released);
}

}  // namespace
}  // namespace Quorvel::Testing
