#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Input/KeyCode.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};       // pixels from the screen's lower-left corner
    glm::vec2 DeltaPosition{0.0f};  // since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

// Keyboard, mouse and touch state per frame. The platform back end (or a test) reports
// what happens between frames; the next frame sees it: a key or button pressed since the
// previous frame is "down" for the whole next frame, the wheel turned since then is that
// frame's scroll. Positions are pixels from the screen's lower-left corner. Make it
// before the services that read it, so its frame callback runs first. Main thread only.
class Input {
public:
    static constexpr std::string_view MouseScrollWheel = "Mouse ScrollWheel";

    explicit Input(FrameLoop& frames);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Went down in the current frame.
    bool GetKeyDown(KeyCode key) const { return downThisFrame_.contains(key); }
    // Is held.
    bool GetKey(KeyCode key) const { return held_.contains(key); }

    // Any key or mouse button is held.
    bool AnyKey() const { return !held_.empty() || mouseHeld_ != 0; }

    // Mouse buttons: 0 left, 1 right, 2 middle.
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(const glm::vec2& position) { mousePosition_ = position; }
    // Wheel notches (positive away from the user), added up until the next frame.
    void Scroll(float notches) { pendingScroll_ += notches; }
    bool GetMouseButton(int button) const { return Bit(mouseHeld_, button); }
    bool GetMouseButtonDown(int button) const { return Bit(mouseDown_, button); }
    bool GetMouseButtonUp(int button) const { return Bit(mouseUp_, button); }
    const glm::vec2& MousePosition() const { return mousePosition_; }
    // How far the mouse moved between the previous frame's start and this one's.
    const glm::vec2& MousePositionDelta() const { return mouseDelta_; }
    bool MousePresent() const { return true; }
    // "Mouse ScrollWheel": the wheel turned for this frame (0 for any other axis).
    float GetAxis(std::string_view axis) const { return axis == MouseScrollWheel ? scroll_ : 0.0f; }

    // Text typed (UTF-8, as the keyboard layout makes it), added up until the next frame.
    void TypeText(std::string_view text) { pendingText_.append(text); }
    // The text typed for this frame.
    const std::string& InputString() const { return text_; }

    // Touches by finger id; a touch ended in a frame is listed in that frame with phase Ended.
    void BeginTouch(int fingerId, const glm::vec2& position);
    void MoveTouch(int fingerId, const glm::vec2& position);
    void EndTouch(int fingerId, const glm::vec2& position);
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

private:
    struct TouchEvent {
        int FingerId;
        glm::vec2 Position;
        TouchPhase Phase;
    };
    static bool Bit(unsigned bits, int button) {
        return button >= 0 && button < 8 && (bits & (1u << button)) != 0u;
    }
    void BeginFrame();

    std::set<KeyCode> held_;
    std::set<KeyCode> pressedSinceFrame_;
    std::set<KeyCode> downThisFrame_;
    unsigned mouseHeld_ = 0, mousePressed_ = 0, mouseReleased_ = 0, mouseDown_ = 0, mouseUp_ = 0;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 mouseAtFrameStart_{0.0f};
    glm::vec2 mouseDelta_{0.0f};
    float pendingScroll_ = 0.0f;
    float scroll_ = 0.0f;
    std::string pendingText_;
    std::string text_;
    std::vector<TouchEvent> pendingTouches_;
    std::vector<Touch> touches_;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine
