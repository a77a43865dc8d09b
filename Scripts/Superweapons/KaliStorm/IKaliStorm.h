#pragma once

#include <memory>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superweapons::KaliStorm {

// One open storm: it lasts as long as its zone, and disposing it closes the zone.
class IKaliStorm : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> Aoe() const = 0;
};

}  // namespace Quorvel::Superweapons::KaliStorm
