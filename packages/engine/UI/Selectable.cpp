/*
 * Reduces a control's pointer, selection and interactability flags to one SelectionState and tints
 * the target graphic to match. Setters and event handlers change a flag and then call Refresh,
 * which looks up the canvas groups and the graphic itself; the UI frame passes in what it already
 * found through RefreshInFrame. Both paths meet in Evaluate, which ranks the flags, and Show,
 * which applies the result.
 */
#include "engine/UI/Selectable.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace Quorvel::Engine::UI {

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    Refresh();
}

// The target is held weakly, so one that is gone or destroyed gives way to the graphic on the same
// object, and the result may be null.
Graphic* Selectable::TargetGraphic() const {
    if (auto target = target_.lock(); target && !target->IsDestroyed()) {
        return static_cast<Graphic*>(target.get());
    }
    return HasGameObject() ? GetGameObject().GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic ? graphic->weak_from_this() : std::weak_ptr<Component>();
    Refresh();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::Combined(GetGameObject()).Interactable;
}

// The order of the tests is the ranking. A selected control held down under the pointer is
// Pressed; when the pointer slides off, hovered_ clears and it shows Selected, and sliding back
// with the button still down makes it Pressed again.
SelectionState Selectable::Evaluate(bool interactable) const {
    if (!interactable) {
        return SelectionState::Disabled;
    }
    if (pointerDown_ && hovered_) {
        return SelectionState::Pressed;
    }
    if (hovered_) {
        return SelectionState::Highlighted;
    }
    return selected_ ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::Refresh() {
    if (!HasGameObject()) {
        return;
    }
    Show(Evaluate(IsInteractable()), TargetGraphic());
}

void Selectable::RefreshInFrame(bool groupsAllow, Graphic* ownGraphic) {
    auto target = target_.lock();
    Graphic* graphic = target && !target->IsDestroyed() ? static_cast<Graphic*>(target.get()) : ownGraphic;
    Show(Evaluate(interactable_ && IsActiveAndEnabled() && groupsAllow), graphic);
}

void Selectable::Show(SelectionState state, Graphic* graphic) {
    if (graphic) {
        glm::vec4 tint = colors_.NormalColor;
        switch (state) {
            case SelectionState::Highlighted:
                tint = colors_.HighlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors_.PressedColor;
                break;
            case SelectionState::Selected:
                tint = colors_.SelectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors_.DisabledColor;
                break;
            case SelectionState::Normal:
                break;
        }
        // Applied even when the state is unchanged, because SetColors and SetTargetGraphic rely on
        // it to recolour the graphic.
        graphic->SetTint(tint * colors_.ColorMultiplier);
    }
    if (state != state_) {
        // Stored before the event, so a handler sees the new state in CurrentState and a nested
        // Refresh with the same result raises nothing.
        state_ = state;
        stateChanged_.Raise(state);
    }
}

void Selectable::OnPointerEnter() {
    hovered_ = true;
    Refresh();
}

void Selectable::OnPointerExit() {
    hovered_ = false;
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnSelect() {
    selected_ = true;
    Refresh();
}

void Selectable::OnDeselect() {
    selected_ = false;
    Refresh();
}

void Selectable::OnEnable() {
    live_.Join(this);
    Refresh();
}

void Selectable::OnDisable() {
    live_.Leave();
    // The pointer flags are dropped so that the control does not come back Highlighted or Pressed
    // when enabled again; selected_ is kept.
    hovered_ = false;
    pointerDown_ = false;
    Refresh();
}

}  // namespace Quorvel::Engine::UI
