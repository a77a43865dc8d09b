/*
 * Keeps a list of models in step with their lifetimes. The list's add, remove, replace and reset
 * streams start and stop a watch on each model's Disposing event, and a raised event comes back
 * through OnDisposing to take the model out of the list.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/IModel.h"

namespace Quor::MVRP::Model {

// A model's reactive list of models; a held model leaves the list by itself when it is
// disposed (one removal per occurrence). Null entries are allowed and never watched.
template <class TModel>
class ModelCollectionProperty : public CollectionProperty<std::shared_ptr<TModel>> {
public:
    using Pointer = std::shared_ptr<TModel>;
    using Base = CollectionProperty<Pointer>;

    ModelCollectionProperty()
        : ModelCollectionProperty(std::make_shared<typename Base::CollectionType>(), {}) {}
    explicit ModelCollectionProperty(std::vector<Pointer> items)
        : ModelCollectionProperty(std::make_shared<typename Base::CollectionType>(), std::move(items)) {}
    ModelCollectionProperty(std::shared_ptr<typename Base::CollectionType> collection,
                            std::vector<Pointer> items)
        : Base(std::move(collection), std::move(items)) {
        // Covers what the list already holds, since the subscriptions below only see later
        // changes.
        for (const auto& item : this->Collection()) {
            Hook(item);
        }
        auto& list = this->Collection();
        streams_.Add(list.ObserveAdd().Subscribe(
            [this](const Reactive::CollectionAddEvent<Pointer>& e) { Hook(e.Value); }));
        streams_.Add(list.ObserveRemove().Subscribe(
            [this](const Reactive::CollectionRemoveEvent<Pointer>& e) { Unhook(AsModel(e.Value)); }));
        // A reset names no items, so every watch is dropped at once.
        streams_.Add(list.ObserveReset().Subscribe([this](const Reactive::Unit&) { watches_.clear(); }));
        streams_.Add(
            list.ObserveReplace().Subscribe([this](const Reactive::CollectionReplaceEvent<Pointer>& e) {
                // Either side may be null: replacing null with a model only adds a watch, and the
                // reverse only ends one.
                Unhook(AsModel(e.OldValue));
                Hook(e.NewValue);
            }));
    }

    // The watches and streams end before the base is disposed, so nothing it does to the list
    // comes back to these handlers.
    void Dispose() override {
        watches_.clear();
        streams_.Dispose();
        Base::Dispose();
    }

private:
    struct Watch {
        // Not owned, and used only to compare addresses.
        IModel* model;
        Reactive::Subscription subscription;
    };

    // Gives the address of the IModel base, which may differ from the TModel address, so it can be
    // compared with the reference a Disposing handler receives.
    static IModel* AsModel(const Pointer& p) { return p ? static_cast<IModel*>(p.get()) : nullptr; }

    void Hook(const Pointer& item) {
        if (IModel* model = AsModel(item)) {
            watches_.push_back(Watch{
                model, model->SubscribeDisposing([this](IModel& disposing) { OnDisposing(disposing); })});
        }
    }

    // Stops the latest watch of this model, as unsubscribing one handler does.
    void Unhook(IModel* model) {
        if (model == nullptr) {
            return;
        }
        for (auto it = watches_.rbegin(); it != watches_.rend(); ++it) {
            if (it->model == model) {
                // A reverse iterator's base() lies one past its element, hence the step. With
                // watches A, B, A, the search for A stops at index 2, where it.base() is 3 and
                // next(it).base() is 2.
                watches_.erase(std::next(it).base());
                return;
            }
        }
    }

    void OnDisposing(IModel& model) {
        Unhook(&model);
        auto& list = this->Collection();
        // Takes out the first match and stops, so one call turns A, B, A into B, A.
        for (std::size_t i = 0; i < list.Count(); ++i) {
            if (AsModel(list[i]) == &model) {
                list.RemoveAt(i);
                return;
            }
        }
    }

    std::vector<Watch> watches_;
    Reactive::CompositeDisposable streams_;
};

}  // namespace Quor::MVRP::Model
