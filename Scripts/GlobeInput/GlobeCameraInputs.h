#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "GlobeInput/IObservableInput.h"
#include "GlobeInput/PointerGestures.h"
#include "engine/Input/Input.h"
#include "reactive/Observable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GlobeInput {

// The drag movement of every pan update, in pixels. Suspended after construction; the
// camera resumes it once its start position is set.
class GestureRotationInput final : public IObservableInput<glm::vec2> {
public:
    explicit GestureRotationInput(std::shared_ptr<PointerGestures> gestures) : _gestures(std::move(gestures)) {}
    Quor::Reactive::IObservable<glm::vec2>& Observable() override { return _stream; }
    void Suspend() override { _subscription.Dispose(); }
    void Resume() override;

private:
    std::shared_ptr<PointerGestures> _gestures;
    Quor::Reactive::Subject<glm::vec2> _stream;
    Quor::Reactive::Subscription _subscription;
};

// The change of the distance between two touches per pinch update (positive: spreading).
class GestureZoomInput final : public IObservableInput<float> {
public:
    explicit GestureZoomInput(std::shared_ptr<PointerGestures> gestures) : _gestures(std::move(gestures)) { Resume(); }
    Quor::Reactive::IObservable<float>& Observable() override { return _stream; }
    void Suspend() override { _subscription.Dispose(); }
    void Resume() override;

private:
    std::shared_ptr<PointerGestures> _gestures;
    Quor::Reactive::Subject<float> _stream;
    Quor::Reactive::Subscription _subscription;
    float _touchesDistance = 0.0f;
};

// The mouse wheel: each real-time frame publishes the "Mouse ScrollWheel" axis when it is
// more than SCROLL_THRESHOLD away from 0.
class StandaloneZoomInput final : public IObservableInput<float>, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float SCROLL_THRESHOLD = 0.01f;
    static constexpr const char* MOUSE_SCROLL_WHEEL = "Mouse ScrollWheel";

    StandaloneZoomInput(std::shared_ptr<const Engine::Input> input, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~StandaloneZoomInput() override { _loop->Detach(*this); }
    Quor::Reactive::IObservable<float>& Observable() override { return _stream; }
    void Suspend() override { _loop->Unsubscribe(*this); }
    void Resume() override { _loop->Subscribe(*this); }
    void OnUpdate(float deltaTime) override;

private:
    std::shared_ptr<const Engine::Input> _input;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> _loop;
    Quor::Reactive::Subject<float> _stream;
};

// One zoom stream of the pinch and the wheel, for a desktop with a touch screen.
class MergedZoomInput final : public IObservableInput<float> {
public:
    MergedZoomInput(std::shared_ptr<IObservableInput<float>> pinch, std::shared_ptr<IObservableInput<float>> wheel);
    Quor::Reactive::IObservable<float>& Observable() override { return _stream; }
    void Suspend() override {
        _pinch->Suspend();
        _wheel->Suspend();
    }
    void Resume() override {
        _pinch->Resume();
        _wheel->Resume();
    }

private:
    std::shared_ptr<IObservableInput<float>> _pinch;
    std::shared_ptr<IObservableInput<float>> _wheel;
    Quor::Reactive::Subject<float> _stream;
    Quor::Reactive::Subscription _fromPinch;
    Quor::Reactive::Subscription _fromWheel;
};

}  // namespace Quorvel::GlobeInput
