#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "GlobeInput/GestureGlobeInput.h"
#include "GlobeInput/Gestures/PanGestureRecognizer.h"
#include "GlobeInput/Gestures/ScaleGestureRecognizer.h"
#include "GlobeInput/IObservableInput.h"
#include "engine/Input/Input.h"
#include "reactive/Observable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GlobeInput {

// The drag movement of every executing pan update, in pixels. Suspended after
// construction; the camera resumes it once its start position is set.
class GestureRotationInput final : public GestureGlobeInput<Gestures::PanGestureRecognizer>,
                                   public IObservableInput<glm::vec2> {
public:
    GestureRotationInput(std::shared_ptr<Gestures::GestureDispatcher> dispatcher,
                         std::shared_ptr<Gestures::PanGestureRecognizer> recognizer)
        : GestureGlobeInput(std::move(dispatcher), std::move(recognizer)) {}
    Quor::Reactive::IObservable<glm::vec2>& Observable() override { return stream_; }
    void Suspend() override { GestureGlobeInput::Suspend(); }
    void Resume() override { GestureGlobeInput::Resume(); }

protected:
    void OnGestureStateUpdated(Gestures::PanGestureRecognizer& recognizer) override;

private:
    Quor::Reactive::Subject<glm::vec2> stream_;
};

// The change of the distance between the first two touches per executing pinch update, in
// pixels (positive: spreading). Resumed at construction.
class GestureZoomInput final : public GestureGlobeInput<Gestures::ScaleGestureRecognizer>,
                               public IObservableInput<float> {
public:
    GestureZoomInput(std::shared_ptr<Gestures::GestureDispatcher> dispatcher,
                     std::shared_ptr<Gestures::ScaleGestureRecognizer> recognizer)
        : GestureGlobeInput(std::move(dispatcher), std::move(recognizer)) {
        Resume();
    }
    Quor::Reactive::IObservable<float>& Observable() override { return stream_; }
    void Suspend() override { GestureGlobeInput::Suspend(); }
    void Resume() override { GestureGlobeInput::Resume(); }

protected:
    void OnGestureStateUpdated(Gestures::ScaleGestureRecognizer& recognizer) override;

private:
    Quor::Reactive::Subject<float> stream_;
    float touchesDistance_ = 0.0f;
};

// The mouse wheel: each real-time frame publishes the "Mouse ScrollWheel" axis when it is
// more than SCROLL_THRESHOLD away from 0.
class StandaloneZoomInput final : public IObservableInput<float>, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float SCROLL_THRESHOLD = 0.01f;
    static constexpr const char* MOUSE_SCROLL_WHEEL = "Mouse ScrollWheel";

    StandaloneZoomInput(std::shared_ptr<const Engine::Input> input,
                        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~StandaloneZoomInput() override { loop_->Detach(*this); }
    Quor::Reactive::IObservable<float>& Observable() override { return stream_; }
    void Suspend() override { loop_->Unsubscribe(*this); }
    void Resume() override { loop_->Subscribe(*this); }
    void OnUpdate(float deltaTime) override;

private:
    std::shared_ptr<const Engine::Input> input_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    Quor::Reactive::Subject<float> stream_;
};

// One zoom stream of the pinch and the wheel, for a desktop with a touch screen.
class MergedZoomInput final : public IObservableInput<float> {
public:
    MergedZoomInput(std::shared_ptr<IObservableInput<float>> pinch,
                    std::shared_ptr<IObservableInput<float>> wheel);
    Quor::Reactive::IObservable<float>& Observable() override { return stream_; }
    void Suspend() override {
        pinch_->Suspend();
        wheel_->Suspend();
    }
    void Resume() override {
        pinch_->Resume();
        wheel_->Resume();
    }

private:
    std::shared_ptr<IObservableInput<float>> pinch_;
    std::shared_ptr<IObservableInput<float>> wheel_;
    Quor::Reactive::Subject<float> stream_;
    Quor::Reactive::Subscription fromPinch_;
    Quor::Reactive::Subscription fromWheel_;
};

}  // namespace Quorvel::GlobeInput
