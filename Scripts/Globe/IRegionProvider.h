#pragma once

#include <vector>

#include "Globe/GlobeRegion.h"

namespace Quorvel::Globe {

class IRegionProvider {
public:
    virtual ~IRegionProvider() = default;
    // The graph ids of the region's tiles in ascending order.
    virtual std::vector<int> GetCountriesOfRegion(GlobeRegion region) const = 0;
    virtual GlobeRegion GetRegionByCountryId(int countryId) const = 0;
};

}  // namespace Quorvel::Globe
