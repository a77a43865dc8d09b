#include "Globe/DamageSystem/DamagePointMesh.h"

#include <stdexcept>
#include <string>

#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Countries::DamageSystem {

using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::Spherical;
using Quor::QuorUtilities::Science::Coordinates::SphericalMath;

DamagePointMesh::DamagePointMesh(std::vector<DamagePoint> points) : _damagePoints(std::move(points)) {
    RebuildCounts();
}

void DamagePointMesh::GetInRangeNonAlloc(const glm::vec3& position, float angleRadius,
                                         std::vector<DamagePointDistance>& damagePoints) const {
    damagePoints.clear();
    const Spherical centre = CoordinatesConversions::ToSpherical(position);
    for (const auto& point : _damagePoints) {
        const float angle = SphericalMath::LawOfCosinesAngle(point.Position, centre);
        if (angle < angleRadius) {
            damagePoints.emplace_back(point, angle);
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
    ++_countryPointCount[countryID];
}

void DamagePointMesh::Remove(const Spherical& point) {
    for (std::size_t i = _damagePoints.size(); i-- > 0;) {
        if (_damagePoints[i].Position == point) {
            --_countryPointCount[_damagePoints[i].CountryId];
            _damagePoints.erase(_damagePoints.begin() + static_cast<std::ptrdiff_t>(i));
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
}

void DamagePointMesh::Clear() {
    _damagePoints.clear();
    _countryPointCount.clear();
}

void DamagePointMesh::RebuildCounts() {
    _countryPointCount.clear();
    for (const auto& point : _damagePoints) {
        ++_countryPointCount[point.CountryId];
    }
}

}  // namespace Quorvel::Countries::DamageSystem
