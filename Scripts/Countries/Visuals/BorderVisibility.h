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
        : _animator(&animator), _ribbon(&ribbon), _parameter(visibleParameter) {}

protected:
    void Awake() override {
        _ribbon->SetEnabled(_animator->GetBool(_parameter));
        _changed = _animator->ParameterChanged.Subscribe([this](int id) {
            if (id == _parameter) {
                _ribbon->SetEnabled(_animator->GetBool(_parameter));
            }
        });
    }
    void OnDestroy() override { _changed.Dispose(); }

private:
    Engine::Animator* _animator;
    Engine::Renderer* _ribbon;
    int _parameter;
    Quor::Reactive::Subscription _changed;
};

}  // namespace Quorvel::Globe
