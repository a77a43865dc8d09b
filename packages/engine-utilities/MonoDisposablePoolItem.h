#pragma once

#include <memory>
#include <vector>

#include "engine/Pooling/IPoolable.h"
#include "engine/Scene/Component.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Utilities {

// Sits on the root of a pooled view object: passes spawn and despawn on to the view's own
// poolable parts, and returns the view to its pool when disposed (once per spawn).
class MonoDisposablePoolItem : public Engine::Component,
                               public Engine::Pooling::IPoolableWithPool,
                               public Quor::Reactive::IDisposable {
public:
    void Init(std::vector<std::shared_ptr<Engine::Pooling::IPoolable>> children) {
        children_ = std::move(children);
    }

    void OnDespawned() override;
    void OnSpawned(Engine::Pooling::IMemoryPool* pool) override;
    void Dispose() override;

    bool IsSpawned() const { return isSpawned_; }

private:
    std::vector<std::shared_ptr<Engine::Pooling::IPoolable>> children_;
    Engine::Pooling::IMemoryPool* memoryPool_ = nullptr;
    bool isSpawned_ = false;
};

}  // namespace Quorvel::Utilities
