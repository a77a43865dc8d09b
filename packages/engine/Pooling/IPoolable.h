#pragma once

namespace Quorvel::Engine::Pooling {

class IMemoryPool;

// Something a memory pool hands out and takes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnDespawned() = 0;
    virtual void OnSpawned() = 0;
};

// A poolable that is told which pool spawned it.
class IPoolableWithPool {
public:
    virtual ~IPoolableWithPool() = default;
    virtual void OnDespawned() = 0;
    virtual void OnSpawned(IMemoryPool* pool) = 0;
};

// The side of a pool that takes items back; Despawn calls the item's OnDespawned.
// Pools own their items; the pointers they hand out do not own.
class IMemoryPool {
public:
    virtual ~IMemoryPool() = default;
    virtual void Despawn(IPoolableWithPool& item) = 0;
};

// A pool of T.
template <class T>
class IMemoryPoolOf : public IMemoryPool {
public:
    virtual T* Spawn() = 0;
    virtual void Despawn(T* item) = 0;
    void Despawn(IPoolableWithPool& item) override {
        if (auto* typed = dynamic_cast<T*>(&item)) {
            Despawn(typed);
        }
    }
};

}  // namespace Quorvel::Engine::Pooling
