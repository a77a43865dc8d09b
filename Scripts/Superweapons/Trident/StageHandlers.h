#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::Trident {

// One handler per model of a storage, by model id: made and started when the model comes in
// (new or rebuilt from a save), disposed when it goes; disposing the keeper disposes them all.
template <class TModel, class THandler>
class StageHandlers {
public:
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<TModel>;
    using Make = std::function<std::shared_ptr<THandler>(const std::shared_ptr<TModel>&)>;

    StageHandlers(const std::shared_ptr<Storage>& storage, Make make) : make_(std::move(make)) {
        added_ = storage->Added().Subscribe([this](const std::shared_ptr<TModel>& model) { OnAdded(model); });
        removed_ = storage->Removed().Subscribe([this](const std::shared_ptr<TModel>& model) {
            if (!model) {
                return;
            }
            if (const auto it = handlers_.find(model->Id()); it != handlers_.end()) {
                const auto handler = std::move(it->second);
                handlers_.erase(it);
                handler->Dispose();
            }
        });
    }
    ~StageHandlers() { Dispose(); }
    StageHandlers(const StageHandlers&) = delete;
    StageHandlers& operator=(const StageHandlers&) = delete;

    // The handler of a model, or none.
    THandler* Of(int modelId) const {
        const auto it = handlers_.find(modelId);
        return it == handlers_.end() ? nullptr : it->second.get();
    }

    void Dispose() {
        added_ = {};
        removed_ = {};
        auto handlers = std::move(handlers_);
        handlers_.clear();
        for (auto& [id, handler] : handlers) {
            handler->Dispose();
        }
    }

private:
    void OnAdded(const std::shared_ptr<TModel>& model) {
        if (!model) {
            return;
        }
        auto handler = make_(model);
        auto& slot = handlers_[model->Id()];
        if (slot) {
            slot->Dispose();
        }
        // Held before it starts: a stage may end the model at once.
        slot = handler;
        handler->Start();
    }

    Make make_;
    std::unordered_map<int, std::shared_ptr<THandler>> handlers_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Superweapons::Trident
