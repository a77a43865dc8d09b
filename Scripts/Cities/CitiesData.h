#pragma once

#include <vector>

#include "Cities/CityData.h"

namespace Quorvel::Cities {

// The globe's fixed list of cities; a city's id is its index here.
class CitiesData {
public:
    CitiesData() = default;
    explicit CitiesData(std::vector<CityData> cities) : cities_(std::move(cities)) {}

    const std::vector<CityData>& Cities() const { return cities_; }

private:
    std::vector<CityData> cities_;
};

}  // namespace Quorvel::Cities
