/*
 * Gives the input tests a small world to touch, and a recorder for what the inputs report. The
 * constructor sets the screen size, builds the scene through the given function and relates the
 * gestures; after that a test arms tapInput or attackInput and calls Touch, MoveTo and Lift. Each
 * of these reports one change to the engine's input and runs one frame, so a tap takes two frames.
 * Outcomes supplies the callbacks and keeps what they were told in order.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/CustomInputModule.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "GlobeInput/TapGlobeInput.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Physics.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

// A 1280 x 720 screen with the tap and hold inputs wired as in a match, driven frame by
// frame through the engine's input. The default scene has the camera at the origin looking
// along +Z: a "Country" ball (layer 8) of radius 1 straight ahead at 10 units covers about 60
// pixels round the centre (640, 360), and a UI button covers the 40 pixels just left of it.
struct InputWorld {
    static constexpr int CountryLayer = 8;
    static constexpr int GlobeLayer = 9;
    // Sixty frames make one second, so 30 steps are the half second of a typical hold.
    static constexpr float Frame = 1.0f / 60.0f;
    using Build = std::function<void(Quorvel::Engine::Scene&, InputWorld&)>;

    static void BallScene(Quorvel::Engine::Scene& scene, InputWorld& w) {
        using namespace Quorvel;
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>();
        w.target = scene.CreateObject("Country");
        w.target->GetTransform().SetLocalPosition(glm::vec3(0, 0, 10));
        // The collider's layer decides which constraints can hit the ball: it is in the Country
        // mask and not in the Globe one.
        w.target->AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 1.0f).SetLayer(CountryLayer);
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto button = canvas->CreateChild("Button");
        // Centred 20.5 pixels left of the middle and 39 wide, the button spans x from 600 to 639.
        // The screen's centre at 640 therefore stays free of UI while x = 635 is covered.
        button->AddComponent<Engine::UI::RectTransform>(glm::vec2(-20.5f, 0.0f), glm::vec2(39.0f, 40.0f));
        button->AddComponent<Engine::UI::Image>();
    }
    static std::shared_ptr<Quorvel::GlobeInput::IContextualInputSettings> BallSettings() {
        using namespace Quorvel::GlobeInput;
        // The mask of -1 has every bit set, so AnyPhysicalObject takes in all layers. The sphere
        // radius is 0, so in this scene a tap has to meet the ball itself.
        return std::make_shared<ContextualInputSettings>(
            -1, 0.0f,
            std::vector<ConstraintMaskPair>{{ExpectedPositionConstraint::Country, 1 << CountryLayer},
                                            {ExpectedPositionConstraint::Globe, 1 << GlobeLayer}});
    }

    // The camera is passed as a function because none exists yet while the members are
    // initialised: the scene is loaded in the body below. The inputs therefore look it up when
    // they need it.
    explicit InputWorld(
        Build build = BallScene,
        std::shared_ptr<Quorvel::GlobeInput::IContextualInputSettings> settings = BallSettings())
        : services{std::move(settings), [] { return Quorvel::Engine::Camera::Main(); }, events},
          tapInput{dispatcher, tap, services},
          attackInput{dispatcher, attack, services} {
        using namespace Quorvel;
        Engine::Screen::SetSize(1280, 720);
        // The builder captures this and fills in target, so an InputWorld must not be copied or
        // moved.
        registry->Register(
            "Input", [this, build](Engine::Scene& scene, const nlohmann::json&) { build(scene, *this); });
        scene = scenes.LoadFirstScene("Input");
        // The services already hold this event system, so they see the module set here, and a test
        // can take it away again later.
        events->SetCurrentInputModule(std::make_shared<GlobeInput::CustomInputModule>(input));
        // The tap and the hold count only once the pan has given up, so a drag is never taken for
        // either. Without these two lines a finger that turns the globe could also choose a
        // country.
        attack->RequireGestureRecognizerToFail(pan);
        tap->RequireGestureRecognizerToFail(pan);
        pan->AllowSimultaneousExecutionWithAllGestures();
        tap->AllowSimultaneousExecution(attack);
        dispatcher->AddGesture(pan);
    }

    // One frame: the engine's input takes what was reported, then the gestures run.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The parameter hides the member of the same name, hence this->. The frame loop goes
            // first, since the dispatcher would otherwise work on the input of the frame before.
            this->frames->Step(Frame);
            dispatcher->OnUpdate(Frame);
        }
    }
    void Touch(glm::vec2 at) {
        input->BeginTouch(0, at);
        Step();
    }
    void MoveTo(glm::vec2 at) {
        input->MoveTouch(0, at);
        Step();
    }
    void Lift(glm::vec2 at) {
        input->EndTouch(0, at);
        Step();
    }

    // Members are initialised in the order they are declared, not in that of the constructor's
    // list. The frame loop must come before the input and the scene manager, and the dispatcher,
    // recognizers and event system before the services and inputs built from them.
    std::shared_ptr<Quorvel::Engine::SceneRegistry> registry =
        std::make_shared<Quorvel::Engine::SceneRegistry>();
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<Quorvel::Engine::Input> input = std::make_shared<Quorvel::Engine::Input>(*frames);
    Quorvel::Engine::SceneManager scenes{frames, registry};
    std::shared_ptr<Quorvel::Engine::Scene> scene;
    // What the scene offers to be hit.
    std::shared_ptr<Quorvel::Engine::GameObject> target;
    std::shared_ptr<Quorvel::Engine::UI::EventSystem> events =
        std::make_shared<Quorvel::Engine::UI::EventSystem>();
    std::shared_ptr<Quorvel::GlobeInput::Gestures::GestureDispatcher> dispatcher =
        std::make_shared<Quorvel::GlobeInput::Gestures::GestureDispatcher>(input, nullptr);
    std::shared_ptr<Quorvel::GlobeInput::Gestures::TapGestureRecognizer> tap =
        std::make_shared<Quorvel::GlobeInput::Gestures::TapGestureRecognizer>();
    std::shared_ptr<Quorvel::GlobeInput::Gestures::AttackConfirmGestureRecognizer> attack =
        std::make_shared<Quorvel::GlobeInput::Gestures::AttackConfirmGestureRecognizer>();
    std::shared_ptr<Quorvel::GlobeInput::Gestures::PanGestureRecognizer> pan =
        std::make_shared<Quorvel::GlobeInput::Gestures::PanGestureRecognizer>();
    Quorvel::GlobeInput::GlobeCastServices services;
    Quorvel::GlobeInput::TapGlobeInput tapInput;
    Quorvel::GlobeInput::AttackGlobeInput attackInput;
};

// What reached a state: "pass:<object>" or "fail", in order.
struct Outcomes {
    std::vector<std::string> seen;
    // Both callbacks point back to this object, so it has to outlive the expectation and must not
    // be moved while armed.
    auto OnPass() {
        return [this](const Quorvel::GlobeInput::InputSignal& s) {
            // A signal without an object is recorded as "?" instead of dereferencing null.
            seen.push_back("pass:" + (s.Object ? s.Object->Name() : "?"));
        };
    }
    auto OnFail() {
        return [this] { seen.push_back("fail"); };
    }
};
