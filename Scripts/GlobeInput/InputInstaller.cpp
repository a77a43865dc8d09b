/*
 * Wires the globe's input into the container: hotkeys, an event system, the gesture recognizers
 * with their dispatcher, the inputs built on them, and the attack markers. The inputs share one
 * dispatcher and one pan, which is what lets a drag fail a tap or an attack. The factories resolve
 * what they need when they run, so a binding may refer to one made further down; an application's
 * own event system is instead looked up while InstallBindings runs. ReadSettings supplies the cast
 * radius and layer masks from a file.
 */
#include "GlobeInput/InputInstaller.h"

#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/CancelInputCommand.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "GlobeInput/TapGlobeInput.h"
#include "GlobeInput/UIInput.h"
#include "Hotkeys/HotkeyGroupController.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "Hotkeys/MultiselectReporter.h"
#include "QuorCamera/AuthoredValues.h"
#include "Rockets/View/AttackMarkers.h"
#include "Rockets/View/TemporaryAttackIndicator.h"
#include "di/Container.h"
#include "engine/UI/EventSystem.h"

namespace Quorvel::GlobeInput {

namespace {

using Quor::DI::Container;
using namespace Gestures;

void BindGestures(Container& container) {
    container.Bind<AttackConfirmGestureRecognizer>().AsSingle([](Container& c) {
        auto attack = std::make_shared<AttackConfirmGestureRecognizer>();
        // A hold that turns into a drag fails as soon as the pan begins, and its end waits while
        // the pan is undecided. The pan must be registered with the same dispatcher, or
        // BlockedByRequired ignores it.
        attack->RequireGestureRecognizerToFail(c.Resolve<PanGestureRecognizer>());
        return attack;
    });
    container.Bind<TapGestureRecognizer>().AsSingle([](Container& c) {
        auto tap = std::make_shared<TapGestureRecognizer>();
        tap->RequireGestureRecognizerToFail(c.Resolve<PanGestureRecognizer>());
        // A tap ends without a Began, which counts as beginning, so without this it would fail an
        // attack in progress.
        tap->AllowSimultaneousExecution(c.Resolve<AttackConfirmGestureRecognizer>());
        return tap;
    });
    container.Bind<PanGestureRecognizer>().AsSingle([](Container&) {
        auto pan = std::make_shared<PanGestureRecognizer>();
        // Lets a two-finger drag pan and pinch at once. It does not spare the tap or the attack:
        // their requirement is checked first and fails them when the pan begins.
        pan->AllowSimultaneousExecutionWithAllGestures();
        return pan;
    });
    // No relation is set here, so a pinch that begins fails an attack in progress, while the pan
    // keeps running by its own permission.
    container.Bind<ScaleGestureRecognizer>().AsSingle(
        [](Container&) { return std::make_shared<ScaleGestureRecognizer>(); });
}

GlobeCastServices CastServices(Container& c) {
    // The camera is passed as a function, so the main camera is looked up at each call and may
    // change after the input is built.
    return GlobeCastServices{c.Resolve<IContextualInputSettings>(), [] { return Engine::Camera::Main(); },
                             c.Resolve<Engine::UI::EventSystem>()};
}

}  // namespace

std::shared_ptr<ContextualInputSettings> InputInstaller::ReadSettings(const std::filesystem::path& file) {
    const auto values = QuorCamera::AuthoredValues::Read(file);
    const float radius = values.Number("sphereCastRadius", 0.1f, {0.0f, 10.0f});
    const auto layers = values.Object("layers");
    // Each layer number becomes one bit of an int mask, hence the limits 0 and 31. The cast drops
    // a fraction, so 8.7 would give layer 8.
    const int country = static_cast<int>(layers.Number("country", 8.0f, {0.0f, 31.0f}));
    const int globe = static_cast<int>(layers.Number("globe", 9.0f, {0.0f, 31.0f}));
    // Rockets in flight are found only by taps that take any object, never by aiming at the globe.
    const int rocket = static_cast<int>(layers.Number("rocket", 10.0f, {0.0f, 31.0f}));
    // With layers 8, 9 and 10 the joint mask is 256 + 512 + 1024 = 1792, while Country alone gets
    // 256 and Globe 512.
    return std::make_shared<ContextualInputSettings>(
        (1 << country) | (1 << globe) | (1 << rocket), radius,
        std::vector<ConstraintMaskPair>{{ExpectedPositionConstraint::Country, 1 << country},
                                        {ExpectedPositionConstraint::Globe, 1 << globe}});
}

void InputInstaller::InstallBindings(Container& container) {
    container.Bind<Hotkeys::HotkeyMonitor>()
        .As<Hotkeys::IHotkeyMonitor>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // The hotkey configuration is optional: without a binding for it the monitor gets one
            // built from a null argument.
            auto config = c.TryResolve<Hotkeys::HotkeyConfig>();
            if (!config) {
                config = std::make_shared<Hotkeys::HotkeyConfig>(nullptr);
            }
            return std::make_shared<Hotkeys::HotkeyMonitor>(
                std::move(config), c.Resolve<Engine::Input>(),
                c.Resolve<Quor::QuorTime::Update::ILoopManager>());
        });
    container.Bind<Hotkeys::HotkeyGroupController>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Hotkeys::HotkeyGroupController>(c.Resolve<Hotkeys::HotkeyMonitor>(),
                                                                    c.TryResolve<Hotkeys::ICurrentWindow>());
        })
        .NonLazy();
    // The application's event system when it has one, so that a press over a screen never
    // also reaches the globe.
    std::shared_ptr<Engine::UI::EventSystem> shared;
    // Asked once, at install time: an application event system bound after this call goes
    // unnoticed and a second one is bound below.
    if (container.HasBinding<Engine::UI::EventSystem>()) {
        shared = container.Resolve<Engine::UI::EventSystem>();
    }
    // Captures a copy of overlay_, so the factory can run later without reaching back into the
    // installer.
    const auto module = [overlay = overlay_](Container& c) {
        return std::make_shared<CustomInputModule>(c.Resolve<Engine::Input>(), overlay);
    };
    if (shared) {
        // Runs the module factory at once, so Engine::Input must already be bound here. The shared
        // event system's current module is replaced.
        shared->SetCurrentInputModule(module(container));
    } else {
        container.Bind<Engine::UI::EventSystem>().AsSingle([module](Container& c) {
            auto events = std::make_shared<Engine::UI::EventSystem>();
            events->SetCurrentInputModule(module(c));
            return events;
        });
    }
    container.Bind<GestureDispatcher>().AsSingle([](Container& c) {
        return std::make_shared<GestureDispatcher>(c.Resolve<Engine::Input>(),
                                                   c.Resolve<Quor::QuorTime::Update::ILoopManager>());
    });
    BindGestures(container);
    container.Bind<TapGlobeInput>()
        .As<IInput<PositionConstraintData, InputSignal>>()
        .As<IControllableInput<InputSignal>>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<TapGlobeInput>(c.Resolve<GestureDispatcher>(),
                                                   c.Resolve<TapGestureRecognizer>(), CastServices(c));
        });
    container.Bind<AttackGlobeInput>()
        .As<IInput<AttackInputData, InputSignal>>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<AttackGlobeInput>(
                c.Resolve<GestureDispatcher>(), c.Resolve<AttackConfirmGestureRecognizer>(), CastServices(c));
        });
    container.Bind<ContextualInputSettings>().As<IContextualInputSettings>().FromInstance(settings_);
    container.Bind<GestureRotationInput>()
        .As<IObservableInput<glm::vec2>>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<GestureRotationInput>(c.Resolve<GestureDispatcher>(),
                                                          c.Resolve<PanGestureRecognizer>());
        });
    container.Bind<GestureZoomInput>()
        .As<IObservableInput<float>>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<GestureZoomInput>(c.Resolve<GestureDispatcher>(),
                                                      c.Resolve<ScaleGestureRecognizer>());
        });
    container.Bind<UIInput>().As<IInput<UIOptionConstraint, std::string>>().AsSingle([](Container& c) {
        return std::make_shared<UIInput>(c.TryResolve<Research::Data::IResearchLibrary>());
    });
    container.Bind<CancelInputCommand>().AsSingle(
        [](Container& c) { return std::make_shared<CancelInputCommand>(c.Resolve<UIInput>()); });

    // The markers: one object per template; the single attack's out-of-range marker hides
    // itself when its time is up.
    const auto make = [](const MarkerTemplate& make,
                         Container& c) -> std::shared_ptr<Rockets::View::IAttackIndicator> {
        // An empty template and one that returns null both fall through to the unseen indicator,
        // so no marker pointer handed on is null.
        if (make) {
            if (auto marker = make(c)) {
                return marker;
            }
        }
        return std::make_shared<Rockets::View::UnseenAttackIndicator>();
    };
    container.Bind<Rockets::View::TemporaryAttackIndicator>().AsSingle(
        [make, markers = markers_](Container& c) {
            return std::make_shared<Rockets::View::TemporaryAttackIndicator>(
                make(markers.OutOfRange, c), c.TryResolve<Quor::QuorTime::Update::ILoopManager>());
        });
    // The out-of-range marker is resolved rather than made, so it is the object others get from
    // the container; the other two markers are made here.
    container.Bind<Rockets::View::AttackMarkers>().AsSingle([make, markers = markers_](Container& c) {
        return std::make_shared<Rockets::View::AttackMarkers>(
            Rockets::View::AttackMarkers{make(markers.Attack, c), make(markers.Dravel, c),
                                         c.Resolve<Rockets::View::TemporaryAttackIndicator>()});
    });
    container.Bind<Hotkeys::MultiselectReporter>()
        .As<Hotkeys::IMultiselectReporter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // The match keys are read when the reporter is built, not at install time.
            return std::make_shared<Hotkeys::MultiselectReporter>(
                c.Resolve<Quor::QuorTime::Update::ILoopManager>(), c.Resolve<Engine::Input>(),
                Hotkeys::MultiselectReporter::MatchKeys());
        });
}

}  // namespace Quorvel::GlobeInput
