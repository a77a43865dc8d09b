/*
 * Turns each frame's pointer, text and key state into calls on the UI's handlers. Process builds
 * the frame and raycasts once, then handles hover, press, drag, release, wheel and selection in
 * that order, each step relying on state the earlier ones set. FindHandler picks who takes a new
 * event by climbing from the object hit; OwnHandler finds the same object's handler again for the
 * events that follow. Objects are remembered through weak pointers, so a widget may disappear
 * between frames, or in the middle of a press, without being kept alive here.
 */
#include "engine/UI/EventSystem.h"

#include <array>

#include <glm/geometric.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

namespace {

// The nearest live component from `object` upwards that takes events of kind T.
template <class T>
T* FindHandler(GameObject* object, GameObject** owner = nullptr) {
    for (GameObject* o = object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // A disabled handler is passed over and the search goes on, so the event can reach a
            // parent instead.
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<T*>(component.get())) {
                if (owner) {
                    *owner = o;
                }
                return handler;
            }
        }
    }
    // The owner is left untouched when nothing is found, so callers start it at nullptr.
    return nullptr;
}

// Handlers found on one object only (the one that took the event before).
template <class T>
T* OwnHandler(const std::weak_ptr<GameObject>& weak) {
    auto object = weak.lock();
    // A destroyed object may still be held by someone else, so a successful lock is not enough.
    if (!object || object->IsDestroyed()) {
        return nullptr;
    }
    for (const auto& component : object->Components()) {
        // Unlike FindHandler, this accepts disabled components, so a widget switched off during a
        // press can still get its up, exit or deselect call.
        if (auto* handler = dynamic_cast<T*>(component.get()); handler && !component->IsDestroyed()) {
            return handler;
        }
    }
    return nullptr;
}

std::weak_ptr<GameObject> Weak(GameObject* object) {
    return object ? object->weak_from_this() : std::weak_ptr<GameObject>();
}

// The keys the widgets edit and confirm with.
constexpr std::array<KeyCode, 9> EditingKeys{KeyCode::Backspace,  KeyCode::Delete,      KeyCode::LeftArrow,
                                             KeyCode::RightArrow, KeyCode::Home,        KeyCode::End,
                                             KeyCode::Return,     KeyCode::KeypadEnter, KeyCode::Escape};

}  // namespace

EventSystem::EventSystem(FrameLoop& frames, std::shared_ptr<const Input> input) : input_(std::move(input)) {
    // The callback captures this. The member holding what Add returns is declared last and so is
    // destroyed before the members the callback uses.
    frameCallback_ = frames.Add(FramePhase::Update, [this](float) {
        if (input_) {
            Process(*input_);
        }
    });
}

EventSystem::~EventSystem() = default;

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    // Switching on needs nothing more: the next Process finds the hover afresh.
    enabled_ = enabled;
    if (enabled) {
        return;
    }
    // No input is at hand here, so the closing events carry the last known position and no
    // movement.
    const PointerEvent event{lastPosition_, pressPosition_, glm::vec2(0.0f), 0.0f, 1.0f};
    Release(event, false);
    if (auto* hovered = OwnHandler<IPointerHandler>(hovered_)) {
        hovered->OnPointerExit();
    }
    hovered_.reset();
}

void EventSystem::Release(const PointerEvent& event, bool click) {
    // A drag is closed before the press. A drag that began through Process has already cleared the
    // press, so its widget gets no second OnPointerUp here.
    if (dragging_) {
        if (auto* drag = OwnHandler<IDragHandler>(dragged_)) {
            drag->OnEndDrag(event);
        }
        dragging_ = false;
    }
    dragged_.reset();
    dragCandidate_.reset();
    auto* pressed = OwnHandler<IPointerHandler>(pressed_);
    // Cleared before the callbacks: a handler that switches the event system off from OnPointerUp
    // comes back into Release and must not find the same press again.
    pressed_.reset();
    if (pressed) {
        pressed->OnPointerUp(event);
        if (click) {
            pressed->OnPointerClick(event);
        }
    }
}

void EventSystem::Process(const Input& input) {
    PointerState pointer;
    // While a finger is down the mouse is not read at all, and Scroll stays 0.
    if (input.TouchCount() > 0) {
        const Touch& touch = input.GetTouch(0);
        pointer.Position = touch.Position;
        pointer.Down = touch.Phase == TouchPhase::Began;
        pointer.Up = touch.Phase == TouchPhase::Ended;
        pointer.Held = !pointer.Up;
    } else {
        pointer.Position = input.MousePosition();
        pointer.Down = input.GetMouseButtonDown(0);
        pointer.Held = input.GetMouseButton(0);
        pointer.Up = input.GetMouseButtonUp(0);
        pointer.Scroll = input.GetAxis(Input::MouseScrollWheel);
    }
    pointer.Text = input.InputString();
    std::array<KeyCode, EditingKeys.size()> keys{};
    // Keys are passed on in the table's order, not the order they were pressed: Backspace and
    // Return in one frame give a KeyCount of 2 with Backspace first.
    for (const KeyCode key : EditingKeys) {
        if (input.GetKeyDown(key)) {
            keys[static_cast<std::size_t>(pointer.KeyCount++)] = key;
        }
    }
    // Points into a local array, valid only for the call below, which does not keep it.
    pointer.Keys = keys.data();
    Process(pointer, Screen::Width(), Screen::Height());
}

void EventSystem::Process(const PointerState& pointer, int screenWidth, int screenHeight) {
    if (!enabled_) {
        return;
    }
    // Canvas groups and flags may have changed since the last frame: the frame refreshes the
    // controls' states on its way.
    frame_.Build(screenWidth, screenHeight, UiFrame::Pass::Input);
    float scale = 1.0f;
    Graphic* hit = frame_.Raycast(pointer.Position, &scale);
    GameObject* hitObject = hit ? &hit->GetGameObject() : nullptr;
    // Must come before lastPosition_ is updated, or Delta would be zero. PressPosition is still
    // the previous press here and is replaced if a new one starts.
    PointerEvent event{pointer.Position, pressPosition_, pointer.Position - lastPosition_, 0.0f, scale};
    lastPosition_ = pointer.Position;

    GameObject* hoverObject = nullptr;
    IPointerHandler* hover = FindHandler<IPointerHandler>(hitObject, &hoverObject);
    // Compares the objects that own the handlers, not the graphics hit, so moving from a button's
    // label to its background raises neither exit nor enter.
    if (hoverObject != hovered_.lock().get()) {
        if (auto* old = OwnHandler<IPointerHandler>(hovered_)) {
            old->OnPointerExit();
        }
        hovered_ = Weak(hoverObject);
        if (hover) {
            hover->OnPointerEnter();
        }
    }

    if (pointer.Down) {
        pressPosition_ = event.PressPosition = pointer.Position;
        // Pressing over nothing stores an empty pointer, which rules out a click later.
        pressed_ = Weak(hoverObject);
        if (hover) {
            hover->OnPointerDown(event);
        }
        // The drag handler is looked up separately from the pointer handler, so a press on a
        // button inside a scroll view goes to the button while a drag from there can go to the
        // view.
        GameObject* dragObject = nullptr;
        FindHandler<IDragHandler>(hitObject, &dragObject);
        dragCandidate_ = Weak(dragObject);
        dragging_ = false;
        GameObject* selectObject = nullptr;
        FindHandler<ISelectHandler>(hitObject, &selectObject);
        // A press with no select handler at or above the object hit passes nullptr, which clears
        // the selection.
        SetSelected(selectObject);
    }
    // Distance is measured from the press, not the last frame: moving by (6, 8) in any number of
    // frames is 10 pixels and begins the drag. The frame of the press itself cannot begin one.
    if (pointer.Held && !pointer.Down && !dragging_ && !dragCandidate_.expired() &&
        glm::distance(pointer.Position, pressPosition_) >= DragThreshold) {
        if (auto* drag = OwnHandler<IDragHandler>(dragCandidate_)) {
            dragging_ = true;
            dragged_ = dragCandidate_;
            drag->OnBeginDrag(event);
            // A dragged press no longer clicks.
            if (auto* pressed = OwnHandler<IPointerHandler>(pressed_)) {
                pressed->OnPointerUp(event);
            }
            pressed_.reset();
        }
    }
    // Also runs in the frame that began the drag, so OnDrag can directly follow OnBeginDrag. Its
    // Delta covers this frame alone, not the whole way from the press.
    if (dragging_ && pointer.Held && event.Delta != glm::vec2(0.0f)) {
        if (auto* drag = OwnHandler<IDragHandler>(dragged_)) {
            drag->OnDrag(event);
        }
    }
    // The second condition ends a press whose Up was not reported, as soon as the button is no
    // longer held.
    if (pointer.Up || (!pointer.Held && !pressed_.expired())) {
        // Pressing one button and releasing over another gives the first an OnPointerUp and no
        // click. The expired test keeps an empty press from matching an empty hover.
        const bool click = !dragging_ && !pressed_.expired() && pressed_.lock().get() == hoverObject;
        Release(event, click);
    }
    if (pointer.Scroll != 0.0f) {
        if (auto* scroll = FindHandler<IScrollHandler>(hitObject)) {
            // The turn goes into a copy, so the event given to the other handlers keeps a Scroll
            // of 0.
            PointerEvent wheel = event;
            wheel.Scroll = pointer.Scroll;
            scroll->OnScroll(wheel);
        }
    }
    // Runs after the press step, so text typed in the same frame goes to the newly selected
    // widget; text comes before keys.
    if (auto* selected = OwnHandler<ISelectHandler>(selected_)) {
        if (!pointer.Text.empty()) {
            selected->OnTextInput(pointer.Text);
        }
        for (int i = 0; i < pointer.KeyCount; ++i) {
            // A key may end the selection (or the edit) on the way.
            if (auto* still = OwnHandler<ISelectHandler>(selected_)) {
                still->OnKeyDown(pointer.Keys[i]);
            }
        }
    }
}

GameObject* EventSystem::RaycastAt(const glm::vec2& screenPoint) const {
    Graphic* hit = frame_.Raycast(screenPoint);
    return hit ? &hit->GetGameObject() : nullptr;
}

GameObject* EventSystem::Hovered() const {
    auto object = hovered_.lock();
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

GameObject* EventSystem::Selected() const {
    auto object = selected_.lock();
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    if (object == Selected()) {
        return;
    }
    if (auto* old = OwnHandler<ISelectHandler>(selected_)) {
        // Cleared first, so a widget that asks for Selected from OnDeselect no longer finds
        // itself.
        selected_.reset();
        old->OnDeselect();
    }
    selected_ = Weak(object);
    // An object without a select handler can still be selected; it just gets no calls.
    if (auto* now = OwnHandler<ISelectHandler>(selected_)) {
        now->OnSelect();
    }
}

}  // namespace Quorvel::Engine::UI
