/*
 * Collects input reports as they arrive and turns them into a per-frame snapshot in BeginFrame,
 * which the frame loop calls in the Update phase. Held keys, held buttons and the mouse position
 * change at once, while presses, releases, scroll, text and touches wait in pending fields.
 * BeginFrame moves these into the fields the getters read and empties them for the next frame.
 */
#include "engine/Input/Input.h"

#include <algorithm>

namespace Quorvel::Engine {

Input::Input(FrameLoop& frames) {
    pendingTouches_.reserve(16);
    touches_.reserve(16);
    frameCallback_ = frames.Add(FramePhase::Update, [this](float) { BeginFrame(); });
}

void Input::PressKey(KeyCode key) {
    if (key == KeyCode::None) {
        return;
    }
    // Only the change from up to down counts, so repeated reports of a held key give no second
    // "down".
    if (held_.insert(key).second) {
        pressedSinceFrame_.insert(key);
    }
}

void Input::ReleaseKey(KeyCode key) {
    // The pending press is left alone, so a key tapped and released between two frames still shows
    // as down in the next.
    held_.erase(key);
}

void Input::PressMouseButton(int button) {
    // The range check keeps the shift within the eight bits that Bit reads.
    if (button >= 0 && button < 8 && !Bit(mouseHeld_, button)) {
        mouseHeld_ |= 1u << button;
        mousePressed_ |= 1u << button;
    }
}

void Input::ReleaseMouseButton(int button) {
    if (button >= 0 && button < 8 && Bit(mouseHeld_, button)) {
        mouseHeld_ &= ~(1u << button);
        mouseReleased_ |= 1u << button;
    }
}

void Input::BeginTouch(int fingerId, const glm::vec2& position) {
    pendingTouches_.push_back({fingerId, position, TouchPhase::Began});
}

void Input::MoveTouch(int fingerId, const glm::vec2& position) {
    pendingTouches_.push_back({fingerId, position, TouchPhase::Moved});
}

void Input::EndTouch(int fingerId, const glm::vec2& position) {
    pendingTouches_.push_back({fingerId, position, TouchPhase::Ended});
}

void Input::BeginFrame() {
    // Also entered when only last frame's keys remain, since the move is what clears them.
    if (!pressedSinceFrame_.empty() || !downThisFrame_.empty()) {
        downThisFrame_ = std::move(pressedSinceFrame_);
        // A moved-from set has no guaranteed content, so it is emptied explicitly.
        pressedSinceFrame_.clear();
    }
    mouseDown_ = mousePressed_;
    mouseUp_ = mouseReleased_;
    mousePressed_ = mouseReleased_ = 0;
    mouseDelta_ = mousePosition_ - mouseAtFrameStart_;
    mouseAtFrameStart_ = mousePosition_;
    scroll_ = pendingScroll_;
    pendingScroll_ = 0.0f;
    if (!text_.empty() || !pendingText_.empty()) {
        // Swapped, so both keep their storage.
        text_.swap(pendingText_);
        pendingText_.clear();
    }

    // Touches ended last frame leave; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = glm::vec2(0.0f);
    }
    for (const auto& e : pendingTouches_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.FingerId == e.FingerId; });
        // A repeated Began for a listed finger changes nothing; a move of an unlisted finger
        // starts its touch.
        if (e.Phase == TouchPhase::Began || it == touches_.end()) {
            if (it == touches_.end()) {
                touches_.push_back(Touch{e.FingerId, e.Position, glm::vec2(0.0f), TouchPhase::Began});
            }
            continue;
        }
        // Several moves in one frame add up: x going from 10 to 14 to 20 gives 4 + 6 = 10.
        it->DeltaPosition += e.Position - it->Position;
        it->Position = e.Position;
        if (e.Phase == TouchPhase::Ended) {
            it->Phase = TouchPhase::Ended;
        } else if (it->Phase != TouchPhase::Began) {
            // A touch that began in this frame keeps Began even if it also moved.
            it->Phase = TouchPhase::Moved;
        }
    }
    pendingTouches_.clear();
}

}  // namespace Quorvel::Engine
