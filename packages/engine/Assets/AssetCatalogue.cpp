/*
 * Serves asset loads in two steps: a request only queues an operation stamped with the current
 * frame number, and the frame callback later looks up the key, runs the loader and completes the
 * operation. Because of that delay a caller can attach to the returned operation before it
 * finishes. Initialization follows the same frame rule but does not hold back loads.
 */
#include "engine/Assets/AssetCatalogue.h"

#include <exception>
#include <stdexcept>

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

AssetCatalogue::AssetCatalogue(std::shared_ptr<FrameLoop> frames) : frames_(std::move(frames)) {
    if (!frames_) {
        throw std::invalid_argument("AssetCatalogue needs a frame loop");
    }
    // The callback captures this, so the catalogue must stay at one address; copying is deleted in
    // the header.
    frameCallback_ = frames_->Add(FramePhase::Update, [this](float) { OnFrame(); });
}

void AssetCatalogue::RegisterUntyped(const std::string& runtimeKey, std::type_index type,
                                     std::function<std::shared_ptr<void>()> load) {
    if (runtimeKey.empty() || !load) {
        throw std::invalid_argument("A catalogue asset needs a key and a loader");
    }
    // emplace leaves an existing entry untouched, so a duplicate key throws and the first
    // registration stays in force.
    if (!assets_.emplace(runtimeKey, Entry{type, std::move(load)}).second) {
        throw std::invalid_argument("The asset " + runtimeKey + " is already in the catalogue");
    }
}

std::shared_ptr<EngineAsyncOperation> AssetCatalogue::InitializeAsync() {
    if (!initialization_) {
        initialization_ = std::make_shared<EngineAsyncOperation>();
        initializationFrame_ = frames_->FrameCount();
    }
    return initialization_;
}

std::shared_ptr<AssetLoadOperation> AssetCatalogue::LoadAssetAsync(const AssetReference& reference,
                                                                   std::type_index type) {
    if (reference.IsEmpty()) {
        throw std::invalid_argument("The asset reference is empty");
    }
    // An unknown key or a wrong type is not noticed here; it surfaces in Finish as a failed
    // operation.
    auto operation = std::make_shared<AssetLoadOperation>(reference.RuntimeKey(), type);
    ++loadsStarted_;
    ++live_;
    pending_.emplace_back(frames_->FrameCount(), operation);
    return operation;
}

void AssetCatalogue::Release(const std::shared_ptr<AssetLoadOperation>& operation) {
    // The valid flag makes a second release a no-op, so live_ goes down once per operation.
    if (!operation || !operation->valid_) {
        return;
    }
    operation->valid_ = false;
    operation->result_.reset();
    --live_;
    // Leaves the queue before completing, so a cancelled load never reaches its loader from there.
    std::erase_if(pending_, [&](const auto& p) { return p.second == operation; });
    operation->Complete("The load of " + operation->RuntimeKey() + " was released before it finished");
}

void AssetCatalogue::OnFrame() {
    const auto frame = frames_->FrameCount();
    if (initialization_ && !initialization_->IsDone() && initializationFrame_ < frame) {
        initialization_->Complete();
    }
    std::vector<std::shared_ptr<AssetLoadOperation>> due;
    std::erase_if(pending_, [&](const auto& p) {
        // Strictly earlier: a load requested in frame 7 is still held while the count is 7 and
        // becomes due at 8. Due operations are moved out first, because completing one may start
        // new loads that append to pending_ and would disturb a loop over it.
        if (p.first < frame) {
            due.push_back(p.second);
            return true;
        }
        return false;
    });
    for (const auto& operation : due) {
        try {
            Finish(operation);
        } catch (...) {
            // Caught per operation, so one that throws does not keep the remaining due ones from
            // finishing.
            Utilities::Logging::Platform::EngineConsole::LogException(std::current_exception());
        }
    }
}

void AssetCatalogue::Finish(const std::shared_ptr<AssetLoadOperation>& operation) {
    auto it = assets_.find(operation->RuntimeKey());
    if (it == assets_.end()) {
        operation->Complete("No asset in the catalogue has the key " + operation->RuntimeKey());
        return;
    }
    // Must come before the loader runs: the result is stored as a void pointer and ResultAs casts
    // it statically, trusting the type checked here.
    if (it->second.type != operation->Type()) {
        operation->Complete("The asset " + operation->RuntimeKey() + " is not of the type asked for");
        return;
    }
    try {
        operation->result_ = it->second.load();
    } catch (const std::exception& e) {
        operation->Complete("The asset " + operation->RuntimeKey() + " failed to load: " + e.what());
        return;
    }
    operation->Complete();
}

}  // namespace Quorvel::Engine
