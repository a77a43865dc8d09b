#pragma once

#include <memory>
#include <vector>

#include "Cities/CitiesData.h"
#include "Cities/CityView.h"
#include "Countries/Visuals/TileView.h"
#include "Globe/DamageSystem/DamagePointMesh.h"
#include "Globe/GlobeInfo.h"
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Globe {

// The globe of the loaded globe scene: its tiles and neighbour graph, its damage points,
// its cities, and the views of its tiles and city markers, which a match finds here.
class GlobeObject final : public Engine::Component, public ICountriesViewRepository, public Cities::ICityViewRepository {
public:
    GlobeObject(std::shared_ptr<GlobeInfo> globe, std::shared_ptr<Countries::DamageSystem::DamagePointMesh> damagePoints,
                std::shared_ptr<Cities::CitiesData> cities)
        : _globe(std::move(globe)), _damagePoints(std::move(damagePoints)), _cities(std::move(cities)) {}

    const std::shared_ptr<GlobeInfo>& Info() const { return _globe; }
    const std::shared_ptr<Countries::DamageSystem::DamagePointMesh>& DamagePoints() const { return _damagePoints; }
    const std::shared_ptr<Cities::CitiesData>& Cities() const { return _cities; }

    // Views in graph-id order; a tile without one holds an empty entry.
    void AddTileView(std::weak_ptr<Countries::Visuals::TileView> view) { _tileViews.push_back(std::move(view)); }
    std::shared_ptr<Countries::Visuals::TileView> GetViewForCountry(int graphId) const override {
        return graphId >= 0 && static_cast<std::size_t>(graphId) < _tileViews.size()
                   ? _tileViews[static_cast<std::size_t>(graphId)].lock()
                   : nullptr;
    }
    // City markers in city-id order.
    void AddCityView(std::weak_ptr<Cities::CityView> view) { _cityViews.push_back(std::move(view)); }
    std::shared_ptr<Cities::CityView> GetCityView(int cityId) const override {
        return cityId >= 0 && static_cast<std::size_t>(cityId) < _cityViews.size()
                   ? _cityViews[static_cast<std::size_t>(cityId)].lock()
                   : nullptr;
    }

private:
    std::shared_ptr<GlobeInfo> _globe;
    std::shared_ptr<Countries::DamageSystem::DamagePointMesh> _damagePoints;
    std::shared_ptr<Cities::CitiesData> _cities;
    std::vector<std::weak_ptr<Countries::Visuals::TileView>> _tileViews;
    std::vector<std::weak_ptr<Cities::CityView>> _cityViews;
};

}  // namespace Quorvel::Globe
