#pragma once

#include "mvrp/Storage/IStorage.h"
#include "reactive/Fwd.h"

namespace Quor::MVRP::Serialization {

// A storage whose kind is saved: it can announce that a whole match was read back.
class ISerializedStorage : public virtual Storage::IStorage {
public:
    virtual Reactive::Event<>& DeserializationFinished() = 0;
    virtual void NotifySerializationFinished() = 0;
};

template <class TEntity>
class ISerializedEntitiesStorage : public virtual Storage::IEntitiesStorage<TEntity>,
                                   public ISerializedStorage {};

template <class TEntity>
class ISerializedSingletonStorage : public Storage::ISingletonStorage<TEntity>,
                                    public ISerializedEntitiesStorage<TEntity> {};

}  // namespace Quor::MVRP::Serialization
