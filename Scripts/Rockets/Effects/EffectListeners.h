#pragma once

#include <memory>
#include <string>

#include "Rockets/Effects/EffectsListener.h"
#include "VisualEffects/VFX/IVFXFactory.h"
#include "engine/Pooling/IPoolable.h"

namespace Quorvel::Rockets::Effects {

// Spawns a pooled visual effect: following a transform, or at the point (snapped onto the globe's
// surface, facing outward, when asked) with the trigger's heading and a scale.
class SpawnVFX final : public EffectsListener {
public:
    static constexpr float GLOBE_OFFSET = 1.01f;

    struct Authored {
        std::string VfxId;
        Engine::GameObject* FollowTarget = nullptr;
        bool SnapToGlobe = false;
        float ScaleModifier = 1.0f;
        Engine::GameObject* OverridePosition = nullptr;
    };

    SpawnVFX(EffectCondition condition, Authored authored)
        : EffectsListener(condition), a_(std::move(authored)) {}
    void Init(float globeRadius, std::shared_ptr<VisualEffects::IVFXFactory> factory) {
        globeRadius_ = globeRadius;
        factory_ = std::move(factory);
    }
    void Trigger(const glm::vec3& position, const glm::quat& orientation) override;

private:
    Authored a_;
    float globeRadius_ = 0.0f;
    std::shared_ptr<VisualEffects::IVFXFactory> factory_;
};

// Shows or hides its own object; every spawn from the pool sets it to the opposite first.
class ToggleObjectEffect final : public EffectsListener, public Engine::Pooling::IPoolable {
public:
    ToggleObjectEffect(EffectCondition condition, bool enable)
        : EffectsListener(condition), enable_(enable) {}
    void Trigger(const glm::vec3&, const glm::quat&) override;
    void OnSpawned() override;
    void OnDespawned() override {}

private:
    bool enable_;
};

}  // namespace Quorvel::Rockets::Effects
