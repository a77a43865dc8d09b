/*
 * Tests launcher views first on their own and then in a whole match. For the isolated tests a
 * hand-stepped loop stands in for game time and a small scene supplies an object with an animator,
 * so turns, raises and recoils can be checked at exact times. The views subscribe to the loop
 * while they have something to move and leave it afterwards, which the tests read from the loop's
 * subscriber list. The last test fires a real launcher and follows its view from the capital,
 * through the salvo, back to the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Rockets/View/Weapons/LauncherViews.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "ShownMatch.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace Quorvel::Testing {
namespace {

using Quor::QuorTime::Update::IUpdateable;
using Rockets::View::LauncherRig;
using Rockets::View::SemeyMissileView;
using Rockets::View::SemeyView;
using VisualEffects::AnimatorParameterType;

// A game-time loop stepped by hand.
struct SteppedLoop final : Quor::QuorTime::Update::ILoopManager {
    // Goes through a copy, because a subscriber may leave the loop during its own update and
    // change the list. The second look at the live list skips one that was removed earlier in the
    // same pass, and one that joins during the pass waits for the next.
    void NotifySubscribers(float deltaTime) override {
        const auto now = gameTime;
        for (auto* subscriber : now) {
            if (std::find(gameTime.begin(), gameTime.end(), subscriber) != gameTime.end()) {
                subscriber->OnUpdate(deltaTime);
            }
        }
    }
    // Only game-time subscriptions are kept; a view that subscribed here would never be updated.
    bool Subscribe(IUpdateable&) override { return false; }
    // A second subscription is refused, so one object is not updated twice per step and the size
    // checks in the tests count distinct subscribers.
    bool SubscribeTimeDependant(IUpdateable& subscriber) override {
        if (std::find(gameTime.begin(), gameTime.end(), &subscriber) != gameTime.end()) {
            return false;
        }
        gameTime.push_back(&subscriber);
        return true;
    }
    void Unsubscribe(IUpdateable&) override {}
    void UnsubscribeTimeDependant(IUpdateable& subscriber) override {
        gameTime.erase(std::remove(gameTime.begin(), gameTime.end(), &subscriber), gameTime.end());
    }
    void Detach(IUpdateable& subscriber) override { UnsubscribeTimeDependant(subscriber); }
    void Run(float seconds, float step = 0.05f) {
        // Rounds the quotient because float division can land just below a whole number, and
        // cutting it off would then lose a step. Run(0.3f) makes six steps of 0.05.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i) {
            NotifySubscribers(step);
        }
    }
    // Holds plain pointers without owning them, so a subscriber has to leave before it is
    // destroyed.
    std::vector<IUpdateable*> gameTime;
};

// An object of a loaded scene with an animator on it.
struct Stand {
    // The builder must be registered before the scene is loaded, and loading has to run it at
    // once, since `root` is used on the next statement. It captures `this`, so a Stand must not be
    // moved.
    Stand() {
        registry->Register("Stand", [this](Engine::Scene& scene, const nlohmann::json&) {
            root = scene.CreateObject("Launcher");
        });
        scenes.LoadFirstScene("Stand");
        animator = &root->AddComponent<Engine::Animator>();
    }
    bool Deployed() const { return animator->GetBool(Engine::Animator::StringToHash(LauncherRig::DEPLOYED)); }
    // Counts how often the trigger was set, so repeated shots can be told apart, which a plain
    // flag could not do.
    int Shots() const { return animator->TriggerCount(Engine::Animator::StringToHash(LauncherRig::SHOOT)); }

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    // Built from `frames` and `registry`, which must stay declared above it because members are
    // initialized in order of declaration.
    Engine::SceneManager scenes{frames, registry};
    std::shared_ptr<Engine::GameObject> root;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<SteppedLoop> loop = std::make_shared<SteppedLoop>();
};

// The barrel's turn about its Y axis, in degrees from 0 to 360.
float Yaw(const Engine::Transform& barrel) {
    // atan2 gives -180 to 180, so a turn of 210 degrees comes out as -150 and is shifted back to
    // 210. The small margin keeps rounding noise just below 0 from being reported as almost 360.
    const glm::vec3 forward = barrel.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

SemeyView& Barrel(Stand& stand, float rotateTime) {
    auto barrel = stand.root->CreateChild("Barrel");
    SemeyView::Authored authored;
    authored.TurnOn = {LauncherRig::DEPLOYED, AnimatorParameterType::Bool, 1.0f};
    authored.TurnOff = {LauncherRig::DEPLOYED, AnimatorParameterType::Bool, 0.0f};
    authored.Shoot = {LauncherRig::SHOOT, AnimatorParameterType::Trigger, 0.0f};
    authored.RotationCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    authored.RotationDegrees = 60.0f;
    authored.RotateTime = rotateTime;
    authored.RotateBarrel = &barrel->GetTransform();
    auto& view = stand.root->AddComponent<SemeyView>(std::move(authored));
    view.Init(stand.animator, stand.loop);
    return view;
}

// Unfolded by its start, each shot turns the barrel by its step over the turn's time from where
// the last turn ended (one that comes mid-turn from where the barrel is then); the end folds it
// and leaves the loop.
TEST(SemeyView, EachShotTurnsTheBarrelOneStepFromWhereTheLastTurnEnded) {
    Stand stand;
    SemeyView& view = Barrel(stand, 0.4f);
    const auto& barrel = stand.root->FindChild("Barrel")->GetTransform();
    view.OnSemeyStart();
    EXPECT_TRUE(stand.Deployed());
    EXPECT_EQ(stand.loop->gameTime.size(), 1u);
    stand.loop->Run(0.3f);
    EXPECT_NEAR(Yaw(barrel), 0.0f, 1e-3f) << "no turn before a shot";

    view.OnSemeyShoot();
    EXPECT_EQ(stand.Shots(), 1);
    // The last two entries run past the 0.4 s turn and show that the barrel holds at 60 instead of
    // turning on.
    const float firstTurn[] = {15.0f, 30.0f, 45.0f, 60.0f, 60.0f, 60.0f};
    for (const float expected : firstTurn) {
        stand.loop->Run(0.1f, 0.1f);
        EXPECT_NEAR(Yaw(barrel), expected, 1e-2f);
    }
    view.OnSemeyShoot();
    stand.loop->Run(0.4f, 0.1f);
    EXPECT_NEAR(Yaw(barrel), 120.0f, 1e-2f) << "the second step starts where the first ended";
    view.OnSemeyShoot();
    stand.loop->Run(0.2f, 0.1f);
    EXPECT_NEAR(Yaw(barrel), 150.0f, 1e-2f);
    // The third turn is halfway, at 150, when this shot comes. The new turn adds its 60 degrees to
    // that, giving 210; the 30 degrees still owed are dropped, otherwise the barrel would end at
    // 240.
    view.OnSemeyShoot();
    stand.loop->Run(0.6f, 0.1f);
    EXPECT_NEAR(Yaw(barrel), 210.0f, 1e-2f) << "a shot mid-turn turns on from where the barrel was";
    EXPECT_EQ(stand.Shots(), 4);

    view.OnSemeyEnd();
    EXPECT_FALSE(stand.Deployed());
    EXPECT_TRUE(stand.loop->gameTime.empty());
    // The barrel was left at 210 degrees, so reading 0 here shows that the start itself puts it
    // back.
    view.OnSemeyStart();
    stand.loop->Run(0.1f);
    EXPECT_NEAR(Yaw(barrel), 0.0f, 1e-3f) << "a new start is back at rest";
    // Deactivated without OnSemeyEnd, the view must still unsubscribe, or the loop would go on
    // updating a pooled object.
    stand.root->SetActive(false);
    EXPECT_TRUE(stand.loop->gameTime.empty()) << "back in its pool, it leaves the loop";
}

TEST(SemeyView, ATurnOfNoTimeIsOverAtOnce) {
    Stand stand;
    SemeyView& view = Barrel(stand, 0.0f);
    view.OnSemeyStart();
    view.OnSemeyShoot();
    // A single step is enough: the turn goes straight to its end with no division by the zero
    // duration.
    stand.loop->Run(0.05f);
    EXPECT_NEAR(Yaw(stand.root->FindChild("Barrel")->GetTransform()), 60.0f, 1e-2f);
    EXPECT_FALSE(view.IsTurning());
}

// Four missiles and five children: each shot hides its own, the fifth hides nothing, and the view
// enabled again (out of its pool) shows them all.
TEST(SemeyMissileView, EachShotHidesItsMissileAndOnePastTheLastHidesNothing) {
    Stand stand;
    std::vector<Engine::GameObject*> missiles;
    for (int i = 0; i < 4; ++i) {
        missiles.push_back(stand.root->CreateChild("Missile").get());
    }
    auto& view = stand.root->AddComponent<SemeyMissileView>(missiles);
    EXPECT_EQ(view.Shown(), 4);
    // An index below the first missile is ignored, just like one past the last.
    view.OnSemeyShoot(-1);
    EXPECT_EQ(view.Shown(), 4);
    const int shownAfter[] = {3, 2, 1, 0, 0};
    for (int child = 0; child < 5; ++child) {
        view.OnSemeyShoot(child);
        EXPECT_EQ(view.Shown(), shownAfter[child]) << "after child " << child;
    }
    // The child's index picks the missile, so child 1 hid this very one and not merely some
    // missile.
    EXPECT_FALSE(missiles[1]->ActiveSelf());
    // Switching the object off and on stands for a trip through the pool.
    stand.root->SetActive(false);
    stand.root->SetActive(true);
    EXPECT_EQ(view.Shown(), 4);
}

TEST(LauncherRig, TheRaiseEasesOutOfRestAndIntoPlace) {
    const struct {
        float t, raised;
    } cases[] = {{-1.0f, 0.0f},     {0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f},
                 {0.75f, 0.84375f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(LauncherRig::Raise(c.t), c.raised) << c.t;
    }
}

// The animator's "Deployed" raises the rack over the raise time and lowers it again; each
// "Shoot" kicks it back and puffs its muzzle; when nothing moves the rig leaves the loop.
TEST(LauncherRig, TheRackRisesWhileDeployedKicksBackAtEachShotAndFoldsAgain) {
    Stand stand;
    auto arm = stand.root->CreateChild("Arm");
    auto mount = arm->CreateChild("Mount");
    // A rest height other than 0 shows that the recoil is added to the mount's own position; a
    // kick that overwrote the position would lose the 0.03 checked further down.
    mount->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.03f, 0.0f));
    auto blast = mount->CreateChild("Blast");
    Engine::ParticleSettings puff;
    puff.Burst = 5;
    // Nothing plays by itself, so a live particle system later on can only come from the shot.
    puff.PlayOnEnable = false;
    LauncherRig::Authored authored;
    authored.Arm = &arm->GetTransform();
    authored.Recoil = &mount->GetTransform();
    authored.RaisedDegrees = 40.0f;
    authored.RaiseTime = 2.0f;
    authored.RecoilDistance = 0.02f;
    authored.RecoilTime = 0.2f;
    authored.MuzzleBlast = {&blast->AddComponent<Engine::ParticleSystem>(puff)};
    // Passed as a copy, since the test still reads the muzzle blast from `authored` afterwards.
    auto& rig = stand.root->AddComponent<LauncherRig>(authored);
    rig.Init(*stand.animator, stand.loop);
    auto pitch = [&] {
        const glm::vec3 forward = arm->GetTransform().LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(forward.y, forward.z));
    };
    const int deployed = Engine::Animator::StringToHash(LauncherRig::DEPLOYED);
    const int shoot = Engine::Animator::StringToHash(LauncherRig::SHOOT);

    // The rig is driven only through the animator's parameters, the same way the launcher's view
    // tells it to deploy and shoot.
    stand.animator->SetBool(deployed, true);
    // 1 s of the 2 s raise is t = 0.5, which eases to 0.5, and half of 40 degrees is 20.
    stand.loop->Run(1.0f);
    EXPECT_NEAR(rig.Openness(), 0.5f, 1e-4f);
    EXPECT_NEAR(pitch(), 20.0f, 1e-2f) << "halfway up halfway through";
    // The extra 0.1 s passes the end of the raise, so small errors in the summed steps cannot
    // leave the rack just short of it.
    stand.loop->Run(1.1f);
    EXPECT_NEAR(pitch(), 40.0f, 1e-2f);
    EXPECT_TRUE(stand.loop->gameTime.empty()) << "raised and still";

    stand.animator->SetTrigger(shoot);
    // The puff starts with the trigger itself, before the loop has made a step.
    EXPECT_TRUE(authored.MuzzleBlast[0]->IsAlive());
    // Halfway through the 0.2 s recoil the mount is back by half of 0.02, and after the other half
    // it is at rest again.
    stand.loop->Run(0.1f);
    EXPECT_NEAR(mount->GetTransform().LocalPosition().z, -0.01f, 1e-4f);
    stand.loop->Run(0.1f);
    EXPECT_NEAR(mount->GetTransform().LocalPosition().z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(mount->GetTransform().LocalPosition().y, 0.03f);

    stand.animator->SetBool(deployed, false);
    stand.loop->Run(2.1f);
    EXPECT_NEAR(pitch(), 0.0f, 1e-2f);
    EXPECT_TRUE(stand.loop->gameTime.empty());

    // Put back in its pool half raised, it comes out again folded.
    stand.animator->SetBool(deployed, true);
    stand.loop->Run(1.0f);
    stand.root->SetActive(false);
    EXPECT_TRUE(stand.loop->gameTime.empty());
    stand.root->SetActive(true);
    EXPECT_EQ(rig.Openness(), 0.0f);
    EXPECT_NEAR(pitch(), 0.0f, 1e-3f);
    // The flag was last set to true, so the trip through the pool has to clear it too; otherwise a
    // reused launcher would come out marked as deployed.
    EXPECT_FALSE(stand.Deployed());
}

// Collects the components of one kind below the match's root. Callers take the first one, so one
// must be shown by then.
template <class T>
std::vector<T*> ShownOf(ShownMatch& match) {
    std::vector<T*> found;
    match.root->GetComponentsInChildren<T>(found);
    return found;
}

// Fired in a shown match, the launcher stands on the player's capital facing its target, raises
// its rack and lights its beacon while it fires, loses a missile for each child that leaves,
// folds and goes back to its pool with the launcher.
TEST(SemeyLauncherViews, TheLauncherStandsAtTheCapitalEmptiesItsRackAndGoesWithItsAction) {
    ShownMatch match(NewMatchDescription(1, 1));
    const auto target = match.Power(1)->Capital()->Country()->Position();
    const auto controller = match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(
        WeaponType::SemeyLauncher);
    const auto action = controller->Use(match.Power(0), target, nullptr);
    ASSERT_TRUE(action);
    controller->NotifyUsed(action);
    const auto launchers =
        match.world.scene->Resolve<Superweapons::SemeyLauncher::SemeyLauncherController::Storage>();
    ASSERT_EQ(launchers->Entities().size(), 1u);
    const auto launcher = launchers->Entities().front();
    ASSERT_EQ(ShownOf<SemeyView>(match).size(), 1u);
    auto& object = ShownOf<SemeyView>(match).front()->GetGameObject();
    const auto& pose = object.GetTransform();
    EXPECT_LT(glm::distance(pose.Position(), match.Power(0)->Capital()->Country()->Position()), 1e-4f);
    // The globe's centre is the origin, so the normalized position is the outward direction the
    // launcher's up axis must match.
    EXPECT_NEAR(glm::dot(pose.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(pose.Position())),
                1.0f, 1e-4f);
    auto* rig = object.GetComponent<LauncherRig>();
    auto* missiles = ShownOf<SemeyMissileView>(match).front();
    auto* beacon = object.FindChild("Beacon");
    ASSERT_TRUE(rig && beacon);
    EXPECT_EQ(missiles->Shown(), Rockets::View::RocketContent::SEMEY_MISSILES);
    EXPECT_FALSE(beacon->ActiveSelf());

    // Raised by the time it shoots; a missile fewer for each child in the air.
    const auto salvo = GameActions::GameActionType::Spawn;
    // Stops right after the first child leaves, so the rack must already be fully raised by then
    // and exactly one missile gone.
    match.StepUntil([&] { return launcher->ChildrenLaunched() > 0; }, 20000);
    ASSERT_EQ(launcher->ChildrenLaunched(), 1);
    EXPECT_TRUE(action->Type() == salvo);
    EXPECT_FLOAT_EQ(rig->Openness(), 1.0f);
    EXPECT_TRUE(beacon->ActiveSelf()) << "lit while it fires";
    EXPECT_EQ(missiles->Shown(), Rockets::View::RocketContent::SEMEY_MISSILES - 1);
    // The wait for exactly 3 relies on children leaving one at a time; a count that jumped past 3
    // would never meet it.
    match.StepUntil([&] { return launcher->ChildrenLaunched() == 3; }, 20000);
    EXPECT_EQ(missiles->Shown(), Rockets::View::RocketContent::SEMEY_MISSILES - 3);

    // Folding, then gone with its action.
    match.StepUntil([&] { return action->Type() == GameActions::GameActionType::Deconstruct; }, 20000);
    EXPECT_EQ(missiles->Shown(), 0);
    EXPECT_FALSE(beacon->ActiveSelf());
    match.StepUntil([&] { return rig->Openness() < 0.5f; }, 20000);
    EXPECT_LT(rig->Openness(), 0.5f) << "folding";
    // `object` was taken while the launcher was shown. The view is switched off and kept, not
    // destroyed, so the reference can still be read after the launcher is gone.
    match.StepUntil([&] { return launchers->Entities().empty(); }, 20000);
    EXPECT_FALSE(object.ActiveInHierarchy()) << "back to its pool";
}

}  // namespace
}  // namespace Quorvel::Testing
