#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Pooling/IPoolable.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "reactive/IDisposable.h"

namespace Quorvel::VisualEffects {

// The base of every pooled effect (visual effect units, sound units): it knows the pool that
// spawned it, what it follows, and goes back to that pool when disposed. Each spawn gives it a
// new generation, so whoever keeps it can tell whether it is still the spawn they were given.
class PoolableEffect : public Engine::Component,
                       public Engine::Pooling::IPoolableWithPool,
                       public Quor::Reactive::IDisposable {
public:
    void OnDespawned() override;
    void OnSpawned(Engine::Pooling::IMemoryPool* pool) override;
    // Back to the pool when spawned; otherwise nothing (a second dispose is harmless).
    void Dispose() override;

    // The followed object's transform, or null (also once that object is gone).
    Engine::Transform* FollowTarget() const;
    void SetFollowTarget(Engine::GameObject* target);
    glm::vec3 Position() const { return GetGameObject().GetTransform().Position(); }
    void SetPosition(const glm::vec3& position);

    bool IsSpawned() const { return isSpawned_; }
    // Rises with every spawn.
    std::uint64_t Generation() const { return generation_; }

protected:
    virtual void OnFollowTargetSet(Engine::Transform*) {}
    virtual void OnPositionSet(const glm::vec3&) {}
    virtual void OnSpawnedImpl() {}
    virtual void OnDespawnedImpl() {}

private:
    std::weak_ptr<Engine::GameObject> followTarget_;
    Engine::Pooling::IMemoryPool* pool_ = nullptr;
    bool isSpawned_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace Quorvel::VisualEffects
