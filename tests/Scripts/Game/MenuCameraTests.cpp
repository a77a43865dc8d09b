/*
 * Drives the menu's camera behaviours without a real window or a real camera controller. A fake
 * window raises transition notifications, a recording camera writes down the moves asked of it,
 * and a rig supplies real transforms in a loaded scene together with a frame loop stepped by hand.
 * Each test builds the rig first, attaches behaviours to its window, shows or hides that window
 * and steps frames, then checks the recorded calls, the rig transform or both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "QuorCamera/MenuCamera/MenuCameraBehaviours.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "logging/LogEntry.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using QuorCamera::MenuCamera::CameraResetVerticalBehaviour;
using QuorCamera::MenuCamera::CameraRotateBehavior;
using QuorCamera::MenuCamera::CameraZoomBehavior;
using QuorCamera::MenuCamera::SuperpowerPositionData;
using QuorCamera::MenuCamera::SuperpowerSelectionCamera;

// A window as the camera's behaviours hear it: the ends of its transitions.
struct FakeWindow final : UiSystem::IUiController {
    std::string id = "MainMenu";
    // Behaviours reach these through the accessors below, which return references, so the window
    // has to outlive whatever subscribes to it.
    Notification entered, exited, closed, destroyed;
    const std::string& Id() const override { return id; }
    bool IsVisible() const override { return false; }
    Engine::GameObject* Object() const override { return nullptr; }
    Engine::UI::Canvas* Canvas() const override { return nullptr; }
    // This overload raises nothing; a test has to call the one without arguments to make
    // behaviours react.
    void Show(std::shared_ptr<const UiSystem::IUiProperties>) override {}
    // The end of the transition is raised at once, so listeners have run by the time Show returns
    // and no frames need stepping for it.
    void Show() override { entered.Raise(*this); }
    void Hide(bool) override { exited.Raise(*this); }
    UiSystem::UiTransitions GetDefaultTransitions() const override { return {}; }
    void SetDefaultTransitions(UiSystem::UiTransitions) override {}
    Notification& NotifyEnterTransitionFinished() override { return entered; }
    Notification& NotifyExitTransitionFinished() override { return exited; }
    Notification& NotifyClose() override { return closed; }
    Notification& NotifyUiDestroyed() override { return destroyed; }
};

// Records requests as text and moves nothing, so any change of the rig's transform in these tests
// comes from somewhere other than this controller.
struct RecordingCamera final : QuorCamera::ICameraController {
    std::vector<std::string> calls;
    glm::vec3 lastLook{0.0f};
    void LookAt(const glm::vec3& lookAt, float time) override {
        lastLook = lookAt;
        calls.push_back("look " + std::to_string(time));
    }
    void Zoom(float height, float time) override {
        // The height is cut to a whole number while the time keeps the six decimals of
        // std::to_string: 16.0 and 1.5 become "zoom 16 1.500000".
        calls.push_back("zoom " + std::to_string(static_cast<int>(height)) + " " + std::to_string(time));
    }
    void SetZoomAndLook(const glm::vec3& lookAt, float height, float time) override {
        lastLook = lookAt;
        calls.push_back("zoom and look " + std::to_string(static_cast<int>(height)) + " " +
                        std::to_string(time));
    }
    // Leaves no trace in calls or lastLook, so these tests would not notice a call to it.
    void SetZoomAndLookNoAnimation(const glm::vec3&) override {}
};

// The menu's camera rig in a loaded scene, with the real-time loop.
struct Rig {
    Rig() {
        // The scene has to be registered before it can be loaded by name. Its builder is empty
        // because the objects are created by hand below.
        registry->Register("Menu", [](Engine::Scene&, const nlohmann::json&) {});
        scene = manager.LoadFirstScene("Menu");
        // The three objects form a chain, so turning or moving the rig carries the camera and its
        // shake node along.
        auto rig = scene->CreateObject("CameraRig");
        auto camera = rig->CreateChild("Camera");
        auto shake = camera->CreateChild("Shake");
        data = std::make_shared<QuorCamera::CameraData>(rig->GetTransform(), camera->GetTransform(),
                                                        shake->GetTransform());
        rig->AddComponent(data);
    }
    // Members are initialised in declaration order and before the constructor body: frames and
    // registry have to stand above manager, and frames above loop, because those are built from
    // them.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    Engine::SceneManager manager{frames, registry};
    std::shared_ptr<Engine::Scene> scene;
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(
            std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
    std::shared_ptr<QuorCamera::CameraData> data;
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    // The tests declare their behaviours after the Rig, so the behaviours are destroyed while this
    // window still exists.
    FakeWindow window;
};

TEST(MenuCamera, SpinsOnlyWhileItsWindowIsShownZoomsOnceAndLevelsATiltedView) {
    Rig rig;
    CameraRotateBehavior spin(rig.window, rig.loop, rig.data, glm::vec3(0.0f, 10.0f, 0.0f));
    CameraZoomBehavior zoom(rig.window, rig.camera, 16.0f, 1.5f);
    CameraResetVerticalBehaviour level(rig.window, rig.data, rig.camera, 1.0f);
    auto& transform = rig.data->RigTransform();

    rig.frames->StepFrames(10, 0.1f);
    EXPECT_EQ(transform.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "not shown: no spin";
    rig.window.Show();
    EXPECT_EQ(rig.camera->calls, std::vector<std::string>{"zoom 16 1.500000"})
        << "a level view is left alone";
    // Ten frames of 0.1 seconds make one second, which at 10 degrees per second about the vertical
    // axis gives the 10 degrees expected below.
    rig.frames->StepFrames(10, 0.1f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(transform.LocalRotation()).y), 10.0f, 0.01f);
    rig.window.Hide(true);
    // Compared exactly, without a tolerance: once hidden, not even one more frame of spin may be
    // applied.
    const auto stopped = transform.LocalRotation();
    rig.frames->StepFrames(10, 0.1f);
    EXPECT_EQ(transform.LocalRotation(), stopped);

    // Tilted towards the pole: shown again, the view is levelled with its heading kept, and the
    // zoom is not repeated.
    transform.SetLocalRotation(glm::quat(glm::radians(glm::vec3(30.0f, 0.0f, 0.0f))));
    // Emptied so that the next comparison holds only what the second showing asks for; a repeated
    // zoom would appear beside the look.
    rig.camera->calls.clear();
    rig.window.Show();
    ASSERT_EQ(rig.camera->calls, std::vector<std::string>{"look 1.000000"});
    // With a pitch of 30 degrees the forward vector has a vertical part of size 0.5 and a
    // horizontal part of about 0.866. The look point drops the first and keeps the second with its
    // sign turned.
    const glm::vec3 forward = transform.Forward();
    EXPECT_FLOAT_EQ(rig.camera->lastLook.y, 0.0f);
    EXPECT_FLOAT_EQ(rig.camera->lastLook.z, -forward.z);
    rig.window.Hide(true);
}

TEST(MenuCamera, TheSelectionLooksAtTheHomelandAndAMissingMarkerUsesTheFirstOneWithAnError) {
    Rig rig;
    std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>> entries;
    // Both superpowers are in the catalogue, but only USA gets a marker below, so selecting 2
    // finds a name without a position.
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{1, "USA"}, {2, "Nowhere"}}) {
        auto entry = std::make_shared<Superpowers::SuperpowerData>(id);
        entry->SetName(name);
        entries.push_back(entry);
    }
    auto catalogue =
        std::make_shared<Superpowers::SuperpowersInfo>(entries, std::vector<Research::ResearchType>{});
    int made = 0;
    // The positions come from a function rather than a list, and made counts how often it runs
    // across both selections.
    SuperpowerSelectionCamera camera(catalogue, rig.camera, SuperpowerPositionData([&made] {
                                         ++made;
                                         return std::vector<SuperpowerPositionData::SuperpowerPosition>{
                                             {"USA", glm::vec3(1.0f, 2.0f, 3.0f)}};
                                     }),
                                     12.0f);
    int selected = 1;
    // The callback reads selected by reference when the window is shown, so the variable has to
    // live as long as the listener.
    camera.ListenTo(rig.window, [&]() -> std::optional<int> { return selected; });
    rig.window.Show();
    EXPECT_EQ(rig.camera->calls, std::vector<std::string>{"zoom and look 12 1.000000"});
    EXPECT_EQ(rig.camera->lastLook, glm::vec3(1.0f, 2.0f, 3.0f));

    Testing::CapturingLog log;
    camera.OnSuperpowerSelected(2);
    // The only marker is also the fallback, so the look point matches the earlier one; the logged
    // error is what shows that the fallback was taken.
    EXPECT_EQ(rig.camera->lastLook, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error),
              std::vector<std::string>{"Couldnt find position for superpower: Nowhere"});
    EXPECT_EQ(made, 1) << "the markers are looked up once";
    camera.Dispose();
}

TEST(MenuCamera, TheCreditsCameraSlidesAsideCirclesAndComesHome) {
    Rig rig;
    // Built on the rig's own frame loop, so StepFrames advances the coroutines along with the
    // updates.
    auto dispatcher = std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(rig.frames);
    auto& transform = rig.data->RigTransform();
    // Starting away from the origin lets the last check tell a return to the starting place from a
    // return to zero.
    transform.SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    QuorCamera::MenuCamera::CreditsCamera credits(
        rig.window, {4.0f, 20.0f, 1.0f, 10.0f},
        {rig.camera, rig.data, dispatcher, rig.loop, rig.frames, 16.0f});
    rig.window.Show();
    EXPECT_EQ(rig.camera->calls, std::vector<std::string>{"zoom and look 20 1.000000"});
    // Half of the one-second slide: from x = 1, half of the 4 units aside leads to about -1.
    rig.frames->StepFrames(5, 0.1f);
    EXPECT_FALSE(credits.IsRotating());
    EXPECT_NEAR(transform.Position().x, 1.0f - 4.0f * 0.5f, 0.11f) << "half way aside";
    // Brings the total to 1.3 seconds, past the end of the slide, so the circling has begun.
    rig.frames->StepFrames(8, 0.1f);
    EXPECT_TRUE(credits.IsRotating());
    const glm::vec3 aside = transform.Position();
    rig.frames->StepFrames(5, 0.1f);
    EXPECT_GT(glm::length(transform.Position() - aside), 0.01f) << "circling the vertical axis";
    // The position changes while its distance from the origin does not, which is what tells a
    // circle from a further slide.
    EXPECT_NEAR(glm::length(transform.Position()), glm::length(aside), 1e-3f);

    rig.window.Hide(true);
    EXPECT_EQ(rig.camera->calls.back(), "zoom and look 16 1.000000");
    // One and a half seconds outlast the one-second move home, so the position can be checked
    // closely.
    rig.frames->StepFrames(15, 0.1f);
    EXPECT_FALSE(credits.IsRotating());
    EXPECT_NEAR(glm::length(transform.Position() - glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST(MenuCamera, LeavingTheCreditsDuringTheSlideAsideNeverStartsTheCircling) {
    Rig rig;
    auto dispatcher = std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(rig.frames);
    QuorCamera::MenuCamera::CreditsCamera credits(
        rig.window, {4.0f, 20.0f, 1.0f, 10.0f},
        {rig.camera, rig.data, dispatcher, rig.loop, rig.frames, 16.0f});
    rig.window.Show();
    // Only 0.3 of the slide's one second has passed, so the window is hidden while the move aside
    // is still running.
    rig.frames->StepFrames(3, 0.1f);
    rig.window.Hide(true);
    // Two seconds would cover the remaining 0.7 of the slide and more than a second of circling,
    // so a slide that was not cancelled would show up here.
    rig.frames->StepFrames(20, 0.1f);
    EXPECT_FALSE(credits.IsRotating());
    // The rig was never moved before the credits opened, so home is the origin in this test.
    EXPECT_NEAR(glm::length(rig.data->RigTransform().Position()), 0.0f, 1e-4f);
}

}  // namespace
