/*
 * Turns catalogue loads into streams that give one asset and complete, or end in an error. The
 * constructor starts the catalogue's initialisation, and requests made before it is done wait for
 * it and then go through the same method again. Started operations are kept by asset GUID, so
 * later requests share one until ReleaseOperationHandle drops it.
 */
#include "addressable-handles/AddressableLoader.h"

#include <exception>
#include <stdexcept>

#include "logging/QuorLog.h"

namespace Quor::AddressableHandles {

using Quorvel::Engine::AssetLoadOperation;
using Quorvel::Engine::AssetReference;
using Quorvel::Utilities::Logging::QuorLog;

namespace {

// The operation must already be done. An error ends the stream by itself, so the failed branch
// returns before OnCompleted.
void Deliver(const AssetLoadOperation& operation, AssetStream<void>& stream) {
    if (operation.Failed()) {
        stream.OnError(std::make_exception_ptr(std::runtime_error(operation.Error())));
        return;
    }
    stream.OnNext(operation.Result());
    stream.OnCompleted();
}

// Lets a refused request reach the caller through the stream, like a failed load, instead of as a
// thrown exception. The error is raised before the caller can subscribe.
std::shared_ptr<AssetStream<void>> Failing(std::exception_ptr failure) {
    auto stream = AssetStream<void>::Create();
    stream->OnError(std::move(failure));
    return stream;
}

}  // namespace

AddressableLoader::AddressableLoader(std::shared_ptr<Quorvel::Engine::AssetCatalogue> catalogue)
    : catalogue_(std::move(catalogue)) {
    if (!catalogue_) {
        throw std::invalid_argument("AddressableLoader needs the asset catalogue");
    }
    initHandle_ = catalogue_->InitializeAsync();
}

std::shared_ptr<AssetStream<void>> AddressableLoader::LoadAssetToMemoryOfType(const AssetReference& reference,
                                                                              std::type_index type) {
    // The handler captures a raw this, so it checks the watch first: the initialisation can finish
    // after the loader is gone. The reference and type are captured by value because the caller's
    // arguments may no longer exist by then.
    if (!initHandle_->IsDone()) {
        auto stream = AssetStream<void>::Create();
        auto alive = alive_.Watch();
        initHandle_
            ->OnCompleted([this, alive, reference, type, stream](Quorvel::Engine::EngineAsyncOperation&) {
                if (!alive.Alive()) {
                    return;
                }
                // Only the first value goes on.
                LoadAssetToMemoryOfType(reference, type)
                    ->Subscribe(
                        {[stream](const std::shared_ptr<void>& asset) {
                             stream->OnNext(asset);
                             stream->OnCompleted();
                         },
                         [stream](std::exception_ptr failure) { stream->OnError(std::move(failure)); },
                         [stream] { stream->OnCompleted(); }})
                    .Release();
            })
            .Release();
        return stream;
    }
    // The GUID alone is the key, and the first request fixes the type. Asking for the same GUID as
    // another type gives an error stream and leaves the kept operation as it was.
    if (auto it = operationHandles_.find(reference.AssetGUID); it != operationHandles_.end()) {
        if (it->second->Type() != type) {
            return Failing(std::make_exception_ptr(
                std::runtime_error("The asset " + reference.RuntimeKey() + " is not of the type asked for")));
        }
        return FromOperation(it->second);
    }
    std::shared_ptr<AssetLoadOperation> operation;
    // If starting the load throws, nothing has been stored yet, so the next request for this GUID
    // asks the catalogue again. An operation that fails later is already stored, and further
    // requests get its error until it is released.
    try {
        operation = catalogue_->LoadAssetAsync(reference, type);
    } catch (const std::exception& e) {
        QuorLog::Error("Couldn't load: " + reference.SubObjectName + ". Error message: " + e.what() + "!");
        return Failing(std::current_exception());
    }
    operationHandles_[reference.AssetGUID] = operation;
    return FromOperation(operation);
}

// Each call makes its own stream over the shared operation. If that is already done, the events
// are sent before the stream is returned; otherwise they follow on completion.
std::shared_ptr<AssetStream<void>> AddressableLoader::FromOperation(
    const std::shared_ptr<AssetLoadOperation>& operation) {
    auto stream = AssetStream<void>::Create();
    if (operation->IsDone()) {
        Deliver(*operation, *stream);
        return stream;
    }
    // The operation keeps this handler until it completes, so the handler holds it weakly.
    std::weak_ptr<AssetLoadOperation> weak = operation;
    operation
        ->OnCompleted([weak, stream](Quorvel::Engine::EngineAsyncOperation&) {
            if (auto done = weak.lock()) {
                Deliver(*done, *stream);
            }
        })
        .Release();
    return stream;
}

// Requests are not counted: one call drops the operation for everyone who asked for this GUID. An
// unknown or already released GUID does nothing.
void AddressableLoader::ReleaseOperationHandle(const std::string& assetGUID) {
    auto it = operationHandles_.find(assetGUID);
    if (it == operationHandles_.end()) {
        return;
    }
    // The copy keeps the operation alive once erase has destroyed the map's pointer. Erasing
    // before the release means the map never holds a released operation.
    auto operation = it->second;
    operationHandles_.erase(it);
    if (operation->IsValid()) {
        catalogue_->Release(operation);
    }
}

}  // namespace Quor::AddressableHandles
