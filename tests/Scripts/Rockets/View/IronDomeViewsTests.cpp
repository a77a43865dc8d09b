/*
 * Tests the dome's views in two ways: two static calculations, the scale step and the launcher
 * aim, are checked from tables of numbers, and the rest runs a whole match frame by frame. A
 * shared fixture starts a dome over player 1's capital, or continues a saved match, and then finds
 * the active view among the match's objects. It also listens for new defenders, so that muzzle
 * distance and facing are measured at the moment a shot appears. The match tests then step the
 * world and compare the view's scales, rotations and animator flags with the state of the dome's
 * action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "Game/Session/GameSessionDescription.h"
#include "Nations/INation.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/View/Weapons/IronDomeContent.h"
#include "Rockets/View/Weapons/IronDomeViews.h"
#include "Serialization/SerializationRequest.h"
#include "ShownMatch.h"
#include "Superweapons/IronDome/IronDomeController.h"
#include "Superweapons/SuperweaponControllerProvider.h"

namespace Quorvel::Testing {
namespace {

using Rockets::View::IronDomeTrail;
using Rockets::View::IronDomeView;
using Rockets::View::SamView;

TEST(IronDomeViews, AScaleStepHandsTimeOverTotalEachFrameThenItsEndValue) {
    struct Case {
        float total;
        bool backward;
        std::vector<float> frames, expected;
    };
    // The value is taken before the frame's time is added, which is why the forward lists open
    // with 0. With a total of 0.5 the times 0, 0.2 and 0.4 give 0, 0.4 and 0.8, then 0.6 is past
    // the total and gives the end value, so the fourth frame goes unused. With 0.4 the third frame
    // lands exactly on the total, so three frames give four values.
    const std::vector<Case> cases{
        {0.5f, false, {0.2f, 0.2f, 0.2f, 0.2f}, {0.0f, 0.4f, 0.8f, 1.0f}},
        {0.5f, true, {0.2f, 0.2f, 0.2f, 0.2f}, {1.0f, 0.6f, 0.2f, 0.0f}},
        // Time equal to the total is still inside: its own value, then the end value.
        {0.4f, false, {0.2f, 0.2f, 0.2f}, {0.0f, 0.5f, 1.0f, 1.0f}},
        // No time to scale over: straight to the end, no division by 0.
        {0.0f, false, {0.2f}, {1.0f}},
        {0.0f, true, {0.2f}, {0.0f}},
    };
    for (const auto& c : cases) {
        const auto values = IronDomeView::ScaleStepValues(c.total, c.backward, c.frames);
        // A wrong length ends the test here, because the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(values.size(), c.expected.size()) << c.total << (c.backward ? " backward" : "");
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.expected[i], 1e-6f) << c.total << " frame " << i;
        }
    }
}

TEST(IronDomeViews, ALauncherAimsWithinItsOwnHorizontalPlaneKeepingItsUpAxis) {
    struct Case {
        glm::vec3 position, up, target, forward;
    };
    // The heading is the offset to the target with its part along the up axis removed. In the
    // first row the offset (3, 4, 0) flattens to (3, 0, 0), which is +X. The second row has an up
    // axis of length 2: used without normalizing, it would turn (0, -4, -4) into (0, 12, -4)
    // instead of (0, 0, -4). The third row shows that the plane follows the launcher's own up axis
    // and not the world's Y.
    const std::vector<Case> cases{
        {{0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {3.0f, 9.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 5.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, -4.0f}, {0.0f, 0.0f, -1.0f}},
        {{5.0f, 0.0f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         {6.0f, 1.0f, 1.0f},
         glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f))},
    };
    for (const auto& c : cases) {
        const auto aim = SamView::AimRotation(c.position, c.up, c.target);
        ASSERT_TRUE(aim);
        // Local +Z must land on the heading and local +Y on the up axis; two axes together fix the
        // whole rotation. A dot product above 0.9999 allows less than one degree of error.
        EXPECT_GT(glm::dot(*aim * glm::vec3(0.0f, 0.0f, 1.0f), c.forward), 0.9999f);
        EXPECT_GT(glm::dot(*aim * glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(c.up)), 0.9999f);
    }
    // Here the offset is (0, 3, 0), wholly along the up axis, so nothing is left to normalize once
    // it is flattened. Callers must therefore be ready for an empty result.
    EXPECT_FALSE(SamView::AimRotation({0.0f, 5.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 8.0f, 0.0f}))
        << "a target straight above gives no heading";
}

// Player 1's dome over its own capital, in a shown match (or the match `saved` continued).
struct ShownDome {
    // The subscription is made before the dome is used and before the early return, so shots are
    // recorded for new and continued matches alike. A continued match brings its own dome, so
    // `action` stays null and `center` stays zero there. The callback captures `this`, so the
    // fixture must stay where it was built.
    explicit ShownDome(const std::string& saved = "") : match(Description(saved)) {
        domes = match.world.scene->Resolve<Superweapons::IronDome::IronDomeController::DomeStorage>();
        shots = match.world.scene->Resolve<Storage<Rockets::Defenders::IDefender>>()->Added().Subscribe(
            [this](const std::shared_ptr<Rockets::Defenders::IDefender>& d) { OnShot(*d); });
        if (!saved.empty()) {
            return;
        }
        center = match.Power(1)->Capital()->Country()->Position();
        const auto controller =
            match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(
                Rockets::WeaponType::IronDome);
        action = controller->Use(match.Power(1), center, nullptr);
    }
    static std::shared_ptr<Game::Session::IGameSessionDescription> Description(const std::string& saved) {
        if (saved.empty()) {
            return NewMatchDescription(1, 1);
        }
        return std::make_shared<Game::Session::GameSessionDescription>(
            1, false, std::vector<Game::Session::RemotePlayerSetup>{}, saved, std::vector<int>{},
            std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f));
    }
    // The request is expected to have written the save by the time Notify returns, since it is
    // read back at once. With no data the result is empty, which the constructor would take as a
    // call for a new match.
    std::string Save() {
        match.world.root->Resolve<Serialization::SerializationRequest>()->Notify();
        return match.world.gameSave->Read().Base64GameData.value_or("");
    }
    // Pooled views that are not in use are inactive and are passed over. The result is null once
    // no dome is shown, and Part, Armed and OnShot use it unchecked, so they need a shown dome. A
    // test that follows a view back into its pool has to keep the pointer it got earlier.
    IronDomeView* View() {
        std::vector<IronDomeView*> found;
        match.root->GetComponentsInChildren<IronDomeView>(found);
        for (auto* view : found) {
            if (view->GetGameObject().ActiveInHierarchy()) {
                return view;
            }
        }
        return nullptr;
    }
    Engine::Transform& Part(const char* name) {
        return View()->GetGameObject().FindChild(name)->GetTransform();
    }
    bool Armed(std::size_t sam) {
        const auto* animator = View()->Sam(sam)->GetGameObject().GetComponent<Engine::Animator>();
        return animator->GetBool(Engine::Animator::StringToHash(Rockets::View::IronDomeContent::ARMED));
    }
    // Runs while the defender is being added, so the launcher's pose is the one it fired with.
    // Other kinds of defender share this storage and are skipped.
    void OnShot(Rockets::Defenders::IDefender& shot) {
        if (shot.StaticData().Type() != Rockets::WeaponType::IronDome_CHILD) {
            return;
        }
        // Fired from a launcher's muzzle, the launcher facing its target across its own plane.
        float nearest = 1e9f;
        // Both starting values fail the later checks, so a view with no launchers could not pass
        // by accident.
        float facing = -1.0f;
        const auto target = shot.Target();
        // Sampling the trajectory at the action's progress gives the point where the rocket is
        // now, not where it is heading.
        const glm::vec3 at = target->Trajectory().Sample(target->Action()->Progress());
        for (std::size_t i = 0; i < View()->SamCount(); ++i) {
            const float d = glm::distance(View()->Sam(i)->ShootOrigin(), shot.Origin());
            if (d < nearest) {
                nearest = d;
                const auto& sam = View()->Sam(i)->GetGameObject().GetTransform();
                const glm::vec3 up = sam.Up();
                // Removes the part of the offset along the launcher's up axis, since a launcher
                // turns only within its own plane. A rocket high above the dome would otherwise
                // lower the dot product even with a perfect heading.
                const glm::vec3 flat = at - up * glm::dot(at - sam.Position(), up) - sam.Position();
                facing = glm::dot(sam.Forward(), glm::normalize(flat));
            }
        }
        // Both lists grow together, so one index means the same shot in each.
        muzzleMisses.push_back(nearest);
        facings.push_back(facing);
    }

    // Declared first and so destroyed last, after the subscription and the storage handle taken
    // from it.
    ShownMatch match;
    glm::vec3 center{0.0f};
    std::shared_ptr<GameActions::IGameAction> action;
    std::shared_ptr<Superweapons::IronDome::IronDomeController::DomeStorage> domes;
    Quor::Reactive::Subscription shots;
    std::vector<float> muzzleMisses, facings;
};

// The dome stands on its zone, its body grows over the first 0.4 of the 1.5 s unfold, then its
// launchers grow and turn half a turn into place.
TEST(IronDomeViews, TheDomeUnfoldsItsBodyFirstThenItsLaunchers) {
    ShownDome dome;
    ASSERT_TRUE(dome.action);
    IronDomeView* view = dome.View();
    ASSERT_TRUE(view) << "a dome view is taken from its pool";
    const auto& pose = view->GetGameObject().GetTransform();
    EXPECT_LT(glm::distance(pose.Position(), dome.center), 1e-4f);
    EXPECT_NEAR(glm::dot(pose.Up(), glm::normalize(dome.center)), 1.0f, 1e-4f);
    const auto aoe = dome.domes->Entities().back()->AreaOfEffect();
    EXPECT_NEAR(dome.Part("Body").GetGameObject().FindChild("Shell")->GetTransform().LocalScale().x,
                IronDomeView::DomeRadius(5.0f, aoe->AngleRadius()), 1e-3f)
        << "the zone's rim on the shell's equator";
    ASSERT_EQ(view->SamCount(), 5u);
    // Folded, the launcher stands half a turn from its place.
    const glm::quat folded = view->Sam(0)->GetGameObject().GetTransform().LocalRotation();
    // No step has run yet, so the unfold has to set its starting pose as soon as the dome appears;
    // otherwise a full-size launcher would show for a frame.
    EXPECT_TRUE(view->IsAnimating());
    EXPECT_EQ(view->Sam(0)->GetGameObject().GetTransform().LocalScale().x, 0.0f);

    // 0.6 s of the 1.5 s: the body has grown, the launchers are only starting.
    for (int frame = 0; frame < 36; ++frame) {
        // At 60 steps a second, 36 steps make 0.6 s, which is 0.4 of 1.5 s: the moment the body's
        // part ends. The 60 steps further down bring the total to 1.6 s, just past the end.
        dome.match.world.Step();
    }
    EXPECT_NEAR(dome.Part("Body").LocalScale().x, 1.0f, 1e-4f);
    const auto& sam = view->Sam(0)->GetGameObject().GetTransform();
    EXPECT_LT(sam.LocalScale().x, 0.2f);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot product is the cosine of half the angle between the two: above 0.9 means less than
    // about 52 degrees turned, and 0 means exactly half a turn.
    EXPECT_GT(glm::abs(glm::dot(sam.LocalRotation(), folded)), 0.9f) << "still turned away";
    for (int frame = 0; frame < 60; ++frame) {
        dome.match.world.Step();
    }
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FLOAT_EQ(sam.LocalScale().x, 1.0f);
    EXPECT_LT(glm::abs(glm::dot(sam.LocalRotation(), folded)), 1e-4f) << "turned half a turn into place";
    EXPECT_GT(
        glm::dot(sam.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(sam.LocalPosition())),
        0.9999f)
        << "facing out from the dome's centre";
}

// An enemy rocket over the dome readies the launchers; each shot leaves from a launcher's muzzle
// with the launcher facing the rocket; once nothing is near they stand down.
TEST(IronDomeViews, LaunchersReadyForAnEnemyAndFireFromTheirMuzzlesFacingIt) {
    ShownDome dome;
    ASSERT_TRUE(dome.View());
    dome.match.StepUntil([&] { return !dome.View()->IsAnimating(); }, 200);
    EXPECT_FALSE(dome.Armed(0));
    const auto rocket = dome.match.Launch(Rockets::WeaponType::ICBM);
    dome.match.StepUntil([&] { return dome.Armed(0); }, 20000);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(dome.Armed(i)) << "launcher " << i;
    }
    dome.match.StepUntil([&] { return !dome.muzzleMisses.empty(); }, 2000);
    // The wait ends at the first shot, so finding five already here means the volley left within a
    // single step, one shot for each of the five launchers.
    ASSERT_GE(dome.muzzleMisses.size(), 5u) << "a volley of five";
    for (std::size_t i = 0; i < dome.muzzleMisses.size(); ++i) {
        EXPECT_LT(dome.muzzleMisses[i], 1e-4f) << "shot " << i;
        EXPECT_GT(dome.facings[i], 0.999f) << "shot " << i;
    }
    // The rocket goes (shot down or landed): nothing near, the launchers stand down.
    dome.match.StepUntil([&] { return dome.match.Offenders()->Entities().empty(); }, 20000);
    // The flags are read one step after the last offender has left the storage, not within the
    // same step.
    dome.match.world.Step();
    EXPECT_FALSE(dome.Armed(0));
    EXPECT_FALSE(dome.Armed(4));
}

// The owner's own rocket leaving from under the dome readies the launchers but draws no shot.
TEST(IronDomeViews, TheOwnersOwnRocketReadiesTheLaunchersButIsNotShotAt) {
    ShownDome dome;
    ASSERT_TRUE(dome.View());
    dome.match.StepUntil([&] { return !dome.View()->IsAnimating(); }, 200);
    const auto power = dome.match.Power(1);
    // The dome is centred on this same capital, so the rocket starts inside the zone and has to
    // fly out through it.
    dome.match.world.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
        power, power->Capital(), dome.match.Power(0)->Capital()->Country()->Position(),
        dome.match.world.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(
            Rockets::WeaponType::ICBM));
    dome.match.StepUntil([&] { return dome.Armed(0); }, 600);
    EXPECT_TRUE(dome.Armed(0));
    // Two more seconds of flight give a wrong shot time to happen; without them the empty list
    // would prove little.
    for (int frame = 0; frame < 120; ++frame) {
        dome.match.world.Step();
    }
    EXPECT_TRUE(dome.muzzleMisses.empty()) << "no dome shot at its owner's rocket";
}

// At the end the trails stop, the launchers fold away before the body and the view goes back to
// its pool once the fold is over.
TEST(IronDomeViews, TheDomeFoldsAwayAndGoesBackToItsPool) {
    ShownDome dome;
    IronDomeView* view = dome.View();
    ASSERT_TRUE(view);
    const auto fold = Superweapons::IronDome::StepOf(*dome.action, GameActions::GameActionType::Deconstruct);
    ASSERT_TRUE(fold);
    dome.match.StepUntil([&] { return fold->IsActive(); }, 40000);
    ASSERT_TRUE(fold->IsActive());
    std::vector<Engine::TrailRenderer*> trails;
    view->GetGameObject().GetComponentsInChildren<Engine::TrailRenderer>(trails, true);
    // Checking the count first keeps the loop below from passing on an empty list.
    ASSERT_EQ(trails.size(), static_cast<std::size_t>(Rockets::View::IronDomeContent::TRAILS));
    for (const auto* trail : trails) {
        EXPECT_FALSE(trail->Emitting());
    }
    // Half a second into the fold the launchers are already shrinking while the body is still full
    // size, the reverse of the unfold's order.
    for (int frame = 0; frame < 30; ++frame) {
        dome.match.world.Step();
    }
    EXPECT_LT(view->Sam(0)->GetGameObject().GetTransform().LocalScale().x, 1.0f) << "the launchers go first";
    EXPECT_NEAR(dome.Part("Body").LocalScale().x, 1.0f, 1e-4f);
    // Uses the pointer taken at the start, because View() skips a view as soon as it is inactive.
    dome.match.StepUntil([&] { return !view->GetGameObject().ActiveInHierarchy(); }, 200);
    EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy()) << "back to its pool";
    EXPECT_TRUE(dome.domes->Entities().empty());
}

// A view taken again from its pool stands unfolded with its racks down, whatever its last dome
// left it as.
TEST(IronDomeViews, ResetStandsTheDomeUnfoldedWithItsRacksDown) {
    ShownDome dome;
    IronDomeView* view = dome.View();
    ASSERT_TRUE(view);
    // Drives the view directly, without waiting for the dome's action, to leave it both armed and
    // partly folded. The three assertions after the loop confirm that state, since Reset would
    // otherwise have nothing to undo.
    view->EnableSams();
    view->PlayDespawnAnimation(1.5f, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        dome.match.world.Step();
    }
    auto* rack = view->Sam(2)->GetGameObject().GetComponent<Rockets::View::SamRack>();
    ASSERT_TRUE(rack);
    ASSERT_GT(rack->Raised(), 0.9f);
    ASSERT_LT(view->Sam(2)->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    view->Reset();
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(dome.Armed(2));
    EXPECT_EQ(rack->Raised(), 0.0f);
    EXPECT_FLOAT_EQ(view->Sam(2)->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(dome.Part("Body").LocalScale().x, 1.0f);
    // A fold that was still running would shrink the launchers or move the racks again within
    // these frames, so this tells a stopped animation from one that was only overwritten once.
    for (int frame = 0; frame < 5; ++frame) {
        dome.match.world.Step();
    }
    EXPECT_EQ(rack->Raised(), 0.0f) << "the stopped fold moves nothing";
}

// A dome continued mid-way stands unfolded and makes its trigger zone again (the saved one has
// no handlers): an enemy rocket readies its launchers.
TEST(IronDomeViews, AContinuedDomeStandsUnfoldedAndReadiesForAnEnemy) {
    std::string saved;
    {
        // The inner scope destroys the first match before the second is built, so only the saved
        // text passes between them. The 240 steps are 4 s, well past the 1.5 s unfold.
        ShownDome first;
        for (int frame = 0; frame < 240; ++frame) {
            first.match.world.Step();
        }
        saved = first.Save();
    }
    // An empty save would make the fixture start a new match with a fresh dome, and the test would
    // no longer be about continuing one.
    ASSERT_FALSE(saved.empty());
    ShownDome continued(saved);
    ASSERT_EQ(continued.domes->Entities().size(), 1u);
    IronDomeView* view = continued.View();
    ASSERT_TRUE(view) << "the continued dome is shown";
    // Checked before any step: the view must appear in its final pose instead of playing the
    // unfold a second time.
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FLOAT_EQ(continued.Part("Body").LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(view->Sam(0)->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    continued.match.Launch(Rockets::WeaponType::ICBM);
    continued.match.StepUntil([&] { return continued.Armed(0); }, 20000);
    EXPECT_TRUE(continued.Armed(0));
}

}  // namespace
}  // namespace Quorvel::Testing
