/*
 * Runs an effect between its spawn and its return to the pool. The pool wraps the component pool
 * with the OnSpawned and OnDespawned calls, which lead to the Impl methods here; in between, the
 * loop manager drives OnUpdate, which advances the unit's clock.
 */
#include "VisualEffects/VFX/VFXUnit.h"

namespace Quorvel::VisualEffects {

VFXUnit* VFXUnit::Pool::Spawn() {
    VFXUnit* unit = objects_.Spawn();
    if (unit) {
        unit->OnSpawned(this);
    }
    return unit;
}

void VFXUnit::Pool::Despawn(VFXUnit* unit) {
    if (!unit) {
        return;
    }
    unit->OnDespawned();
    objects_.Despawn(unit);
}

VFXUnit::~VFXUnit() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void VFXUnit::Init(std::vector<Engine::ParticleSystem*> particles,
                   std::vector<IParticleSubEffect*> subEffects,
                   std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
    particles_ = std::move(particles);
    subEffects_ = std::move(subEffects);
    loopManager_ = std::move(loopManager);
}

void VFXUnit::OnSpawnedImpl() {
    // Saved before the sub-effects start, because a SubVFXScaler on this object overwrites the
    // scale. Despawning restores it, so the next spawn does not inherit it.
    originalScale_ = GetGameObject().GetTransform().LocalScale();
    effectTime_ = 0.0f;
    for (auto* system : particles_) {
        system->Play();
    }
    if (loopManager_) {
        loopManager_->SubscribeTimeDependant(*this);
    }
    for (auto* effect : subEffects_) {
        effect->OnStart();
    }
}

void VFXUnit::OnUpdate(float deltaTime) {
    for (auto* effect : subEffects_) {
        effect->OnUpdate(effectTime_);
    }
    // Advancing last lets the sub-effects see time 0 first: frames of 0.5 give them 0, 0.5, 1.
    effectTime_ += deltaTime;
}

void VFXUnit::OnDespawnedImpl() {
    GetGameObject().GetTransform().SetLocalScale(originalScale_);
    if (loopManager_) {
        loopManager_->UnsubscribeTimeDependant(*this);
    }
}

}  // namespace Quorvel::VisualEffects
