#pragma once

#include <memory>

#include "VisualEffects/VFX/IParticleSubEffect.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::VisualEffects {

// Writes "_Alpha" (the curve at the time since its delay over its duration, the curve's ends
// holding beyond it) into a renderer's property block; the shared material is never changed.
class SubVFXAlphaChanger final : public Engine::Component, public IParticleSubEffect {
public:
    SubVFXAlphaChanger(Engine::AnimationCurve curve, float delay, float effectTime,
                       Engine::Renderer* renderer)
        : curve_(std::move(curve)), delay_(delay), effectTime_(effectTime), renderer_(renderer) {}
    void OnStart() override;
    void OnUpdate(float currentTime) override;

private:
    void Apply(float alpha);

    Engine::AnimationCurve curve_;
    float delay_;
    float effectTime_;
    Engine::Renderer* renderer_;
    Engine::MaterialPropertyBlock block_;
};

// Scales its object uniformly from an initial to a final scale over its duration after a delay.
class SubVFXScaler final : public Engine::Component, public IParticleSubEffect {
public:
    SubVFXScaler(float initialScale, float finalScale, float delay, float effectTime)
        : initialScale_(initialScale), finalScale_(finalScale), delay_(delay), effectTime_(effectTime) {}
    void OnStart() override;
    void OnUpdate(float currentTime) override;

private:
    float initialScale_;
    float finalScale_;
    float delay_;
    float effectTime_;
};

// Switches its own object to `enable` once the effect time reaches `afterSeconds` (the
// opposite at the start).
class SubVFXToggler final : public Engine::Component, public IParticleSubEffect {
public:
    SubVFXToggler(bool enable, float afterSeconds) : enable_(enable), afterSeconds_(afterSeconds) {}
    void OnStart() override;
    void OnUpdate(float currentTime) override;

private:
    bool enable_;
    float afterSeconds_;
};

}  // namespace Quorvel::VisualEffects
