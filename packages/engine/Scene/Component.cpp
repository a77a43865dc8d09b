/*
 * Carries out enabling and destruction of a component and contains exceptions from its hooks.
 * SetEnabled leaves the effect of a change to the owner's RefreshComponent, while Destroy runs
 * OnDisable, then OnDestroy, and detaches last.
 */
#include "engine/Scene/Component.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

GameObject& Component::GetGameObject() const {
    if (!owner_) {
        throw std::logic_error("The component's object no longer exists");
    }
    return *owner_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) {
        return;
    }
    enabled_ = enabled;
    if (owner_) {
        // RefreshComponent is given the owner's own shared pointer, so the matching entry is
        // looked up first.
        for (const auto& component : owner_->components_) {
            if (component.get() == this) {
                owner_->RefreshComponent(component, owner_->ActiveInHierarchy());
                return;
            }
        }
    }
}

void Component::Destroy() {
    if (destroyed_ || !owner_) {
        // Without an owner there is nothing to detach from; the flag alone turns later SetEnabled
        // calls into no-ops.
        destroyed_ = true;
        return;
    }
    GameObject* owner = owner_;
    // Keeps this component alive until its hooks have run.
    std::shared_ptr<Component> self;
    for (const auto& component : owner->components_) {
        if (component.get() == this) {
            self = component;
        }
    }
    if (live_) {
        // Cleared first, so IsActiveAndEnabled already reads false inside OnDisable.
        live_ = false;
        RunHook(&Component::OnDisable);
    }
    destroyed_ = true;
    if (awake_) {
        RunHook(&Component::OnDestroy);
    }
    // Detaching waits until after the hooks, which may still call GetGameObject and need owner_
    // for it.
    owner->Detach(*this);
    owner_ = nullptr;
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Utilities::Logging::Platform::EngineConsole::LogException(std::current_exception());
    }
}

}  // namespace Quorvel::Engine
