#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "mvrp/Model/IModel.h"
#include "reactive/Fwd.h"
#include "reactive/IDisposable.h"

namespace Quor::MVRP::Storage {

// A read-only view of a storage's own list, as untyped models. Not a copy: it follows the
// list as models come and go.
class ModelsView {
public:
    using Getter = Model::IModel& (*)(const void* list, std::size_t index);
    using Counter = std::size_t (*)(const void* list);

    ModelsView(const void* list, Getter get, Counter count) : list_(list), get_(get), count_(count) {}

    std::size_t size() const { return count_(list_); }
    bool empty() const { return size() == 0; }
    Model::IModel& operator[](std::size_t index) const { return get_(list_, index); }

private:
    const void* list_;
    Getter get_;
    Counter count_;
};

// The untyped contract of every storage (what the saved-match frame works with).
class IStorage : public Reactive::IDisposable {
public:
    virtual ModelsView Models() const = 0;
    // The concrete model class the storage holds.
    virtual const std::type_info& ModelType() const = 0;
    virtual void SetSuppressNotifications(bool value) = 0;
    virtual bool SuppressNotifications() const = 0;
    // True for a storage that holds at most one model.
    virtual bool IsSingleton() const = 0;
    // Adds a model of the storage's concrete class; anything else is ignored.
    virtual void Add(const std::shared_ptr<Model::IModel>& model) = 0;
};

// The typed storage contract that services receive. Storage contracts combine (a saved
// singleton storage is both a singleton and a saved storage), so they derive virtually.
template <class TEntity>
class IEntitiesStorage : public virtual IStorage {
public:
    using Pointer = std::shared_ptr<TEntity>;
    // A deque: models mostly leave near the ends (oldest actions finish first), which
    // it erases without moving the whole list.
    using EntityList = std::deque<Pointer>;
    using EntityEvent = Reactive::Event<const Pointer&>;

    // The storage's own list, in insertion order.
    virtual const EntityList& Entities() const = 0;
    // Changes whenever the list changes and whenever the suppression of notifications is switched,
    // and is odd exactly while notifications are suppressed: a query cache built from the list at
    // an even revision holds as long as the revision stays. A plain read, not a virtual call:
    // indexes ask it at every lookup.
    std::uint64_t Revision() const { return revision_; }
    virtual EntityEvent& Added() = 0;
    virtual EntityEvent& Removed() = 0;
    virtual void Add(const Pointer& model) = 0;
    using IStorage::Add;

protected:
    // Kept by the implementation as its Revision() describes.
    std::uint64_t revision_ = 0;
};

template <class TModel>
class ISingletonStorage : public virtual IEntitiesStorage<TModel> {
public:
    // The first model of the list, or null.
    virtual std::shared_ptr<TModel> Value() const = 0;
};

}  // namespace Quor::MVRP::Storage
