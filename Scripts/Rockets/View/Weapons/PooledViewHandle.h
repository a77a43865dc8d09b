#pragma once

#include <memory>

#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

// A weak hold on one spawned pool item and its component T: it reaches the component only while
// the item still shows this hold's view, and hands the item back once.
template <class T>
class PooledViewHandle {
public:
    explicit PooledViewHandle(Utilities::MonoDisposablePoolItem& item)
        : item_(std::static_pointer_cast<Utilities::MonoDisposablePoolItem>(item.shared_from_this())) {}

    std::shared_ptr<Utilities::MonoDisposablePoolItem> Shown() const {
        auto item = item_.lock();
        return item && !item->IsDestroyed() && item->IsSpawned() ? item : nullptr;
    }
    T* Get() const {
        const auto item = Shown();
        return item ? item->GetGameObject().template GetComponent<T>() : nullptr;
    }
    void Release() {
        const auto item = Shown();
        item_.reset();
        if (item) {
            item->Dispose();
        }
    }

private:
    std::weak_ptr<Utilities::MonoDisposablePoolItem> item_;
};

}  // namespace Quorvel::Rockets::View
