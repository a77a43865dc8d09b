#pragma once

#include <memory>

#include "mvrp/Serialization/ISerializedStorage.h"
#include "mvrp/Storage/EntitiesStorage.h"
#include "mvrp/Storage/SingletonEntityStorage.h"
#include "reactive/Event.h"

namespace Quor::MVRP::Serialization {

// Adds the end-of-load announcement to a storage. Handlers may unsubscribe themselves
// while it is raised; every handler subscribed when it began is called once.
template <class TStorageBase>
class SerializedStorageOf : public TStorageBase {
public:
    using TStorageBase::TStorageBase;

    Reactive::Event<>& DeserializationFinished() override { return deserializationFinished_; }
    void NotifySerializationFinished() override { deserializationFinished_.Raise(); }

private:
    Reactive::Event<> deserializationFinished_;
};

template <class TEntity, class TConcrete, class TPresenter>
using SerializedEntitiesStorage = SerializedStorageOf<
    Storage::EntitiesStorage<TEntity, TConcrete, TPresenter, ISerializedEntitiesStorage<TEntity>>>;

template <class TEntity, class TConcrete, class TPresenter>
using SerializedSingletonEntityStorage = SerializedStorageOf<
    Storage::SingletonEntityStorage<TEntity, TConcrete, TPresenter, ISerializedSingletonStorage<TEntity>>>;

}  // namespace Quor::MVRP::Serialization
