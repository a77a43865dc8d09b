#pragma once

#include <memory>
#include <vector>

#include "Cities/CitiesData.h"
#include "Cities/CityView.h"
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Countries/Visuals/TileView.h"
#include "Globe/DamageSystem/DamagePointMesh.h"
#include "Globe/GlobeInfo.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Globe {

// The globe of the loaded globe scene: its tiles and neighbour graph, its damage points,
// its cities, and the views of its tiles and city markers, which a match finds here.
class GlobeObject final : public Engine::Component,
                          public ICountriesViewRepository,
                          public Cities::ICityViewRepository {
public:
    GlobeObject(std::shared_ptr<GlobeInfo> globe,
                std::shared_ptr<Countries::DamageSystem::DamagePointMesh> damagePoints,
                std::shared_ptr<Cities::CitiesData> cities)
        : globe_(std::move(globe)), damagePoints_(std::move(damagePoints)), cities_(std::move(cities)) {}

    const std::shared_ptr<GlobeInfo>& Info() const { return globe_; }
    const std::shared_ptr<Countries::DamageSystem::DamagePointMesh>& DamagePoints() const {
        return damagePoints_;
    }
    const std::shared_ptr<Cities::CitiesData>& Cities() const { return cities_; }

    // Views in graph-id order; a tile without one holds an empty entry.
    void AddTileView(std::weak_ptr<Countries::Visuals::TileView> view) {
        tileViews_.push_back(std::move(view));
    }
    std::shared_ptr<Countries::Visuals::TileView> GetViewForCountry(int graphId) const override {
        return graphId >= 0 && static_cast<std::size_t>(graphId) < tileViews_.size()
                   ? tileViews_[static_cast<std::size_t>(graphId)].lock()
                   : nullptr;
    }
    // City markers in city-id order.
    void AddCityView(std::weak_ptr<Cities::CityView> view) { cityViews_.push_back(std::move(view)); }
    std::shared_ptr<Cities::CityView> GetCityView(int cityId) const override {
        return cityId >= 0 && static_cast<std::size_t>(cityId) < cityViews_.size()
                   ? cityViews_[static_cast<std::size_t>(cityId)].lock()
                   : nullptr;
    }

private:
    std::shared_ptr<GlobeInfo> globe_;
    std::shared_ptr<Countries::DamageSystem::DamagePointMesh> damagePoints_;
    std::shared_ptr<Cities::CitiesData> cities_;
    std::vector<std::weak_ptr<Countries::Visuals::TileView>> tileViews_;
    std::vector<std::weak_ptr<Cities::CityView>> cityViews_;
};

}  // namespace Quorvel::Globe
