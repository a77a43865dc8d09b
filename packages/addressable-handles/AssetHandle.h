#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "addressable-handles/IAssetHandle.h"
#include "logging/QuorLog.h"

namespace Quor::AddressableHandles {

// A handle of the reference-counting storage. Its first Dispose (or its destruction)
// ends every subscription it made for itself and its observers and tells the storage.
// The message of a failure ("" for none).
inline std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

template <class T>
class AssetHandle final : public IAssetHandle<T> {
public:
    using RemoveReference =
        std::function<void(const Quorvel::Engine::AssetReference&, const std::shared_ptr<T>&)>;

    AssetHandle(RemoveReference removeReference, std::shared_ptr<AssetStream<T>> source,
                Quorvel::Engine::AssetReference reference)
        : _removeReference(std::move(removeReference)),
          _source(std::move(source)),
          _reference(std::move(reference)) {}
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle() override { Release(); }

    // Starts receiving the asset; separate from the constructor so that a failure already
    // known can dispose the handle safely.
    void Connect() {
        _subscribers.push_back(
            _source->Subscribe({[this](const std::shared_ptr<T>& asset) { _instance = asset; },
                                [this](std::exception_ptr failure) { HandleError(failure); }, nullptr}));
    }

    const Quorvel::Engine::AssetReference& Reference() const override { return _reference; }
    Reactive::Subscription Subscribe(Reactive::StreamObserver<std::shared_ptr<T>> observer) override {
        if (_isDisposed) {
            return {};
        }
        auto subscription = _source->Subscribe(std::move(observer));
        _subscribers.push_back(std::move(subscription));
        // The handle owns the subscription; the caller's copy ends only with the handle.
        return {};
    }
    using IAssetHandle<T>::Subscribe;
    void Dispose() override { Release(); }

    const std::shared_ptr<T>& Instance() const { return _instance; }
    bool IsDisposed() const { return _isDisposed; }

private:
    void HandleError(std::exception_ptr failure) {
        Quorvel::Utilities::Logging::QuorLog::Error(fmt::format(
            "Failed to load asset: {0}. Exception message: {1}!\n\nSTACK TRACE:\n {2}", _reference.ToString(),
            MessageOf(failure), Quorvel::Utilities::Logging::CurrentStackTrace()));
        Release();
    }
    void Release() {
        if (_isDisposed) {
            return;
        }
        _isDisposed = true;
        auto subscribers = std::move(_subscribers);
        _subscribers.clear();
        for (auto& subscription : subscribers) {
            subscription.Dispose();
        }
        if (_removeReference) {
            _removeReference(_reference, _instance);
        }
    }

    RemoveReference _removeReference;
    std::shared_ptr<AssetStream<T>> _source;
    Quorvel::Engine::AssetReference _reference;
    std::shared_ptr<T> _instance;
    bool _isDisposed = false;
    std::vector<Reactive::Subscription> _subscribers;
};

}  // namespace Quor::AddressableHandles
