#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mvrp/Model/IModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"

namespace Quor::MVRP::Storage {

// The registry of every live model of one kind. Adding a model announces it: its
// presenter is built and bound, then Added is raised. A disposed model leaves by itself
// (Removed). While notifications are suppressed, announcements wait and are replayed in
// order when the suppression ends. Disposing the storage disposes its models.
//
// TInterface is the storage contract it implements: IEntitiesStorage<TEntity> or a contract
// derived from it (the singleton and saved-game storages pass theirs).
template <class TEntity, class TConcrete, class TPresenter, class TInterface = IEntitiesStorage<TEntity>>
class EntitiesStorage : public TInterface {
    static_assert(std::is_base_of_v<TEntity, TConcrete>, "the concrete model implements the interface");
    static_assert(std::is_base_of_v<IEntitiesStorage<TEntity>, TInterface>, "a storage contract of the kind");

public:
    using Pointer = std::shared_ptr<TEntity>;
    using PresenterFactory = Presenter::ReactivePresenterFactory<TConcrete, TPresenter>;
    using EntityEvent = typename IEntitiesStorage<TEntity>::EntityEvent;

    explicit EntitiesStorage(std::shared_ptr<PresenterFactory> presenterFactory)
        : presenterFactory_(std::move(presenterFactory)) {}
    EntitiesStorage(const EntitiesStorage&) = delete;
    EntitiesStorage& operator=(const EntitiesStorage&) = delete;
    ~EntitiesStorage() override { Dispose(); }

    using EntityList = typename IEntitiesStorage<TEntity>::EntityList;

    const EntityList& Entities() const override { return list_; }
    EntityEvent& Added() override { return added_; }
    EntityEvent& Removed() override { return removed_; }

    ModelsView Models() const override {
        return ModelsView(
            &list_,
            [](const void* list, std::size_t i) -> Model::IModel& {
                return *static_cast<const EntityList*>(list)->at(i);
            },
            [](const void* list) { return static_cast<const EntityList*>(list)->size(); });
    }
    const std::type_info& ModelType() const override { return typeid(TConcrete); }
    bool IsSingleton() const override { return false; }

    void Add(const Pointer& model) override {
        if (!IsConcrete(model.get())) {
            return;
        }
        list_.push_back(model);
        this->revision_ += 2;
        if (suppress_) {
            queue_.push_back(Message{true, model});
        } else {
            NotifyAdded(model);
        }
    }

    void Add(const std::shared_ptr<Model::IModel>& model) override {
        // A model of exactly the concrete class (any a kind's factory made) needs no search
        // of the class graph.
        const Model::IModel* raw = model.get();
        if (raw != nullptr && typeid(*raw) == typeid(TConcrete)) {
            Add(Pointer(model, static_cast<TConcrete*>(model.get())));
            return;
        }
        Add(std::dynamic_pointer_cast<TEntity>(model));
    }

    // Takes a model out (first occurrence) without disposing it or its presenter.
    virtual void Remove(const Pointer& model) {
        if (!IsConcrete(model.get())) {
            return;
        }
        auto it = std::find(list_.begin(), list_.end(), model);
        if (it != list_.end()) {
            RemoveAt(it);
        }
    }

    bool SuppressNotifications() const override { return suppress_; }

    void SetSuppressNotifications(bool value) override {
        if (suppress_ != value) {
            ++this->revision_;
        }
        suppress_ = value;
        if (value) {
            return;
        }
        while (!queue_.empty()) {
            Message message = std::move(queue_.front());
            queue_.pop_front();
            if (message.added) {
                // A model disposed before its announcement gets no presenter and no Added,
                // and leaves the list quietly: nothing ever announced it.
                if (static_cast<Model::IModel&>(*message.model).IsDisposing()) {
                    skipped_.push_back(message.model.get());
                    auto it = std::find(list_.begin(), list_.end(), message.model);
                    if (it != list_.end()) {
                        list_.erase(it);
                        this->revision_ += 2;
                    }
                    continue;
                }
                NotifyAdded(message.model);
            } else {
                auto it = std::find(skipped_.begin(), skipped_.end(), message.model.get());
                if (it != skipped_.end()) {
                    skipped_.erase(it);
                    continue;
                }
                NotifyRemoved(message.model);
            }
        }
        skipped_.clear();
    }

    // Disposes every model in list order; nothing is removed and Removed is not raised.
    void Dispose() override {
        if (disposing_) {
            return;
        }
        disposing_ = true;
        std::vector<Pointer> models(list_.begin(),
                                    list_.end());  // a disposal handler must not invalidate the walk
        for (const auto& model : models) {
            static_cast<Model::IModel&>(*model).Dispose();
        }
    }

protected:
    void NotifyAdded(const Pointer& model) {
        auto& asModel = static_cast<Model::IModel&>(*model);
        auto watch = [&] {
            watches_.emplace(&asModel,
                             asModel.AddDisposing([this](Model::IModel& m) { OnEntityDisposing(m); }));
        };
        if (presenterFactory_->MakesOnlyEmpty()) {
            watch();  // an empty presenter nobody else holds would bind and dispose nothing
        } else {
            std::shared_ptr<TPresenter> presenter;
            try {
                presenter = presenterFactory_->Create(std::static_pointer_cast<TConcrete>(model));
            } catch (...) {
                watch();  // a model whose presenter failed to bind still leaves the list when disposed
                throw;
            }
            watch();
            (void)asModel.AddDisposing([presenter](Model::IModel&) { presenter->Dispose(); });
        }
        if (!added_.Empty()) {
            added_.Raise(model);
        }
    }

    void NotifyRemoved(const Pointer& model) {
        if (!removed_.Empty()) {
            removed_.Raise(model);
        }
    }

private:
    static bool IsConcrete(TEntity* model) {
        return model != nullptr &&
               (typeid(*model) == typeid(TConcrete) || dynamic_cast<TConcrete*>(model) != nullptr);
    }

    struct Message {
        bool added;
        Pointer model;
    };

    void OnEntityDisposing(Model::IModel& entity) {
        if (disposing_) {
            Unhook(&entity);  // no watch is kept for a model that has gone
            return;
        }
        auto it = std::find_if(list_.begin(), list_.end(), [&entity](const Pointer& candidate) {
            return static_cast<Model::IModel*>(candidate.get()) == &entity;
        });
        if (it != list_.end()) {
            RemoveAt(it);  // found once: no second search of the list
            return;
        }
        Unhook(&entity);
    }

    void RemoveAt(typename EntityList::const_iterator at) {
        Pointer model = *at;  // the list entry goes first
        list_.erase(at);
        this->revision_ += 2;
        Unhook(static_cast<Model::IModel*>(model.get()));
        if (suppress_) {
            queue_.push_back(Message{false, std::move(model)});
        } else {
            NotifyRemoved(model);
        }
    }

    // Ends one of this storage's disposal watches on the model (a model added twice has two).
    void Unhook(Model::IModel* model) {
        auto it = watches_.find(model);
        if (it != watches_.end()) {
            const Reactive::HandlerId id = it->second;
            watches_.erase(it);
            model->RemoveDisposing(id);
        }
    }

    EntityList list_;
    std::unordered_multimap<Model::IModel*, Reactive::HandlerId> watches_;
    std::deque<Message> queue_;
    std::vector<TEntity*> skipped_;
    std::shared_ptr<PresenterFactory> presenterFactory_;
    EntityEvent added_;
    EntityEvent removed_;
    bool suppress_ = false;
    bool disposing_ = false;
};

}  // namespace Quor::MVRP::Storage
