#pragma once

#include <memory>

#include "engine/Render/LiveList.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ColorBlock.h"
#include "engine/UI/EventSystem.h"
#include "reactive/Event.h"

namespace Quorvel::Engine::UI {

class Graphic;

// The states of a control, in the order and with the values the screens use.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// A control the pointer works (the base of buttons, toggles and input fields). Its state:
// Disabled while it is not interactable (its own flag, or a canvas group above says no);
// else Pressed while the pointer that pressed it is down over it; Highlighted while the
// pointer is over it; Selected while it is the event system's selection; Normal otherwise.
// Each state tints the target graphic (the graphic on the same object unless another is
// set) with its colour of the colour block × the multiplier, at once; StateChanged reports
// every change. Screens set the colours (from the palette) and interactability; the event
// system moves the pointer states. Main thread only.
class Selectable : public Component, public IPointerHandler, public ISelectHandler {
public:
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag, enabled and live, and every canvas group above it allows interaction.
    bool IsInteractable() const;
    SelectionState CurrentState() const { return state_; }
    // Looks at the flags again (canvas groups may have changed) and tints.
    void Refresh();
    // The same from what the UI frame found on its way to the control: whether the canvas
    // groups above allow interaction, and the graphic on the control's own object.
    void RefreshInFrame(bool groupsAllow, Graphic* ownGraphic);
    Quor::Reactive::Event<SelectionState>& StateChanged() { return stateChanged_; }

    static const std::vector<Selectable*>& AllSelectables() { return LiveList<Selectable>::Items(); }

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsSelectedNow() const { return selected_; }

private:
    SelectionState Evaluate(bool interactable) const;
    void Show(SelectionState state, Graphic* graphic);

    ColorBlock colors_;
    std::weak_ptr<Component> target_;
    bool interactable_ = true;
    bool hovered_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState state_ = SelectionState::Normal;
    Quor::Reactive::Event<SelectionState> stateChanged_;
    LiveList<Selectable>::Membership live_;
};

}  // namespace Quorvel::Engine::UI
