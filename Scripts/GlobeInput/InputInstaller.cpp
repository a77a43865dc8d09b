#include "GlobeInput/InputInstaller.h"

#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/CancelInputCommand.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "GlobeInput/TapGlobeInput.h"
#include "GlobeInput/UIInput.h"
#include "QuorCamera/AuthoredValues.h"
#include "di/Container.h"
#include "engine/UI/EventSystem.h"

namespace Quorvel::GlobeInput {

namespace {

using Quor::DI::Container;
using namespace Gestures;

void BindGestures(Container& container) {
    container.Bind<AttackConfirmGestureRecognizer>().AsSingle([](Container& c) {
        auto attack = std::make_shared<AttackConfirmGestureRecognizer>();
        attack->RequireGestureRecognizerToFail(c.Resolve<PanGestureRecognizer>());
        return attack;
    });
    container.Bind<TapGestureRecognizer>().AsSingle([](Container& c) {
        auto tap = std::make_shared<TapGestureRecognizer>();
        tap->RequireGestureRecognizerToFail(c.Resolve<PanGestureRecognizer>());
        tap->AllowSimultaneousExecution(c.Resolve<AttackConfirmGestureRecognizer>());
        return tap;
    });
    container.Bind<PanGestureRecognizer>().AsSingle([](Container&) {
        auto pan = std::make_shared<PanGestureRecognizer>();
        pan->AllowSimultaneousExecutionWithAllGestures();
        return pan;
    });
    container.Bind<ScaleGestureRecognizer>().AsSingle(
        [](Container&) { return std::make_shared<ScaleGestureRecognizer>(); });
}

GlobeCastServices CastServices(Container& c) {
    return GlobeCastServices{c.Resolve<IContextualInputSettings>(), [] { return Engine::Camera::Main(); },
                             c.Resolve<Engine::UI::EventSystem>()};
}

}  // namespace

std::shared_ptr<ContextualInputSettings> InputInstaller::ReadSettings(const std::filesystem::path& file) {
    const auto values = QuorCamera::AuthoredValues::Read(file);
    const float radius = values.Number("sphereCastRadius", 0.1f, {0.0f, 10.0f});
    const auto layers = values.Object("layers");
    const int country = static_cast<int>(layers.Number("country", 8.0f, {0.0f, 31.0f}));
    const int globe = static_cast<int>(layers.Number("globe", 9.0f, {0.0f, 31.0f}));
    // Rockets in flight are found only by taps that take any object, never by aiming at the globe.
    const int rocket = static_cast<int>(layers.Number("rocket", 10.0f, {0.0f, 31.0f}));
    return std::make_shared<ContextualInputSettings>(
        (1 << country) | (1 << globe) | (1 << rocket), radius,
        std::vector<ConstraintMaskPair>{{ExpectedPositionConstraint::Country, 1 << country},
                                        {ExpectedPositionConstraint::Globe, 1 << globe}});
}

void InputInstaller::InstallBindings(Container& container) {
    container.Bind<Engine::UI::EventSystem>().AsSingle([overlay = overlay_](Container& c) {
        auto events = std::make_shared<Engine::UI::EventSystem>();
        events->SetCurrentInputModule(
            std::make_shared<CustomInputModule>(c.Resolve<Engine::Input>(), overlay));
        return events;
    });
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
}

}  // namespace Quorvel::GlobeInput
