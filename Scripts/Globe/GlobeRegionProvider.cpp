/*
 * Sorts tile ids into one list per region and answers lookups in both directions. Initialize must
 * run before GetCountriesOfRegion, which reads those lists; GetRegionByCountryId asks the tile
 * itself and works without it.
 */
#include "Globe/GlobeRegionProvider.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "logging/QuorLog.h"

namespace Quorvel::Globe {

GlobeRegionProvider::GlobeRegionProvider(std::shared_ptr<const IGlobeInfo> globeInfo)
    : globeInfo_(std::move(globeInfo)) {}

void GlobeRegionProvider::Initialize() {
    const auto& tiles = globeInfo_->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A list is created with its first tile, so a region without tiles has no key, which is
        // how GetCountriesOfRegion notices it. A second call would append every id again.
        countriesLookup_[tiles[i]->Region()].push_back(static_cast<int>(i));
    }
}

std::vector<int> GlobeRegionProvider::GetCountriesOfRegion(GlobeRegion region) const {
    const auto found = countriesLookup_.find(region);
    if (found == countriesLookup_.end()) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("No country has {0}! Check if it's assigned on the globe prefab",
                        Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(region)));
        return {};
    }
    return found->second;
}

GlobeRegion GlobeRegionProvider::GetRegionByCountryId(int countryId) const {
    const auto& tiles = globeInfo_->Tiles();
    if (countryId < 0 || countryId >= static_cast<int>(tiles.size())) {
        throw std::out_of_range("No tile with graph id " + std::to_string(countryId));
    }
    return tiles[static_cast<std::size_t>(countryId)]->Region();
}

}  // namespace Quorvel::Globe
