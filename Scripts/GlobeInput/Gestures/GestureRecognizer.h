#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "reactive/Event.h"

namespace Quorvel::GlobeInput::Gestures {

class GestureDispatcher;

enum class GestureState { Possible, Began, Executing, Ended, Failed };

// One finger (or the left mouse button) as the dispatcher reports it. Positions are pixels
// from the screen's lower-left corner.
struct TouchEvent {
    int Id = 0;
    glm::vec2 Position{0.0f};
};

struct GestureTouch {
    int Id = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PreviousPosition{0.0f};
    glm::vec2 StartPosition{0.0f};
};

// The base of every recognizer: it tracks the touches that began while it was registered
// with a dispatcher, keeps their focus (their mean position) and announces every state it is
// set to through StateUpdated, a repeated state included.
//
// Relations with the other recognizers of its dispatcher:
// - "requires X to fail": while X still tracks touches without having decided, an end of
//   this gesture waits; it is announced once X fails, and this gesture fails as soon as X
//   begins.
// - "may run simultaneously": without it, a gesture that begins (or ends at once, as a tap)
//   fails every other gesture in progress.
// An ended or failed gesture forgets its touches and is possible again; a touch it forgot
// is ignored until it lifts.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureState State() const { return state_; }
    Quor::Reactive::Event<GestureRecognizer&> StateUpdated;

    const std::vector<GestureTouch>& CurrentTrackedTouches() const { return tracked_; }
    // The mean position of the tracked touches, as of the last CalculateFocus.
    glm::vec2 Focus() const { return focus_; }
    // How far the focus moved between the last two CalculateFocus calls.
    glm::vec2 FocusDelta() const { return focusDelta_; }
    // The focus when the gesture last reset it; the current focus when it never did.
    glm::vec2 StartFocus() const { return hasStartFocus_ ? startFocus_ : focus_; }
    // Seconds of the dispatcher's clock of the touches being handled.
    double Now() const { return now_; }

    void RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);
    // Both ways: neither fails the other by beginning.
    void AllowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other);
    void AllowSimultaneousExecutionWithAllGestures() { simultaneousWithAll_ = true; }
    bool CanRunWith(const GestureRecognizer& other) const;
    bool Requires(const GestureRecognizer& other) const;

    // The dispatcher's entry: one frame's touches that began, moved and ended.
    void HandleTouches(double now, std::span<const TouchEvent> began, std::span<const TouchEvent> moved,
                       std::span<const TouchEvent> ended);
    // Reports every tracked touch as ended where it stands.
    void EndTrackedTouches(double now);
    // Forgets the tracked touches and returns to possible without announcing anything.
    void CancelTouches();

    // True while it tracks touches and has neither begun nor failed: a gesture that
    // requires this one to fail must wait.
    bool IsUndecided() const { return state_ == GestureState::Possible && !tracked_.empty(); }
    bool IsInProgress() const {
        return state_ == GestureState::Began || state_ == GestureState::Executing || pendingEnd_;
    }

protected:
    GestureRecognizer() = default;

    virtual void TouchesBegan(std::span<const GestureTouch> touches) = 0;
    virtual void TouchesMoved() = 0;
    virtual void TouchesEnded() = 0;
    // After each state change, before it is announced.
    virtual void StateChanged() {}

    // Sets and announces the state; false when an end waits for a required gesture.
    bool SetState(GestureState state);
    void CalculateFocus();
    // The current focus becomes the start focus.
    void ResetFocus();
    float DistanceFromStartFocus() const;

private:
    friend class GestureDispatcher;
    bool BlockedByRequired() const;
    // `began`: the other gesture has just begun, or ended without having begun.
    void OnOtherStateChanged(GestureRecognizer& other, GestureState state, bool began);
    void EndTouches(std::span<const TouchEvent> ended);

    GestureState state_ = GestureState::Possible;
    std::vector<GestureTouch> tracked_;
    std::vector<std::weak_ptr<GestureRecognizer>> requireToFail_;
    std::vector<std::weak_ptr<GestureRecognizer>> simultaneous_;
    bool simultaneousWithAll_ = false;
    bool pendingEnd_ = false;
    bool announcing_ = false;
    bool endAfterAnnouncing_ = false;
    glm::vec2 focus_{0.0f};
    glm::vec2 focusDelta_{0.0f};
    glm::vec2 startFocus_{0.0f};
    bool hasStartFocus_ = false;
    double now_ = 0.0;
    // Set while registered; the dispatcher clears it before it goes.
    GestureDispatcher* dispatcher_ = nullptr;
};

}  // namespace Quorvel::GlobeInput::Gestures
