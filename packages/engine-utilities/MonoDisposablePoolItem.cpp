#include "engine-utilities/MonoDisposablePoolItem.h"

namespace Quorvel::Utilities {

void MonoDisposablePoolItem::OnDespawned() {
    _memoryPool = nullptr;
    for (const auto& child : _children) {
        child->OnDespawned();
    }
}

void MonoDisposablePoolItem::OnSpawned(Engine::Pooling::IMemoryPool* pool) {
    _memoryPool = pool;
    _isSpawned = true;
    for (const auto& child : _children) {
        child->OnSpawned();
    }
}

void MonoDisposablePoolItem::Dispose() {
    if (!_isSpawned || !_memoryPool) {
        return;
    }
    _isSpawned = false;
    _memoryPool->Despawn(*this);
}

}  // namespace Quorvel::Utilities
