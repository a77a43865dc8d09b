#pragma once

#include <memory>
#include <utility>

#include "GameActions/IGameAction.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::GameActions {

// The saved "Action" entry of a model that holds one action, read back into `property`.
// Without a reference factory (a model outside any match) it is written but cannot be read.
inline Quor::MVRP::Serialization::PropertySerialization SavedActionReference(
    const std::shared_ptr<Serialization::IPropertySerializationFactory<IGameAction>>& references,
    Quor::MVRP::Model::SingleModelProperty<IGameAction>& property) {
    auto getter = [&property] { return property.Value(); };
    if (references) {
        return references->Create("Action", getter,
                                  [&property](std::shared_ptr<IGameAction> action) { property.SetValue(std::move(action)); });
    }
    return {"Action", [getter] { return Serialization::PropertySerializationFactory<IGameAction>::GetSinglePropertyBytes(getter); },
            [](Quor::MVRP::Serialization::ByteArrayConverter&) {
                throw Quor::MVRP::Exceptions::QuorMVRPException("A model made outside a match cannot read references");
            }};
}

}  // namespace Quorvel::GameActions
