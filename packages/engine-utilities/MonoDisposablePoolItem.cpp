/*
 * Ties a pooled object's disposal to its pool: OnSpawned remembers the pool, and Dispose hands the
 * object back to it.
 */
#include "engine-utilities/MonoDisposablePoolItem.h"

namespace Quorvel::Utilities {

void MonoDisposablePoolItem::OnDespawned() {
    memoryPool_ = nullptr;
    for (const auto& child : children_) {
        child->OnDespawned();
    }
}

void MonoDisposablePoolItem::OnSpawned(Engine::Pooling::IMemoryPool* pool) {
    memoryPool_ = pool;
    isSpawned_ = true;
    for (const auto& child : children_) {
        child->OnSpawned();
    }
}

void MonoDisposablePoolItem::Dispose() {
    if (!isSpawned_ || !memoryPool_) {
        return;
    }
    // Cleared before Despawn, so a Dispose called again during it returns at the check above.
    isSpawned_ = false;
    memoryPool_->Despawn(*this);
}

}  // namespace Quorvel::Utilities
