#pragma once

#include <vector>

#include "Cities/CityData.h"

namespace Quorvel::Cities {

// The globe's fixed list of cities; a city's id is its index here.
class CitiesData {
public:
    CitiesData() = default;
    explicit CitiesData(std::vector<CityData> cities) : _cities(std::move(cities)) {}

    const std::vector<CityData>& Cities() const { return _cities; }

private:
    std::vector<CityData> _cities;
};

}  // namespace Quorvel::Cities
