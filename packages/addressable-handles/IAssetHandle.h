#pragma once

#include <memory>

#include "engine/Assets/AssetReference.h"
#include "reactive/IDisposable.h"
#include "reactive/ReplayStream.h"

namespace Quor::AddressableHandles {

// A hold on one loaded asset: subscribing delivers the asset once it is loaded (at once
// when it already is); disposing gives the hold up.
template <class T>
class IAssetHandle : public Reactive::IDisposable {
public:
    virtual const Quorvel::Engine::AssetReference& Reference() const = 0;
    virtual Reactive::Subscription Subscribe(Reactive::StreamObserver<std::shared_ptr<T>> observer) = 0;
    Reactive::Subscription Subscribe(std::function<void(const std::shared_ptr<T>&)> onNext) {
        return Subscribe(Reactive::StreamObserver<std::shared_ptr<T>>{std::move(onNext),
                                                                      [](std::exception_ptr) {}, nullptr});
    }
};

// The handle given out when none could be made: never delivers anything.
template <class T>
class NullAssetHandle final : public IAssetHandle<T> {
public:
    const Quorvel::Engine::AssetReference& Reference() const override { return reference_; }
    Reactive::Subscription Subscribe(Reactive::StreamObserver<std::shared_ptr<T>>) override { return {}; }
    using IAssetHandle<T>::Subscribe;
    void Dispose() override {}

private:
    Quorvel::Engine::AssetReference reference_;
};

template <class T>
class IAddressableStorage {
public:
    virtual ~IAddressableStorage() = default;
    // True with a live handle; false with a NullAssetHandle when none could be made.
    virtual bool TryGetAsset(const Quorvel::Engine::AssetReference& reference,
                             std::shared_ptr<IAssetHandle<T>>& handle) = 0;
};

}  // namespace Quor::AddressableHandles
