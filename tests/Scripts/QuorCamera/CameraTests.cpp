/*
 * Drives the in-game camera controller and the mouse inputs through simulated frames. A helper
 * builds a rig with the controller attached, wired to hand-operated input streams and a real
 * hotkey monitor. Tests set a starting pose, feed a velocity, a look or zoom request, or a key
 * press, step some frames and compare the resulting transforms. Distances are measured from the
 * globe's centre, so the radius of 5 is added to the height limits. The last test leaves the
 * controller out and watches what mouse events the inputs emit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "CameraRig.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "QuorCamera/GameCameraController.h"
#include "engine/Math/Rotations.h"

namespace {

using namespace Quorvel;
using QuorCamera::GameCameraController;

// Tests push values through stream themselves. Suspend and Resume do nothing, so pushed values are
// not held back by this input.
struct ManualInput final : GlobeInput::IObservableInput<float> {
    Quor::Reactive::Subject<float> stream;
    Quor::Reactive::IObservable<float>& Observable() override { return stream; }
    void Suspend() override {}
    void Resume() override {}
};

// Needed as a collaborator only: the tests here call HandleRotation directly and push nothing into
// this stream.
struct ManualRotation final : GlobeInput::IObservableInput<glm::vec2> {
    Quor::Reactive::Subject<glm::vec2> stream;
    Quor::Reactive::IObservable<glm::vec2>& Observable() override { return stream; }
    void Suspend() override {}
    void Resume() override {}
};

// A game camera over a globe of radius 5, 3 to 20 above it, in a rig of its own.
struct GameCamera {
    explicit GameCamera(GameCameraController::Limits limits = {}, QuorCamera::CameraSettings settings = {})
        : rig([&](Engine::Scene&, CameraRig& r) {
              // The limits and settings are captured by reference, so this callback may run only
              // while the constructor does, which holds because the rig loads its scene at once.
              auto& c = r.rigObject->AddComponent<GameCameraController>(limits, settings);
              GameCameraController::Collaborators with;
              with.Camera = r.data;
              with.Routines = r.routines;
              with.Frames = r.frames;
              with.LoopManager = r.late;
              with.RotationInput = rotation;
              with.ZoomInput = zoom;
              // Stored in the member as well as in the collaborators, so a test can switch the
              // hotkey group later.
              with.Hotkeys = hotkeys = std::make_shared<Hotkeys::HotkeyMonitor>(
                  std::make_shared<Hotkeys::HotkeyConfig>(Hotkeys::HotkeyBindMap::FromAuthoredValues(
                      {{"bindings",
                        {{{"action", "RotateLeft"}, {"key", "Q"}},
                         {{"action", "RotateRight"}, {"key", "E"}}}}})),
                  r.input, r.late);
              // Turns heights into distances: a minimum of 3 and a maximum of 20 become 8 and 25
              // from the centre.
              with.GlobeRadius = 5.0f;
              c.Init(with);
              // A non-owning pointer; the component belongs to the rig object and lives as long as
              // the rig.
              controller = &c;
          }) {}

    // The camera sits on the negative Z side of its parent, so the sign is flipped to give a
    // positive distance.
    float Distance() const { return -rig.data->CameraTransform().LocalPosition().z; }
    glm::vec3 Euler() const { return Engine::Rotations::ToEuler(rig.data->RigTransform().LocalRotation()); }

    // The rig has to stay last. Its construction runs the callback that reads rotation and zoom
    // and assigns hotkeys and controller; if those two came later, their own initialisation would
    // overwrite the assigned values.
    std::shared_ptr<ManualRotation> rotation = std::make_shared<ManualRotation>();
    std::shared_ptr<ManualInput> zoom = std::make_shared<ManualInput>();
    std::shared_ptr<Hotkeys::HotkeyMonitor> hotkeys;
    GameCameraController* controller = nullptr;
    CameraRig rig;
};

TEST(GameCameraController, PitchIsHeldWithinTheMaximumAngleOfTheEquator) {
    // Pitch velocity (degrees per frame) from a start pitch; drag 0 keeps the velocity.
    struct Case {
        float start;
        float velocity;
        float expected;
    };
    // Angles wrap at 360, so 290 means -70 and the lower limit is 280. From 78, adding 5 gives 83
    // and is held at 80; from 282, subtracting 5 gives 277 and is held at 280. Going from 5 by -10
    // has to cross zero to 355 without being taken for a limit.
    const Case cases[] = {
        {70.0f, 5.0f, 75.0f},    {78.0f, 5.0f, 80.0f},   {80.0f, 30.0f, 80.0f}, {290.0f, -5.0f, 285.0f},
        {282.0f, -5.0f, 280.0f}, {5.0f, -10.0f, 355.0f}, {355.0f, 10.0f, 5.0f}, {0.0f, 0.0f, 0.0f},
    };
    for (const auto& test : cases) {
        QuorCamera::CameraSettings settings;
        // With no drag and a sensitivity of 1, the delta passed in is the exact number of degrees
        // turned in one frame.
        settings.RotationDrag = 0.0f;
        settings.RotationSensitivity = 1.0f;
        GameCamera camera({80.0f, 3.0f, 20.0f, 0.5f}, settings);
        camera.rig.data->RigTransform().SetLocalRotation(
            Engine::Rotations::FromEuler(glm::vec3(test.start, 30.0f, 0.0f)));
        camera.controller->HandleRotation(
            glm::vec2(1.0f, -test.velocity));  // pitch = -delta.y, yaw = delta.x
        camera.rig.Step();
        EXPECT_NEAR(camera.Euler().x, test.expected, 1e-2f) << test.start << " + " << test.velocity;
        if (test.velocity != 0.0f) {
            // Yaw starts at 30 and gains 1, even in the cases where pitch is held at its limit.
            EXPECT_NEAR(camera.Euler().y, 31.0f, 1e-2f);
        }
    }
}

TEST(GameCameraController, ZoomMovesOnALogarithmicScaleAndEndsInsideTheLimits) {
    QuorCamera::CameraSettings settings;
    settings.ZoomSensitivity = 1.0f;
    settings.ZoomDrag = 0.5f;
    GameCamera camera({80.0f, 3.0f, 20.0f, 0.5f}, settings);
    // On a logarithmic scale the midpoint is the geometric mean, about 14.14, and not the average
    // 16.5.
    const float middle = std::sqrt(8.0f * 25.0f);  // t = 0.5 between 8 and 25
    camera.rig.data->CameraTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -middle));
    camera.zoom->stream.OnNext(0.25f);
    camera.rig.Step();
    // An input of 0.25 moves t from 0.5 to 0.25, towards the globe: 8 times 3.125 to the power
    // 0.25 is about 10.64.
    EXPECT_NEAR(camera.Distance(), std::exp(std::log(8.0f) + (std::log(25.0f) - std::log(8.0f)) * 0.25f),
                1e-3f);
    // The drag is applied after the move: 0.25 times (1 - 0.5) remains for the next frame.
    EXPECT_FLOAT_EQ(camera.controller->ZoomVelocity(), 0.125f);

    camera.rig.data->CameraTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -middle));
    camera.zoom->stream.OnNext(0.5f);
    camera.rig.Step();
    // MinHeight reports the distance from the centre, 8, as the next check confirms; it is not the
    // 3 given in the limits.
    EXPECT_NEAR(camera.Distance(), camera.controller->MinHeight(), 1e-3f);
    // A push far beyond the whole range of t has to stop at the limit and not overshoot.
    camera.zoom->stream.OnNext(4.0f);
    camera.rig.Step();
    EXPECT_NEAR(camera.Distance(), 8.0f, 1e-3f);

    // From outside the range a push outwards still ends at the far limit.
    camera.rig.data->CameraTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -60.0f));
    // Negative input moves outwards. The start at 60 lies beyond 25, so the camera has to be
    // brought back although the push points away.
    camera.zoom->stream.OnNext(-0.1f);
    camera.rig.Step();
    EXPECT_NEAR(camera.Distance(), camera.controller->MaxHeight(), 1e-3f);

    // Frozen, the input still sets the velocity; it is applied once control is back.
    camera.controller->SetControlEnabled(false);
    camera.zoom->stream.OnNext(0.5f);
    camera.rig.Step();
    EXPECT_NEAR(camera.Distance(), 25.0f, 1e-3f);
    camera.controller->SetControlEnabled(true);
    camera.rig.Step();
    // Shows that the velocity set while frozen was kept, since no new input arrives after control
    // returns.
    EXPECT_LT(camera.Distance(), 25.0f);
}

TEST(GameCameraController, LookAtAndZoomAnimateOverRealTimeAndASecondLookAtRestarts) {
    GameCamera camera;
    auto& c = *camera.controller;
    // A duration of 0 takes effect inside the call, without a frame, and leaves no job; -1 stands
    // for none.
    c.Zoom(10.0f, 0.0f);
    EXPECT_FLOAT_EQ(camera.Distance(), 10.0f);
    EXPECT_EQ(c.ZoomJob(), -1);

    c.LookAt(glm::vec3(1, 0, 0), 1.0f);
    const auto firstJob = c.LookJob();
    EXPECT_GT(firstJob, 0);
    // Thirty frames of 1/60 second are half of the requested second, so x lies strictly between 0
    // and its final 10.
    camera.rig.Step(30, 1.0f / 60.0f);
    const glm::vec3 halfway = camera.rig.data->CameraTransform().Position();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, 9.99f);
    c.LookAt(glm::vec3(0, 0, -1), 0.5f);
    EXPECT_NE(c.LookJob(), firstJob);
    // The first routine has to be over, or two animations would turn the rig at the same time.
    EXPECT_TRUE(camera.rig.routines->IsDone(firstJob));
    // Forty frames last about 0.67 seconds, enough for the 0.5 second turn to end and clear its
    // job.
    camera.rig.Step(40, 1.0f / 60.0f);
    EXPECT_EQ(c.LookJob(), -1);
    const glm::vec3 end = camera.rig.data->CameraTransform().Position();
    // LookAt uses only the direction: the target has length 1, but the camera keeps its distance
    // of 10.
    EXPECT_NEAR(end.z, -10.0f, 1e-3f);
    EXPECT_NEAR(end.x, 0.0f, 1e-3f);

    // A time scale of 0 (a paused match) does not hold the real-time animation back.
    camera.rig.time->SetTimeScale(0.0f);
    c.Zoom(20.0f, 0.25f);
    // Twenty frames last about 0.33 seconds of real time, longer than the 0.25 requested.
    camera.rig.Step(20);
    EXPECT_FLOAT_EQ(camera.Distance(), 20.0f);
}

TEST(GameCameraController, PolarAndZeroDirectionsGiveNoNaN) {
    GameCamera camera;
    auto& c = *camera.controller;
    // Straight up and straight down leave yaw undefined, and the zero vector has no direction to
    // normalise. The -7 also tries a pole with a length other than 1.
    for (const glm::vec3 target : {glm::vec3(0, 1, 0), glm::vec3(0, -7, 0), glm::vec3(0.0f)}) {
        c.SetZoomAndLookNoAnimation(target);
        c.LookAt(target, 0.0f);
        // A drag and a quick turn follow the placement, because a bad angle may only show when
        // later motion builds on it.
        c.HandleRotation(glm::vec2(3.0f, 4.0f));
        camera.rig.Step();
        c.QuickRotate(1.0f);
        camera.rig.Step(60);
        const glm::quat q = camera.rig.data->RigTransform().LocalRotation();
        const glm::vec3 p = camera.rig.data->CameraTransform().Position();
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(std::isnan(q[i]) || std::isnan(p[i]));
        }
        // The loop covers three of the quaternion's four components, so w is checked on its own.
        EXPECT_FALSE(std::isnan(q.w));
    }
}

TEST(GameCameraController, QuickRotateHotkeysTurnAQuarterAtTheSameElevation) {
    GameCamera camera;
    // The vector sets direction and distance together: its length, about 11.18, becomes the
    // camera's distance.
    camera.controller->SetZoomAndLookNoAnimation(glm::vec3(10.0f, 5.0f, 0.0f));
    // Has to precede the key press, since the binding reacts only while its group is active.
    camera.hotkeys->SetGroup(Hotkeys::HotkeyGroup::Game);
    camera.rig.input->PressKey(Engine::KeyCode::Q);
    camera.rig.Step(60);
    const glm::vec3 p = camera.rig.data->CameraTransform().Position();
    const float d = glm::length(glm::vec3(10.0f, 5.0f, 0.0f));
    // A quarter turn to the left about the vertical axis: +X goes to -Z.
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    // The height of 5 is unchanged and the horizontal 10 moves from X to Z, so this is a turn
    // about the vertical axis and not about the camera's own.
    EXPECT_NEAR(p.y, 5.0f, 1e-3f);
    EXPECT_NEAR(p.z, -10.0f, 1e-3f);
    EXPECT_NEAR(glm::length(p), d, 1e-3f);
    // Outside the game group the key does nothing.
    camera.rig.input->ReleaseKey(Engine::KeyCode::Q);
    camera.hotkeys->SetGroup(Hotkeys::HotkeyGroup::Pause);
    camera.rig.input->PressKey(Engine::KeyCode::E);
    camera.rig.Step(60);
    // A quarter turn either way would have brought z to 0, so an unchanged -10 shows that nothing
    // moved.
    EXPECT_NEAR(camera.rig.data->CameraTransform().Position().z, -10.0f, 1e-3f);
}

TEST(GlobeCameraInputs, MouseDragAndWheelBecomeRotationAndZoom) {
    CameraRig rig;
    auto gestures = std::make_shared<GlobeInput::Gestures::GestureDispatcher>(rig.input, rig.late);
    GlobeInput::GestureRotationInput rotation(gestures,
                                              std::make_shared<GlobeInput::Gestures::PanGestureRecognizer>());
    GlobeInput::StandaloneZoomInput wheel(rig.input, rig.late);
    std::vector<glm::vec2> drags;
    std::vector<float> zooms;
    auto s1 = rotation.Observable().Subscribe([&](const glm::vec2& d) { drags.push_back(d); });
    auto s2 = wheel.Observable().Subscribe([&](const float& z) { zooms.push_back(z); });
    rotation.Resume();

    rig.input->MoveMouse({100, 100});
    rig.input->PressMouseButton(0);
    // A frame between press and movement lets the press be seen at (100, 100), the point from
    // which the drag is measured.
    rig.Step();
    rig.input->MoveMouse({102, 100});  // under the pan threshold
    rig.Step();
    rig.input->MoveMouse({110, 95});
    rig.Step();
    rig.input->MoveMouse({120, 95});
    // Too small to be reported: it leaves no entry and is not added to the next scroll either.
    rig.input->Scroll(0.005f);
    rig.Step();
    rig.input->Scroll(-1.0f);
    rig.input->ReleaseMouseButton(0);
    rig.Step();
    // The 2 pixels under the threshold are not lost: the first entry runs from the press point,
    // 100 to 110, and not from 102. The final frame has no movement, so the release adds no entry.
    EXPECT_EQ(drags, (std::vector<glm::vec2>{{10, -5}, {10, 0}}));
    EXPECT_EQ(zooms, (std::vector<float>{-1.0f}));
}

}  // namespace
