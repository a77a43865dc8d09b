// SDL's mouse events through the desktop window drive the globe's gestures: a click on the
// ball in front of the camera is a tap that hits it, a click on a UI button is no globe tap.
// Needs a display: ctest runs it under xvfb-run, whose X server takes the clicks through the
// XTest extension, loaded at run time (the test includes no window-system header).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/CustomInputModule.h"
#include "GlobeInput/TapGlobeInput.h"
#include "XPointer.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Application/Application.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Physics.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace {

using namespace Quorvel;

TEST(DesktopInput, SdlClicksBecomeGlobeTapsAndAPressOnTheUiIsNone) {
    std::string error;
    Engine::Desktop::WindowSettings settings;
    settings.VSync = false;
    auto window = Engine::Desktop::DesktopPlatform::Open(settings, error);
    ASSERT_TRUE(window) << error;
    Testing::XPointer pointer;
    ASSERT_TRUE(pointer.Ready()) << "no X server to click on";

    auto frames = std::make_shared<Engine::FrameLoop>();
    auto input = std::make_shared<Engine::Input>(*frames);
    Engine::Application application(frames);
    auto registry = std::make_shared<Engine::SceneRegistry>();
    registry->Register("Input", [](Engine::Scene& scene, const nlohmann::json&) {
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>();
        auto ball = scene.CreateObject("Ball");
        ball->GetTransform().SetLocalPosition(glm::vec3(0, 0, 10));
        ball->AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 1.0f).SetLayer(8);
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        // 100 pixels square, 300 to the left of the centre.
        auto button = canvas->CreateChild("Button");
        button->AddComponent<Engine::UI::RectTransform>(glm::vec2(-300, 0), glm::vec2(100, 100));
        button->AddComponent<Engine::UI::Image>();
    });
    Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Input");

    auto events = std::make_shared<Engine::UI::EventSystem>();
    events->SetCurrentInputModule(std::make_shared<GlobeInput::CustomInputModule>(
        input, [&window] { return window->UiWantsPointer(); }));
    auto dispatcher = std::make_shared<GlobeInput::Gestures::GestureDispatcher>(input, nullptr);
    GlobeInput::TapGlobeInput taps(dispatcher, std::make_shared<GlobeInput::Gestures::TapGestureRecognizer>(),
                                   {std::make_shared<GlobeInput::ContextualInputSettings>(
                                        -1, 0.0f, std::vector<GlobeInput::ConstraintMaskPair>{}),
                                    [] { return Engine::Camera::Main(); }, events});
    std::vector<std::string> seen;
    taps.ExpectInput(
        GlobeInput::ExpectedPositionConstraint::AnyPhysicalObject,
        [&](const GlobeInput::InputSignal& s) { seen.push_back(s.Object->Name()); },
        [&] { seen.push_back("miss"); });

    auto run = [&](int count) {
        Testing::RunDesktopFrames(*window, *input, application, *frames, *dispatcher, count);
    };
    auto click = [&](int x, int y) { pointer.Click(x, y, [&] { run(10); }); };
    run(10);
    // The window fills the 1280 x 720 screen of the test's X server.
    click(640, 360);  // the ball
    click(340, 360);  // the button
    click(640, 80);   // the sky
    EXPECT_EQ(seen, (std::vector<std::string>{"Ball", "miss"}));
}

}  // namespace
