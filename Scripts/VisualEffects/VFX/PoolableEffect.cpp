/*
 * Keeps the spawn bookkeeping that pooled effects share: the pool, the followed object and the
 * generation. Derived classes add their part through the Impl hooks, which run after the base
 * state has been updated.
 */
#include "VisualEffects/VFX/PoolableEffect.h"

namespace Quorvel::VisualEffects {

void PoolableEffect::OnSpawned(Engine::Pooling::IMemoryPool* pool) {
    pool_ = pool;
    isSpawned_ = true;
    ++generation_;
    OnSpawnedImpl();
}

void PoolableEffect::OnDespawned() {
    followTarget_.reset();
    isSpawned_ = false;
    OnDespawnedImpl();
}

void PoolableEffect::Dispose() {
    if (!isSpawned_ || !pool_) {
        return;
    }
    // The member is cleared before the call, so a nested Dispose during the despawn finds no pool
    // and returns.
    auto* pool = pool_;
    pool_ = nullptr;
    pool->Despawn(*this);
}

Engine::Transform* PoolableEffect::FollowTarget() const {
    auto target = followTarget_.lock();
    return target && !target->IsDestroyed() ? &target->GetTransform() : nullptr;
}

void PoolableEffect::SetFollowTarget(Engine::GameObject* target) {
    followTarget_ = target ? target->weak_from_this() : std::weak_ptr<Engine::GameObject>{};
    OnFollowTargetSet(FollowTarget());
}

void PoolableEffect::SetPosition(const glm::vec3& position) {
    if (!HasGameObject()) {
        return;
    }
    GetGameObject().GetTransform().SetPosition(position);
    OnPositionSet(position);
}

}  // namespace Quorvel::VisualEffects
