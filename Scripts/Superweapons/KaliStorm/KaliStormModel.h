/*
 * Holds a storm as little more than a reference to its zone, from which its centre, size and
 * duration are read.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/KaliStorm/IKaliStorm.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::KaliStorm {

// Disposed with its zone and disposing it; saved: "Aoe" (the zone's id, required).
class KaliStormModel final : public Quor::MVRP::Serialization::SerializableModel<KaliStormModel, IKaliStorm> {
public:
    using AreaReferences = Serialization::IPropertySerializationFactory<Rockets::AreaOfEffect::IAreaOfEffect>;

    // With the defaults the zone is null, so callers of Aoe must allow for that, as the presenter
    // does.
    explicit KaliStormModel(int id = 0, std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe = nullptr,
                            const std::shared_ptr<AreaReferences>& references = nullptr);

    std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> Aoe() const override { return _aoe.Value(); }

    // Registered by address as a data stream under this name.
    Quor::MVRP::Model::SingleModelProperty<Rockets::AreaOfEffect::IAreaOfEffect> _aoe;
};

}  // namespace Quorvel::Superweapons::KaliStorm
