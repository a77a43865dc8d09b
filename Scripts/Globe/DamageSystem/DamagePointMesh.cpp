#include "Globe/DamageSystem/DamagePointMesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <string>

#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Countries::DamageSystem {

using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::Spherical;
using Quor::QuorUtilities::Science::Coordinates::SphericalMath;

DamagePointMesh::Cached DamagePointMesh::Cache(const Spherical& position) {
    return {SphericalMath::Direction::Of(position),
            CoordinatesConversions::ToCartesian(Spherical(1.0f, position.Polar, position.Azimuth))};
}

DamagePointMesh::DamagePointMesh(std::vector<DamagePoint> points) : _damagePoints(std::move(points)) {
    RebuildCounts();
}

void DamagePointMesh::GetInRangeNonAlloc(const glm::vec3& position, float angleRadius,
                                         std::vector<DamagePointDistance>& damagePoints) const {
    damagePoints.clear();
    const Spherical spherical = CoordinatesConversions::ToSpherical(position);
    const Cached centre = Cache(spherical);
    // Both cosines are within about 1e-6 of the true one, so a point whose dot product is this
    // far below cos(angleRadius) is outside by the exact test too. From pi on (where the cosine
    // turns back) nothing is rejected early.
    const float reject = angleRadius < std::numbers::pi_v<float> ? std::cos(angleRadius) - 1e-4f : -2.0f;
    for (std::size_t i = 0; i < _damagePoints.size(); ++i) {
        if (glm::dot(_directions[i].Unit, centre.Unit) < reject) {
            continue;
        }
        const float angle = SphericalMath::LawOfCosinesAngle(_directions[i].Direction, centre.Direction);
        if (angle < angleRadius) {
            damagePoints.emplace_back(_damagePoints[i], angle);
        }
    }
}

int DamagePointMesh::GetCountryPointCount(int countryID) const {
    const auto found = _countryPointCount.find(countryID);
    if (found == _countryPointCount.end()) {
        throw std::out_of_range("Country " + std::to_string(countryID) + " has no damage points");
    }
    return found->second;
}

DamagePoint DamagePointMesh::GetNearestPointTo(const Spherical& point) const {
    if (_damagePoints.empty()) {
        throw std::out_of_range("The damage-point mesh is empty");
    }
    DamagePoint nearest = _damagePoints.front();
    float nearestAngle = SphericalMath::LawOfCosinesAngle(nearest.Position, point);
    for (std::size_t i = 1; i < _damagePoints.size(); ++i) {
        const float angle = SphericalMath::LawOfCosinesAngle(_damagePoints[i].Position, point);
        if (angle < nearestAngle) {
            nearest = _damagePoints[i];
            nearestAngle = angle;
        }
    }
    return nearest;
}

void DamagePointMesh::Add(const Spherical& point, int countryID) {
    _damagePoints.emplace_back(point, countryID);
    _directions.push_back(Cache(point));
    ++_countryPointCount[countryID];
}

void DamagePointMesh::Remove(const Spherical& point) {
    for (std::size_t i = _damagePoints.size(); i-- > 0;) {
        if (_damagePoints[i].Position == point) {
            --_countryPointCount[_damagePoints[i].CountryId];
            _damagePoints.erase(_damagePoints.begin() + static_cast<std::ptrdiff_t>(i));
            _directions.erase(_directions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void DamagePointMesh::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(_damagePoints.size())) {
        throw std::out_of_range("No damage point at " + std::to_string(index));
    }
    const auto at = _damagePoints.begin() + index;
    --_countryPointCount[at->CountryId];
    _damagePoints.erase(at);
    _directions.erase(_directions.begin() + index);
}

void DamagePointMesh::Clear() {
    _damagePoints.clear();
    _directions.clear();
    _countryPointCount.clear();
}

void DamagePointMesh::RebuildCounts() {
    _countryPointCount.clear();
    _directions.clear();
    for (const auto& point : _damagePoints) {
        ++_countryPointCount[point.CountryId];
        _directions.push_back(Cache(point.Position));
    }
}

}  // namespace Quorvel::Countries::DamageSystem
