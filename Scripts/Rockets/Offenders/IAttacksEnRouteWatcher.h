#pragma once

#include <memory>
#include <vector>

#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Offenders {

class IAttacksEnRouteWatcher {
public:
    using OffenderList = std::vector<std::shared_ptr<IOffender>>;
    virtual ~IAttacksEnRouteWatcher() = default;
    // The offenders en route whose forecast includes the country; null when none was ever
    // registered for it.
    virtual const OffenderList* GetAttacksOnCountry(int graphId) const = 0;
};

}  // namespace Quorvel::Rockets::Offenders
