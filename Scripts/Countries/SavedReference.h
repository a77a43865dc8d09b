#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::Countries {

// The saved entry of a model reference: the referenced model's id, or -1. Without a
// reference factory (a model made outside any match) it is written but cannot be read back.
template <class TModel>
Quor::MVRP::Serialization::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<Serialization::IPropertySerializationFactory<TModel>>& references,
    std::function<std::shared_ptr<TModel>()> getter, std::function<void(std::shared_ptr<TModel>)> setter) {
    if (references) {
        return references->Create(std::move(name), std::move(getter), std::move(setter));
    }
    return {std::move(name),
            [getter] { return Serialization::PropertySerializationFactory<TModel>::GetSinglePropertyBytes(getter); },
            [](Quor::MVRP::Serialization::ByteArrayConverter&) {
                throw Quor::MVRP::Exceptions::QuorMVRPException("A model made outside a match cannot read references");
            }};
}

// The same for a reference held in a model property.
template <class TModel>
Quor::MVRP::Serialization::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<Serialization::IPropertySerializationFactory<TModel>>& references,
    Quor::MVRP::Model::SingleModelProperty<TModel>& property) {
    return SavedReference<TModel>(
        std::move(name), references, [&property] { return property.Value(); },
        [&property](std::shared_ptr<TModel> model) { property.SetValue(std::move(model)); });
}

}  // namespace Quorvel::Countries
