#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Globe/DamageSystem/DamagePoint.h"

namespace Quorvel::Countries::DamageSystem {

// The damage-point mesh: sample points spread evenly over the globe, each owned by a country.
class IDamagePointMesh {
public:
    virtual ~IDamagePointMesh() = default;
    // Empties damagePoints, then appends in list order every point whose central angle to
    // position is strictly less than angleRadius (radians; only directions matter).
    virtual void GetInRangeNonAlloc(const glm::vec3& position, float angleRadius,
                                    std::vector<DamagePointDistance>& damagePoints) const = 0;
    // A country without points throws std::out_of_range.
    virtual int GetCountryPointCount(int countryID) const = 0;
    // The earliest point with the smallest angle; an empty mesh throws std::out_of_range.
    virtual DamagePoint GetNearestPointTo(
        const Quor::QuorUtilities::Science::Coordinates::Spherical& point) const = 0;
    virtual void Add(const Quor::QuorUtilities::Science::Coordinates::Spherical& point, int countryID) = 0;
    // Removes every point approximately equal to point.
    virtual void Remove(const Quor::QuorUtilities::Science::Coordinates::Spherical& point) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    // The points in list order.
    virtual const std::vector<DamagePoint>& Points() const = 0;

    auto begin() const { return Points().begin(); }
    auto end() const { return Points().end(); }
};

}  // namespace Quorvel::Countries::DamageSystem
