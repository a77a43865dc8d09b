#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Assets/AssetReference.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/EngineAsyncOperation.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

// One load of a catalogue asset: an engine operation with the loaded asset as its result.
// Released operations are no longer valid and hold no asset.
class AssetLoadOperation final : public EngineAsyncOperation {
public:
    AssetLoadOperation(std::string runtimeKey, std::type_index type)
        : runtimeKey_(std::move(runtimeKey)), type_(type) {}

    const std::string& RuntimeKey() const { return runtimeKey_; }
    std::type_index Type() const { return type_; }
    bool IsValid() const { return valid_; }
    // The loaded asset; null until done, after a failure and after the release.
    const std::shared_ptr<void>& Result() const { return result_; }
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(result_) : nullptr;
    }

private:
    friend class AssetCatalogue;
    std::string runtimeKey_;
    std::type_index type_;
    std::shared_ptr<void> result_;
    bool valid_ = true;
};

// The engine's catalogue of addressed assets, headless: assets are registered under
// their runtime key with a loader function. The catalogue's initialization and every
// load complete at the start of a later frame; a load of an unknown key or of the wrong
// type fails its operation. Main thread only.
class AssetCatalogue {
public:
    explicit AssetCatalogue(std::shared_ptr<FrameLoop> frames);
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    template <class T>
    void Register(const std::string& runtimeKey, std::function<std::shared_ptr<T>()> load) {
        RegisterUntyped(runtimeKey, std::type_index(typeid(T)),
                        [load = std::move(load)]() -> std::shared_ptr<void> { return load(); });
    }

    // Starts the initialization once; later calls return the same operation.
    std::shared_ptr<EngineAsyncOperation> InitializeAsync();
    // Throws std::invalid_argument for the empty reference (nothing is started then).
    std::shared_ptr<AssetLoadOperation> LoadAssetAsync(const AssetReference& reference, std::type_index type);
    template <class T>
    std::shared_ptr<AssetLoadOperation> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync(reference, std::type_index(typeid(T)));
    }
    // Drops the operation's asset; the operation is no longer valid. A pending load is
    // cancelled (it fails).
    void Release(const std::shared_ptr<AssetLoadOperation>& operation);

    // Loads started so far, and operations not yet released (for diagnostics and tests).
    std::uint64_t LoadsStarted() const { return loadsStarted_; }
    std::size_t LiveOperations() const { return live_; }

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> load;
    };
    void RegisterUntyped(const std::string& runtimeKey, std::type_index type,
                         std::function<std::shared_ptr<void>()> load);
    void OnFrame();
    void Finish(const std::shared_ptr<AssetLoadOperation>& operation);

    std::shared_ptr<FrameLoop> frames_;
    std::map<std::string, Entry> assets_;
    std::shared_ptr<EngineAsyncOperation> initialization_;
    std::uint64_t initializationFrame_ = 0;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<AssetLoadOperation>>> pending_;
    std::uint64_t loadsStarted_ = 0;
    std::size_t live_ = 0;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine
