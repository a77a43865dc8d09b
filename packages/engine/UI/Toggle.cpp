/*
 * Keeps an on/off value, its checkmark and its toggle group in step. Clicks and both setters end
 * in Set, which shows the mark, lets the group turn the others off and then raises the event. A
 * toggle holds its group weakly while the group holds plain pointers to its toggles, so a toggle
 * has to unregister before its memory goes.
 */
#include "engine/UI/Toggle.h"

#include <algorithm>

#include "engine/UI/Graphic.h"

namespace Quorvel::Engine::UI {

Toggle::~Toggle() {
    // Locks group_ directly instead of calling Group(), so the pointer is also removed from a
    // group that is marked destroyed but still in memory.
    if (auto group = group_.lock()) {
        static_cast<ToggleGroup*>(group.get())->Unregister(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged value ends here, without an event or a call to the group.
    if (on == on_) {
        return;
    }
    on_ = on;
    ShowCheckmark();
    // The others go off before this toggle's own event: with A on, B.SetIsOn(true) raises A's
    // false first and B's true after it.
    if (on) {
        if (ToggleGroup* group = Group()) {
            group->NotifyOn(*this);
        }
    }
    if (notify) {
        valueChanged_.Raise(on);
    }
}

Graphic* Toggle::Checkmark() const {
    auto mark = checkmark_.lock();
    return mark && !mark->IsDestroyed() ? static_cast<Graphic*>(mark.get()) : nullptr;
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic ? graphic->weak_from_this() : std::weak_ptr<Component>();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* mark = Checkmark()) {
        mark->SetEnabled(on_);
    }
}

ToggleGroup* Toggle::Group() const {
    auto group = group_.lock();
    return group && !group->IsDestroyed() ? static_cast<ToggleGroup*>(group.get()) : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group()) {
        old->Unregister(*this);
    }
    group_ = group ? group->weak_from_this() : std::weak_ptr<Component>();
    if (group) {
        group->Register(*this);
        // A toggle that is already on when it joins turns off the one that was on before it.
        if (on_) {
            group->NotifyOn(*this);
        }
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    // The one toggle on in a group that does not allow switching off stays on.
    const ToggleGroup* group = Group();
    if (on_ && group && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!on_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = Group()) {
        group->Unregister(*this);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Erasing an absent toggle does nothing, so OnDestroy and the destructor may both call this.
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // A copy: the others' handlers may change the group.
    const auto toggles = toggles_;
    for (Toggle* other : toggles) {
        if (other != &toggle && other->IsOn()) {
            // This does not come back into NotifyOn, since Set calls that just for a toggle
            // turning on.
            other->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

// AllowSwitchOff is not consulted here; it limits clicks, not calls from code.
void ToggleGroup::SetAllTogglesOff() {
    const auto toggles = toggles_;
    for (Toggle* t : toggles) {
        t->SetIsOn(false);
    }
}

}  // namespace Quorvel::Engine::UI
