#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input/KeyCode.h"
#include "engine/UI/UiFrame.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {
class FrameLoop;
class GameObject;
class Input;
}  // namespace Quorvel::Engine

namespace Quorvel::Engine::UI {

// The input module the UI reads the pointer through; the game derives its own.
class BaseInputModule {
public:
    virtual ~BaseInputModule() = default;
};

// One pointer event: where the pointer is (screen pixels from the lower-left corner), how far
// it moved since the press (drags) and the wheel's turn (scrolls, notches away from the user
// positive).
struct PointerEvent {
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};  // since the previous frame
    float Scroll = 0.0f;
    // The pixels per layout unit of the canvas the event is over (a drag in layout units is
    // Delta / Scale).
    float Scale = 1.0f;
};

// What a UI component does with the pointer and keys. The event system hands each event to
// the nearest component, from the object hit upwards, that takes that kind of event: a
// click on a label inside a button reaches the button, a wheel over a button inside a scroll
// view reaches the scroll view.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Down and up on the same handler without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) {}
};
// The selected object (the last one pressed that can be selected) gets these, and the text
// typed and keys pressed while it stays selected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view) {}
    virtual void OnKeyDown(KeyCode) {}
};

// The UI's input: each frame it lays the live canvases out (a UiFrame), finds what the
// pointer is over (in sorting order, through canvas groups that block raycasts) and moves
// hover, press, click, drag, wheel, selection, typed text and keys to the widgets. Switched
// off (SetEnabled(false), as the screen framework does during a screen transition) no input
// reaches any widget: a press under way is dropped without a click, the hover ends, the
// selection stays. Made by the game's input installer; the screen framework switches it.
// Main thread only.
class EventSystem {
public:
    EventSystem() = default;
    // Also processes `input` every frame of `frames`, in the update phase (make it after the
    // input, whose frame callback must run first).
    EventSystem(FrameLoop& frames, std::shared_ptr<const Input> input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    BaseInputModule* CurrentInputModule() const { return module_.get(); }
    void SetCurrentInputModule(std::shared_ptr<BaseInputModule> module) { module_ = std::move(module); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // One frame of input: the mouse (touch 0 when a finger is down), its left button and
    // wheel, the typed text and the keys that went down, on a screen of Screen's size.
    void Process(const Input& input);
    // The same from plain values (tests, benchmarks).
    struct PointerState {
        glm::vec2 Position{0.0f};
        bool Down = false;  // went down this frame
        bool Held = false;
        bool Up = false;  // went up this frame
        float Scroll = 0.0f;
        std::string_view Text;
        const KeyCode* Keys = nullptr;  // keys that went down this frame
        int KeyCount = 0;
    };
    void Process(const PointerState& pointer, int screenWidth, int screenHeight);

    // The object under a screen point (the topmost raycast target), as of the last Process.
    GameObject* RaycastAt(const glm::vec2& screenPoint) const;
    GameObject* Hovered() const;
    GameObject* Selected() const;
    // Moves the selection (OnDeselect, then OnSelect); nullptr clears it.
    void SetSelected(GameObject* object);
    const UiFrame& Frame() const { return frame_; }

    // Pixels the pointer moves with the button down before a drag begins (and the press no
    // longer clicks).
    static constexpr float DragThreshold = 10.0f;

private:
    void Release(const PointerEvent& event, bool click);

    std::shared_ptr<BaseInputModule> module_;
    bool enabled_ = true;
    UiFrame frame_;
    std::weak_ptr<GameObject> hovered_;
    std::weak_ptr<GameObject> pressed_;  // the pointer handler's object that took the press
    std::weak_ptr<GameObject> dragged_;  // the drag handler's object, once dragging
    std::weak_ptr<GameObject> dragCandidate_;
    std::weak_ptr<GameObject> selected_;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 lastPosition_{0.0f};
    bool dragging_ = false;
    std::shared_ptr<const Input> input_;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine::UI
