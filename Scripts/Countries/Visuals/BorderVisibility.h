/*
 * Keeps a ribbon renderer enabled in step with one boolean animator parameter. Waking copies the
 * present value and subscribes to later changes, and destruction ends the subscription.
 */
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"
#include "reactive/Subscription.h"

namespace Quorvel::Globe {

// The border's animation: its ribbon shows while the animator's "IsVisible" is true.
class BorderVisibility final : public Engine::Component {
public:
    BorderVisibility(Engine::Animator& animator, Engine::Renderer& ribbon, int visibleParameter)
        : animator_(&animator), ribbon_(&ribbon), parameter_(visibleParameter) {}

protected:
    void Awake() override {
        // Sets the ribbon at once, so it is right even before a change is reported.
        ribbon_->SetEnabled(animator_->GetBool(parameter_));
        changed_ = animator_->ParameterChanged.Subscribe([this](int id) {
            if (id == parameter_) {
                ribbon_->SetEnabled(animator_->GetBool(parameter_));
            }
        });
    }
    // The callback captures this, so it must not outlive the component.
    void OnDestroy() override { changed_.Dispose(); }

private:
    Engine::Animator* animator_;
    Engine::Renderer* ribbon_;
    int parameter_;
    Quor::Reactive::Subscription changed_;
};

}  // namespace Quorvel::Globe
