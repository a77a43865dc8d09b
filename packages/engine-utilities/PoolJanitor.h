/*
 * Tracks what it spawns from a pool so that one Dispose, or the destructor, gives everything back.
 * The pool is held by reference and must outlive this object.
 */
#pragma once

#include <vector>

#include "engine/Pooling/IPoolable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Utilities {

// Spawns items from one pool and returns all of them, in spawn order, when disposed.
template <class T>
class PoolJanitor final : public Quor::Reactive::IDisposable {
public:
    explicit PoolJanitor(Engine::Pooling::IMemoryPoolOf<T>& pool) : pool_(pool) {}
    PoolJanitor(const PoolJanitor&) = delete;
    PoolJanitor& operator=(const PoolJanitor&) = delete;
    ~PoolJanitor() override { Dispose(); }

    T* Spawn() {
        T* item = pool_.Spawn();
        spawned_.push_back(item);
        return item;
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        // The flag is set and the list moved out before the loop, so a nested Dispose returns
        // early and nothing is despawned twice.
        disposed_ = true;
        auto spawned = std::move(spawned_);
        spawned_.clear();
        for (T* item : spawned) {
            pool_.Despawn(item);
        }
    }

private:
    Engine::Pooling::IMemoryPoolOf<T>& pool_;
    std::vector<T*> spawned_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Utilities
