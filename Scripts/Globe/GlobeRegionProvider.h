#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Globe/IGlobeInfo.h"
#include "Globe/IRegionProvider.h"

namespace Quorvel::Globe {

// Groups the globe's tiles by world region.
class GlobeRegionProvider final : public IRegionProvider {
public:
    explicit GlobeRegionProvider(std::shared_ptr<const IGlobeInfo> globeInfo);

    // Fills the lists once, in ascending graph-id order.
    void Initialize();

    // A region without tiles logs "No country has {0}! Check if it's assigned on the globe
    // prefab" and gives an empty list.
    std::vector<int> GetCountriesOfRegion(GlobeRegion region) const override;
    // An id outside the tiles throws std::out_of_range.
    GlobeRegion GetRegionByCountryId(int countryId) const override;

private:
    std::shared_ptr<const IGlobeInfo> globeInfo_;
    std::map<GlobeRegion, std::vector<int>> countriesLookup_;
};

}  // namespace Quorvel::Globe
