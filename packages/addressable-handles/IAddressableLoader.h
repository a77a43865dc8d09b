#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/Assets/AssetReference.h"
#include "reactive/ReplayStream.h"

namespace Quor::AddressableHandles {

template <class T>
using AssetStream = Reactive::ReplayStream<std::shared_ptr<T>>;

// Loads catalogue assets into memory, one engine load per asset GUID.
class IAddressableLoader {
public:
    virtual ~IAddressableLoader() = default;

    // The asset as a stream: its value once loaded, then completion; or a failure.
    virtual std::shared_ptr<AssetStream<void>> LoadAssetToMemoryOfType(
        const Quorvel::Engine::AssetReference& reference, std::type_index type) = 0;
    virtual void ReleaseOperationHandle(const std::string& assetGUID) = 0;

    template <class T>
    std::shared_ptr<AssetStream<T>> LoadAssetToMemory(const Quorvel::Engine::AssetReference& reference) {
        auto typed = AssetStream<T>::Create();
        LoadAssetToMemoryOfType(reference, std::type_index(typeid(T)))
            ->Subscribe({[typed](const std::shared_ptr<void>& asset) {
                             typed->OnNext(std::static_pointer_cast<T>(asset));
                         },
                         [typed](std::exception_ptr failure) { typed->OnError(std::move(failure)); },
                         [typed] { typed->OnCompleted(); }})
            .Release();
        return typed;
    }
};

}  // namespace Quor::AddressableHandles
