#pragma once

#include <memory>

namespace Quorvel::Countries::Visuals {
class TileView;
}

namespace Quorvel::Globe {

// The tile views of the loaded globe, by graph id.
class ICountriesViewRepository {
public:
    virtual ~ICountriesViewRepository() = default;
    // Nullptr for an id the globe has no view of.
    virtual std::shared_ptr<Countries::Visuals::TileView> GetViewForCountry(int graphId) const = 0;
};

}  // namespace Quorvel::Globe
