#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Pooling/IPoolable.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine::Pooling {

// A pool of scene objects carrying a component T, made under a parent object by a builder:
// spawned items are active, despawned ones inactive and ready for reuse. The pool does not
// own the objects (the scene does); items whose object is gone are dropped.
template <class T>
class ComponentPool final : public IMemoryPoolOf<T> {
public:
    using Builder = std::function<T&(GameObject& parent)>;

    ComponentPool(std::weak_ptr<GameObject> parent, Builder builder, int initialSize = 0)
        : parent_(std::move(parent)), builder_(std::move(builder)) {
        for (int i = 0; i < initialSize; ++i) {
            if (T* item = Make()) {
                item->GetGameObject().SetActive(false);
                free_.push_back(item->weak_from_this());
            }
        }
    }

    T* Spawn() override {
        T* item = nullptr;
        while (!item && !free_.empty()) {
            auto candidate = free_.back().lock();
            free_.pop_back();
            if (candidate && !candidate->IsDestroyed() && candidate->HasGameObject()) {
                item = static_cast<T*>(candidate.get());
            }
        }
        if (!item) {
            item = Make();
        }
        if (item) {
            item->GetGameObject().SetActive(true);
        }
        return item;
    }

    void Despawn(T* item) override {
        if (!item || item->IsDestroyed() || !item->HasGameObject()) {
            return;
        }
        item->GetGameObject().SetActive(false);
        free_.push_back(item->weak_from_this());
    }
    using IMemoryPoolOf<T>::Despawn;

    std::size_t FreeCount() const { return free_.size(); }

private:
    T* Make() {
        auto parent = parent_.lock();
        return parent && !parent->IsDestroyed() ? &builder_(*parent) : nullptr;
    }

    std::weak_ptr<GameObject> parent_;
    Builder builder_;
    std::vector<std::weak_ptr<Component>> free_;
};

}  // namespace Quorvel::Engine::Pooling
