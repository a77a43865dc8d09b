/*
 * Drives alpha, scale and active state from the effect time passed in. OnStart puts back the
 * initial look, so a pooled object can play its sub-effects again on each spawn.
 */
#include "VisualEffects/VFX/SubEffects.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "VisualEffects/ShaderIDs.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::VisualEffects {

void SubVFXAlphaChanger::Apply(float alpha) {
    if (!renderer_) {
        return;
    }
    block_.SetFloat(ShaderIDs::Alpha(), alpha);
    renderer_->SetPropertyBlock(block_);
}

void SubVFXAlphaChanger::OnStart() {
    Apply(curve_.Evaluate(0.0f));
}

void SubVFXAlphaChanger::OnUpdate(float currentTime) {
    if (currentTime < delay_) {
        return;
    }
    // With a delay of 1 and an effect time of 2, a current time of 2 reads the curve at 0.5.
    Apply(curve_.Evaluate((currentTime - delay_) / effectTime_));
}

void SubVFXScaler::OnStart() {
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(initialScale_));
}

void SubVFXScaler::OnUpdate(float currentTime) {
    if (currentTime < delay_) {
        return;
    }
    // A duration of zero or less jumps straight to the final scale once the delay is over. Scaling
    // 1 to 3 over 4 after a delay of 1 gives t 0.25 and scale 1.5 at time 2.
    const float t = effectTime_ > 0.0f ? std::clamp((currentTime - delay_) / effectTime_, 0.0f, 1.0f) : 1.0f;
    GetGameObject().GetTransform().SetLocalScale(
        glm::vec3(initialScale_ + (finalScale_ - initialScale_) * t));
}

void SubVFXToggler::OnStart() {
    GetGameObject().SetActive(!enable_);
}

void SubVFXToggler::OnUpdate(float currentTime) {
    if (currentTime >= afterSeconds_ && GetGameObject().ActiveSelf() != enable_) {
        GetGameObject().SetActive(enable_);
    }
}

}  // namespace Quorvel::VisualEffects
