#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "VisualEffects/VFX/IParticleSubEffect.h"
#include "VisualEffects/VFX/PoolableEffect.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Render/ParticleSystem.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::VisualEffects {

// One pooled visual effect (an explosion, a launch flash): it plays its particle systems and
// timed sub-effects from its spawn, counting its effect time in game time, and is finished when
// its despawn time (when above 0) has come or none of its particle systems is alive.
class VFXUnit : public PoolableEffect, public Quor::QuorTime::Update::IUpdateable {
public:
    // A pool of units that tells each unit the pool it came from.
    class Pool final : public Engine::Pooling::IMemoryPoolOf<VFXUnit> {
    public:
        Pool(std::weak_ptr<Engine::GameObject> parent,
             Engine::Pooling::ComponentPool<VFXUnit>::Builder builder, int initialSize)
            : objects_(std::move(parent), std::move(builder), initialSize) {}
        VFXUnit* Spawn() override;
        void Despawn(VFXUnit* unit) override;
        using IMemoryPoolOf<VFXUnit>::Despawn;
        std::size_t FreeCount() const { return objects_.FreeCount(); }

    private:
        Engine::Pooling::ComponentPool<VFXUnit> objects_;
    };

    explicit VFXUnit(float despawnAfterSeconds = 0.0f) : despawnAfterSeconds_(despawnAfterSeconds) {}
    ~VFXUnit() override;

    // Injection when the pool makes the unit: every particle system and sub-effect of its
    // object and children, inactive ones included, and the default loop manager.
    void Init(std::vector<Engine::ParticleSystem*> particles, std::vector<IParticleSubEffect*> subEffects,
              std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);

    void SetRotation(const glm::quat& rotation) {
        if (HasGameObject()) {
            GetGameObject().GetTransform().SetRotation(rotation);
        }
    }

    bool IsAlive() const { return !ShouldBeDespawned() && AnyAliveParticles(); }
    bool ShouldBeDespawned() const {
        return despawnAfterSeconds_ > 0.0f && despawnAfterSeconds_ <= effectTime_;
    }
    bool AnyAliveParticles() const { return Engine::AreParticlesAlive(particles_); }
    float EffectTime() const { return effectTime_; }
    float DespawnAfterSeconds() const { return despawnAfterSeconds_; }

    void OnUpdate(float deltaTime) override;

protected:
    void OnSpawnedImpl() override;
    void OnDespawnedImpl() override;

private:
    float despawnAfterSeconds_;
    float effectTime_ = 0.0f;
    glm::vec3 originalScale_{1.0f};
    std::vector<Engine::ParticleSystem*> particles_;
    std::vector<IParticleSubEffect*> subEffects_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
};

}  // namespace Quorvel::VisualEffects
