/*
 * Counts the holders of each delivered asset on top of a loader, and puts off giving up the engine
 * load until the asset has gone unheld for a while. TryGetAsset cancels a pending release, takes
 * the stream from the loader and wires up a handle; a second subscription to the same stream adds
 * the delivered asset to instances_. A handle given up calls back into RemoveAssetReference, which
 * starts a per-frame countdown once no counted holder is left, and that countdown ends in
 * ReleaseHandle.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "addressable-handles/AssetHandle.h"
#include "addressable-handles/AssetReferenceComparer.h"
#include "addressable-handles/IAddressableLoader.h"
#include "addressable-handles/IAssetHandle.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/QuorLog.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Liveness.h"

namespace Quor::AddressableHandles {

// Hands out handles of loaded assets, one engine load per asset, and counts the handles
// that hold each delivered asset. When the last holder lets go the asset is released
// after the delay (real time, counted in frames from the next one) unless a new request
// comes first. A delivery that reaches a handle already given up is not counted.
// Main thread only.
template <class T>
class RefCountAddressableStorage final : public IAddressableStorage<T> {
public:
    RefCountAddressableStorage(std::shared_ptr<IAddressableLoader> loader,
                               std::shared_ptr<Quorvel::Engine::FrameLoop> frames, float releaseDelaySeconds)
        : loader_(std::move(loader)), frames_(std::move(frames)), releaseDelay_(releaseDelaySeconds) {}
    RefCountAddressableStorage(const RefCountAddressableStorage&) = delete;
    RefCountAddressableStorage& operator=(const RefCountAddressableStorage&) = delete;

    bool TryGetAsset(const Quorvel::Engine::AssetReference& reference,
                     std::shared_ptr<IAssetHandle<T>>& handle) override {
        // Cancels the countdown before the load is asked for; left running, it would release the
        // asset under the new handle.
        destroyOperations_.End(reference.AssetGUID);
        auto source = loader_->template LoadAssetToMemory<T>(reference);
        try {
            auto alive = alive_.Watch();
            // The handle can outlive this storage, so its callback asks the watch before it uses
            // the captured pointer.
            auto created = std::make_shared<AssetHandle<T>>(
                [this, alive](const Quorvel::Engine::AssetReference& r, const std::shared_ptr<T>& instance) {
                    if (alive.Alive()) {
                        RemoveAssetReference(r, instance);
                    }
                },
                source, reference);
            handle = created;
            created->Connect();
            // A failure already known has disposed the handle inside Connect; rethrowing it leads
            // to the handler below, which swaps the caller's handle for a null one.
            if (source->Failure()) {
                std::rethrow_exception(source->Failure());
            }
            // Held weakly, so that this observer does not keep the handle alive after its owner
            // drops it.
            std::weak_ptr<AssetHandle<T>> holder = created;
            source
                ->Subscribe({[this, alive, holder, reference](const std::shared_ptr<T>& instance) {
                                 auto live = holder.lock();
                                 if (alive.Alive() && live && !live->IsDisposed()) {
                                     instances_[reference].push_back(instance);
                                 }
                             },
                             // The handle has logged a later failure already.
                             [](std::exception_ptr) {}, nullptr})
                .Release();
            return true;
        } catch (...) {
            Quorvel::Utilities::Logging::QuorLog::Error(
                fmt::format("Couldn't get the asset handle for reference: {0}!", reference.ToString()));
            handle = std::make_shared<NullAssetHandle<T>>();
            return false;
        }
    }

    // Handles holding the delivered asset of this reference.
    std::size_t HolderCount(const Quorvel::Engine::AssetReference& reference) const {
        // Zero covers both a reference with no delivery yet and one whose list has been emptied.
        auto it = instances_.find(reference);
        return it == instances_.end() ? 0 : it->second.size();
    }
    bool IsReleasePending(const std::string& assetGUID) const {
        return destroyOperations_.Contains(assetGUID);
    }

private:
    // Takes one entry off the list per handle: with three holders, the first two removals leave 2
    // and 1 and return early, and the third goes on to the countdown. A handle given up before
    // delivery passes a null instance and was not counted, so nothing is erased for it.
    void RemoveAssetReference(const Quorvel::Engine::AssetReference& reference,
                              const std::shared_ptr<T>& instance) {
        if (auto it = instances_.find(reference); it != instances_.end()) {
            auto& list = it->second;
            if (instance) {
                if (auto found = std::find(list.begin(), list.end(), instance); found != list.end()) {
                    list.erase(found);
                }
            }
            if (!list.empty()) {
                return;
            }
        }
        // A countdown already running is kept as it is, so a further removal does not restart the
        // delay.
        if (destroyOperations_.Contains(reference.AssetGUID)) {
            return;
        }
        auto alive = alive_.Watch();
        float elapsed = 0.0f;
        // The elapsed time lives inside the lambda, hence mutable. With a delay of 1.0 and frames
        // of 0.4 it reads 0.4, 0.8, 1.2, and the release comes on the third call.
        destroyOperations_.At(reference.AssetGUID) += frames_->Add(
            Quorvel::Engine::FramePhase::Update, [this, alive, reference, elapsed](float deltaTime) mutable {
                elapsed += deltaTime;
                if (alive.Alive() && elapsed >= releaseDelay_) {
                    ReleaseHandle(reference);
                }
            });
    }

    void ReleaseHandle(const Quorvel::Engine::AssetReference& reference) {
        destroyOperations_.End(reference.AssetGUID);
        loader_->ReleaseOperationHandle(reference.AssetGUID);
    }

    std::shared_ptr<IAddressableLoader> loader_;
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames_;
    float releaseDelay_;
    // The same pointer stands in a list once per counted handle; an emptied list stays in the map.
    std::unordered_map<Quorvel::Engine::AssetReference, std::vector<std::shared_ptr<T>>,
                       AssetReferenceComparer, AssetReferenceComparer>
        instances_;
    Reactive::KeyedSubscriptions<std::string> destroyOperations_;
    Reactive::LivenessToken alive_;
};

}  // namespace Quor::AddressableHandles
