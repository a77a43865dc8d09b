#pragma once

// Names of the model framework for headers that only pass them around: including this instead of
// the definitions keeps those headers' includers from recompiling when a model, a property or a
// storage changes inside.

namespace Quor::MVRP {

namespace Model {
class IModel;
class Property;
template <class TItem>
class SingleProperty;
template <class TItem>
class CollectionProperty;
template <class TModel>
class SingleModelProperty;
template <class TModel>
class ModelCollectionProperty;
}  // namespace Model

namespace Storage {
class IStorage;
template <class TEntity>
class IEntitiesStorage;
template <class TModel>
class ISingletonStorage;
}  // namespace Storage

namespace Command {
class ICommand;
template <class TParam>
class ICommandOf;
}  // namespace Command

namespace Serialization {
class ByteArrayConverter;
class ISerializableModel;
class ISerializedStorage;
}  // namespace Serialization

namespace Presenter {
template <class TModel>
class ReactivePresenter;
}  // namespace Presenter

}  // namespace Quor::MVRP
