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
        : removeReference_(std::move(removeReference)),
          source_(std::move(source)),
          reference_(std::move(reference)) {}
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle() override { Release(); }

    // Starts receiving the asset; separate from the constructor so that a failure already
    // known can dispose the handle safely.
    void Connect() {
        subscribers_.push_back(
            source_->Subscribe({[this](const std::shared_ptr<T>& asset) { instance_ = asset; },
                                [this](std::exception_ptr failure) { HandleError(failure); }, nullptr}));
    }

    const Quorvel::Engine::AssetReference& Reference() const override { return reference_; }
    Reactive::Subscription Subscribe(Reactive::StreamObserver<std::shared_ptr<T>> observer) override {
        if (isDisposed_) {
            return {};
        }
        auto subscription = source_->Subscribe(std::move(observer));
        subscribers_.push_back(std::move(subscription));
        // The handle owns the subscription; the caller's copy ends only with the handle.
        return {};
    }
    using IAssetHandle<T>::Subscribe;
    void Dispose() override { Release(); }

    const std::shared_ptr<T>& Instance() const { return instance_; }
    bool IsDisposed() const { return isDisposed_; }

private:
    void HandleError(std::exception_ptr failure) {
        Quorvel::Utilities::Logging::QuorLog::Error(fmt::format(
            "Failed to load asset: {0}. Exception message: {1}!", reference_.ToString(), MessageOf(failure)));
        Release();
    }
    void Release() {
        if (isDisposed_) {
            return;
        }
        isDisposed_ = true;
        auto subscribers = std::move(subscribers_);
        subscribers_.clear();
        for (auto& subscription : subscribers) {
            subscription.Dispose();
        }
        if (removeReference_) {
            removeReference_(reference_, instance_);
        }
    }

    RemoveReference removeReference_;
    std::shared_ptr<AssetStream<T>> source_;
    Quorvel::Engine::AssetReference reference_;
    std::shared_ptr<T> instance_;
    bool isDisposed_ = false;
    std::vector<Reactive::Subscription> subscribers_;
};

}  // namespace Quor::AddressableHandles
