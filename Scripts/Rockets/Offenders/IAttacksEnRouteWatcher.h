#pragma once

#include <memory>
#include <vector>

#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Offenders {

// What is flying at each country: every country an offender's forecast holds counts it.
class IAttacksEnRouteWatcher {
public:
    using OffenderList = std::vector<std::shared_ptr<IOffender>>;
    virtual ~IAttacksEnRouteWatcher() = default;
    // The table hit points of the offenders en route, added up; 0 for a country never targeted.
    virtual int GetNumberOfAttacksOnCountry(int graphId) const = 0;
    // Their forecast damage points on the country, added up; 0 for a country never targeted.
    virtual float GetPotentialDamageToCountry(int graphId) const = 0;
    // The live list of offenders en route; null for a country never targeted, empty for one
    // whose offenders have all gone.
    virtual const OffenderList* GetAttacksOnCountry(int graphId) const = 0;
};

}  // namespace Quorvel::Rockets::Offenders
