#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::Serialization {

namespace Detail {

[[noreturn]] inline void ReadWithoutMatch(MS::ByteArrayConverter&) {
    throw Quor::MVRP::Exceptions::QuorMVRPException("A model made outside a match cannot read references");
}

}  // namespace Detail

// The saved entry of a model reference: the referenced model's id, or -1. Without a reference
// factory (a model made outside any match) it is written the same but cannot be read back.
// A required reference that is loaded as none refuses the load.
template <class TModel>
MS::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<IPropertySerializationFactory<TModel>>& references,
    std::function<std::shared_ptr<TModel>()> getter, std::function<void(std::shared_ptr<TModel>)> setter,
    Presence presence = Presence::Optional) {
    if (references) {
        return references->Create(std::move(name), std::move(getter), std::move(setter), presence);
    }
    return {std::move(name),
            [getter] { return PropertySerializationFactory<TModel>::GetSinglePropertyBytes(getter); },
            Detail::ReadWithoutMatch};
}

// The same for a reference held in a model property.
template <class TModel>
MS::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<IPropertySerializationFactory<TModel>>& references,
    Quor::MVRP::Model::SingleModelProperty<TModel>& property, Presence presence = Presence::Optional) {
    return SavedReference<TModel>(
        std::move(name), references, [&property] { return property.Value(); },
        [&property](std::shared_ptr<TModel> model) { property.SetValue(std::move(model)); }, presence);
}

// The same for a reference held in a plain member.
template <class TModel>
MS::PropertySerialization SavedReference(
    std::string name, const std::shared_ptr<IPropertySerializationFactory<TModel>>& references,
    std::shared_ptr<TModel>& member, Presence presence = Presence::Optional) {
    return SavedReference<TModel>(
        std::move(name), references, [&member] { return member; },
        [&member](std::shared_ptr<TModel> model) { member = std::move(model); }, presence);
}

// A list of references: its count, then each id (-1 for an empty slot); read back by appending
// to the (fresh, empty) list. A required list loaded with an empty slot refuses the load.
template <class TModel>
MS::PropertySerialization SavedReferenceList(
    std::string name, const std::shared_ptr<IPropertySerializationFactory<TModel>>& references,
    std::shared_ptr<typename IPropertySerializationFactory<TModel>::List> list,
    Presence presence = Presence::Optional) {
    if (references) {
        return references->Create(std::move(name), std::move(list), presence);
    }
    return {std::move(name),
            [list] { return PropertySerializationFactory<TModel>::GetCollectionBytes(*list); },
            Detail::ReadWithoutMatch};
}

}  // namespace Quorvel::Serialization
