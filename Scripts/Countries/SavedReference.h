#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::Countries {

// The saved entry of a model reference held in `property`: the referenced model's id, or -1.
// Without a reference factory (a model made outside any match) it is written but cannot be
// read back.
template <class TModel>
Quor::MVRP::Serialization::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<Serialization::IPropertySerializationFactory<TModel>>& references,
    Quor::MVRP::Model::SingleModelProperty<TModel>& property) {
    auto getter = [&property] { return property.Value(); };
    if (references) {
        return references->Create(std::move(name), getter,
                                  [&property](std::shared_ptr<TModel> model) { property.SetValue(std::move(model)); });
    }
    return {std::move(name),
            [getter] { return Serialization::PropertySerializationFactory<TModel>::GetSinglePropertyBytes(getter); },
            [](Quor::MVRP::Serialization::ByteArrayConverter&) {
                throw Quor::MVRP::Exceptions::QuorMVRPException("A model made outside a match cannot read references");
            }};
}

}  // namespace Quorvel::Countries
