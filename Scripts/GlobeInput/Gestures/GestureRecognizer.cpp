/*
 * Turns batches of touches into gesture states and settles which gestures may run side by side.
 * HandleTouches updates the tracked touches and calls the subclass hooks in the order began,
 * moved, ended; a hook calls SetState, which raises StateUpdated and then hands Began, Ended and
 * Failed to the dispatcher. OnOtherStateChanged is the answering side, where another gesture's
 * state fails this one or releases its waiting end. A hook may clear the tracked touches, so the
 * steps after it look touches up again by Id.
 */
#include "GlobeInput/Gestures/GestureRecognizer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "GlobeInput/Gestures/GestureDispatcher.h"

namespace Quorvel::GlobeInput::Gestures {

namespace {

bool Lists(const std::vector<std::weak_ptr<GestureRecognizer>>& list, const GestureRecognizer& other) {
    return std::any_of(list.begin(), list.end(), [&](const auto& weak) {
        auto locked = weak.lock();
        return locked.get() == &other;
    });
}

}  // namespace

GestureRecognizer::~GestureRecognizer() {
    if (dispatcher_) {
        dispatcher_->RemoveGesture(*this);
    }
}

void GestureRecognizer::RequireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
    // Requiring itself would leave a tap-like gesture undecided at its own end, so that end would
    // wait forever.
    if (other && other.get() != this && !Requires(*other)) {
        requireToFail_.push_back(other);
    }
}

void GestureRecognizer::AllowSimultaneousExecution(const std::shared_ptr<GestureRecognizer>& other) {
    if (!other || other.get() == this) {
        return;
    }
    if (!Lists(simultaneous_, *other)) {
        simultaneous_.push_back(other);
    }
    if (!Lists(other->simultaneous_, *this)) {
        // Needs a shared_ptr owner already: called from a constructor, weak_from_this would store
        // an empty pointer.
        other->simultaneous_.push_back(weak_from_this());
    }
}

bool GestureRecognizer::CanRunWith(const GestureRecognizer& other) const {
    return simultaneousWithAll_ || other.simultaneousWithAll_ || Lists(simultaneous_, other) ||
           Lists(other.simultaneous_, *this);
}

bool GestureRecognizer::Requires(const GestureRecognizer& other) const {
    return Lists(requireToFail_, other);
}

void GestureRecognizer::HandleTouches(double now, std::span<const TouchEvent> began,
                                      std::span<const TouchEvent> moved, std::span<const TouchEvent> ended) {
    now_ = now;
    auto find = [this](int id) {
        return std::find_if(tracked_.begin(), tracked_.end(),
                            [id](const GestureTouch& t) { return t.Id == id; });
    };
    std::vector<GestureTouch> fresh;
    for (const auto& e : began) {
        if (find(e.Id) == tracked_.end()) {
            const GestureTouch touch{e.Id, e.Position, e.Position, e.Position};
            tracked_.push_back(touch);
            fresh.push_back(touch);
        }
    }
    // The new touches are already in tracked_, so a hook counting fingers sees 2 when a second one
    // lands.
    if (!fresh.empty()) {
        TouchesBegan(fresh);
    }
    bool anyMoved = false;
    // Touches forgotten by a failure in TouchesBegan are not found here, so their moves in the
    // same batch are skipped.
    for (const auto& e : moved) {
        if (auto it = find(e.Id); it != tracked_.end()) {
            it->PreviousPosition = it->Position;
            it->Position = e.Position;
            anyMoved = true;
        }
    }
    if (anyMoved) {
        TouchesMoved();
    }
    EndTouches(ended);
}

void GestureRecognizer::EndTouches(std::span<const TouchEvent> ended) {
    std::vector<int> ids;
    for (const auto& e : ended) {
        auto it = std::find_if(tracked_.begin(), tracked_.end(),
                               [&](const GestureTouch& t) { return t.Id == e.Id; });
        if (it != tracked_.end()) {
            it->PreviousPosition = it->Position;
            it->Position = e.Position;
            ids.push_back(e.Id);
        }
    }
    if (ids.empty()) {
        return;
    }
    // Lifted touches leave the list only after the hook: when one of two fingers lifts the hook
    // still counts 2, and for the last finger 1.
    TouchesEnded();
    std::erase_if(tracked_, [&](const GestureTouch& t) {
        return std::find(ids.begin(), ids.end(), t.Id) != ids.end();
    });
}

void GestureRecognizer::EndTrackedTouches(double now) {
    // A StateUpdated listener may call this; ending at once would nest a second SetState inside
    // the running one.
    if (announcing_) {
        endAfterAnnouncing_ = true;  // taken up once the announcement is over
        return;
    }
    if (tracked_.empty()) {
        return;
    }
    now_ = now;
    std::vector<TouchEvent> ended;
    for (const auto& t : tracked_) {
        ended.push_back({t.Id, t.Position});
    }
    EndTouches(ended);
}

void GestureRecognizer::CancelTouches() {
    tracked_.clear();
    state_ = GestureState::Possible;
    pendingEnd_ = false;
    endAfterAnnouncing_ = false;
}

bool GestureRecognizer::BlockedByRequired() const {
    return std::any_of(requireToFail_.begin(), requireToFail_.end(), [this](const auto& weak) {
        auto other = weak.lock();
        // Only a living gesture on the same dispatcher can hold up an end; a removed one might
        // never decide.
        return other && other->dispatcher_ && other->dispatcher_ == dispatcher_ && other->IsUndecided();
    });
}

bool GestureRecognizer::SetState(GestureState state) {
    if (state == GestureState::Ended && BlockedByRequired()) {
        pendingEnd_ = true;
        return false;
    }
    // Compared before state_ is overwritten: a tap going from Possible to Ended counts as begun, a
    // pan going from Executing to Ended does not.
    const bool began =
        state == GestureState::Began || (state == GestureState::Ended && state_ == GestureState::Possible);
    state_ = state;
    pendingEnd_ = false;
    StateChanged();
    {
        struct Announcing {
            bool& flag;
            explicit Announcing(bool& f) : flag(f) { flag = true; }
            ~Announcing() { flag = false; }
        } announcing(announcing_);
        StateUpdated.Raise(*this);
    }
    if (dispatcher_ && state != GestureState::Executing && state != GestureState::Possible) {
        dispatcher_->Announce(*this, state, began);
    }
    // Reset only after both announcements, so listeners still read Ended or Failed from State();
    // once SetState returns it is Possible.
    if (state == GestureState::Ended || state == GestureState::Failed) {
        CancelTouches();
    } else if (endAfterAnnouncing_) {
        endAfterAnnouncing_ = false;
        EndTrackedTouches(now_);
    }
    return true;
}

void GestureRecognizer::OnOtherStateChanged(GestureRecognizer& other, GestureState state, bool began) {
    const bool busy = IsInProgress() || !tracked_.empty();
    if (Requires(other) && (state == GestureState::Began || state == GestureState::Ended)) {
        if (busy) {
            SetState(GestureState::Failed);
        }
        return;
    }
    if (state == GestureState::Failed && pendingEnd_ && Requires(other)) {
        // With two required gestures, the first failure changes nothing while the other is
        // undecided.
        if (!BlockedByRequired()) {
            SetState(GestureState::Ended);
        }
        return;
    }
    if (began && IsInProgress() && !CanRunWith(other)) {
        SetState(GestureState::Failed);
    }
}

void GestureRecognizer::CalculateFocus() {
    if (tracked_.empty()) {
        focusDelta_ = glm::vec2(0.0f);
        return;
    }
    glm::vec2 sum(0.0f);
    for (const auto& t : tracked_) {
        sum += t.Position;
    }
    // A second finger at x = 10 joining one at x = 0 shifts the focus from 0 to 5 though no finger
    // moved.
    const glm::vec2 focus = sum / static_cast<float>(tracked_.size());
    focusDelta_ = focus - focus_;
    focus_ = focus;
}

void GestureRecognizer::ResetFocus() {
    startFocus_ = focus_;
    hasStartFocus_ = true;
}

float GestureRecognizer::DistanceFromStartFocus() const {
    return glm::length(focus_ - StartFocus());
}

}  // namespace Quorvel::GlobeInput::Gestures
