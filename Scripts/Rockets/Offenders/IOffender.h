#pragma once

#include "Rockets/OffenderData.h"
#include "mvrp/Model/IModel.h"

namespace Quorvel::Rockets::Offenders {

using OffenderData = Rockets::OffenderData;

// An attacking rocket or plane in flight.
class IOffender : public Quor::MVRP::Model::IModel {
public:
    // The superpower id of the launching power.
    virtual int OwnerId() const = 0;
    virtual const Offenders::OffenderData& OffenderData() const = 0;
};

}  // namespace Quorvel::Rockets::Offenders
