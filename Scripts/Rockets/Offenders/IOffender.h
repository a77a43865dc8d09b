#pragma once

#include "mvrp/Model/IModel.h"

namespace Quorvel::Rockets::Offenders {

// What the world reads of an offender's weapon data.
struct OffenderData {
    // The blast radius as an angle about the globe's centre, in radians.
    float ImpactRadius = 0.0f;
};

// An attacking rocket or plane in flight.
class IOffender : public Quor::MVRP::Model::IModel {
public:
    // The superpower id of the launching power.
    virtual int OwnerId() const = 0;
    virtual const Offenders::OffenderData& OffenderData() const = 0;
};

}  // namespace Quorvel::Rockets::Offenders
