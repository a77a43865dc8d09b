#pragma once

#include <memory>

#include "GlobeInput/Gestures/GestureDispatcher.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::GlobeInput {

// An input over one recognizer of the dispatcher. Suspended from construction until the
// first Resume. Resuming forgets what the recognizer tracked, listens to its states and
// registers it; suspending stops listening and lets its touches go (it stays registered).
template <class TRecognizer>
class GestureGlobeInput : public Quor::Reactive::IDisposable {
public:
    GestureGlobeInput(std::shared_ptr<Gestures::GestureDispatcher> dispatcher,
                      std::shared_ptr<TRecognizer> recognizer)
        : dispatcher_(std::move(dispatcher)), recognizer_(std::move(recognizer)) {}
    ~GestureGlobeInput() override = default;
    GestureGlobeInput(const GestureGlobeInput&) = delete;
    GestureGlobeInput& operator=(const GestureGlobeInput&) = delete;

    void Dispose() override {
        stateUpdates_.Dispose();
        if (!isSuspended_) {
            dispatcher_->RemoveGesture(*recognizer_);
            isSuspended_ = true;
        }
    }

    virtual void Suspend() {
        if (isSuspended_) {
            return;
        }
        stateUpdates_.Dispose();
        recognizer_->EndTrackedTouches(dispatcher_->Time());
        isSuspended_ = true;
    }

    virtual void Resume() {
        if (!isSuspended_) {
            return;
        }
        recognizer_->CancelTouches();
        stateUpdates_ = recognizer_->StateUpdated.Subscribe(
            [this](Gestures::GestureRecognizer&) { OnGestureStateUpdated(*recognizer_); });
        dispatcher_->AddGesture(recognizer_);
        isSuspended_ = false;
    }

    bool IsSuspended() const { return isSuspended_; }
    TRecognizer& Recognizer() const { return *recognizer_; }

protected:
    virtual void OnGestureStateUpdated(TRecognizer& recognizer) = 0;

    std::shared_ptr<Gestures::GestureDispatcher> dispatcher_;
    std::shared_ptr<TRecognizer> recognizer_;

private:
    Quor::Reactive::Subscription stateUpdates_;
    bool isSuspended_ = true;
};

}  // namespace Quorvel::GlobeInput
