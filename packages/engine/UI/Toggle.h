#pragma once

#include <memory>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

class ToggleGroup;

// An on/off control: a click while interactable flips it; ValueChanged reports every change
// of IsOn with the new value. The checkmark graphic is shown exactly while it is on. In a
// toggle group, turning one on turns the others off. Screens and command toggles use it.
class Toggle final : public Selectable {
public:
    Toggle() = default;
    ~Toggle() override;
    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    // The same without ValueChanged (screens showing a model's state).
    void SetIsOnWithoutNotify(bool on);
    Quor::Reactive::Event<bool>& ValueChanged() { return valueChanged_; }

    Graphic* Checkmark() const;
    void SetCheckmark(Graphic* graphic);
    ToggleGroup* Group() const;
    // Joins the group (leaving the previous one); nullptr leaves it.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckmark() const;

    bool on_ = false;
    std::weak_ptr<Component> checkmark_;
    std::weak_ptr<Component> group_;
    Quor::Reactive::Event<bool> valueChanged_;
};

// Toggles of which at most one is on; unless switching off is allowed, the one that is on
// cannot be turned off by the pointer (only by another one turning on).
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;
    // The toggles that are on (at most one, unless they were set on without the group).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` turned on: the others go off.
    void NotifyOn(Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace Quorvel::Engine::UI
