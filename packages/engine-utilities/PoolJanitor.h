#pragma once

#include <vector>

#include "engine/Pooling/IPoolable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Utilities {

// Spawns items from one pool and returns all of them, in spawn order, when disposed.
template <class T>
class PoolJanitor final : public Quor::Reactive::IDisposable {
public:
    explicit PoolJanitor(Engine::Pooling::IMemoryPoolOf<T>& pool) : _pool(pool) {}
    PoolJanitor(const PoolJanitor&) = delete;
    PoolJanitor& operator=(const PoolJanitor&) = delete;
    ~PoolJanitor() override { Dispose(); }

    T* Spawn() {
        T* item = _pool.Spawn();
        _spawned.push_back(item);
        return item;
    }

    void Dispose() override {
        if (_disposed) {
            return;
        }
        _disposed = true;
        auto spawned = std::move(_spawned);
        _spawned.clear();
        for (T* item : spawned) {
            _pool.Despawn(item);
        }
    }

private:
    Engine::Pooling::IMemoryPoolOf<T>& _pool;
    std::vector<T*> _spawned;
    bool _disposed = false;
};

}  // namespace Quorvel::Utilities
