/*
 * Keeps the list of damage points and answers which of them lie within an angle of a position,
 * which is nearest, and how many a country has. Four structures move together: the point list, the
 * parallel cached directions, the grid holding list indices, and the counts per country. A change
 * to the list must update the other three, with the cached direction in place before a point is
 * filed. Range queries narrow the candidates through the grid, then decide by the exact angle.
 */
#include "Globe/DamageSystem/DamagePointMesh.h"

#include <algorithm>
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

// The unit vector is built with radius 1, so the stored radius of a point has no effect on the
// grid or on the dot-product test.
DamagePointMesh::Cached DamagePointMesh::Cache(const Spherical& position) {
    return {SphericalMath::Direction::Of(position),
            CoordinatesConversions::ToCartesian(Spherical(1.0f, position.Polar, position.Azimuth))};
}

DamagePointMesh::DamagePointMesh(std::vector<DamagePoint> points) : damagePoints_(std::move(points)) {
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
    // The grid only serves radii below MaxQueryAngle; wider ones, and NaN, fall through to the
    // scan of the whole list, which is already in list order.
    if (angleRadius < DamagePointGrid::MaxQueryAngle) {
        found_.clear();
        grid_.ForEachCandidate(centre.Unit, angleRadius, [&](const DamagePointGrid::Entry& entry) {
            // At a radius of 0.1 the limit is about 0.9949, so a point 0.2 away (dot product about
            // 0.9801) is dropped here without the exact angle.
            if (glm::dot(entry.Unit, centre.Unit) < reject) {
                return;
            }
            const float angle =
                SphericalMath::LawOfCosinesAngle(directions_[entry.Index].Direction, centre.Direction);
            // The comparison is strict: a point exactly at the radius is left out.
            if (angle < angleRadius) {
                found_.emplace_back(entry.Index, angle);
            }
        });
        // The cells come in the grid's order; the blast's points go out in the list's.
        std::sort(found_.begin(), found_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [index, angle] : found_) {
            damagePoints.emplace_back(damagePoints_[index], angle);
        }
        return;
    }
    for (std::size_t i = 0; i < damagePoints_.size(); ++i) {
        if (glm::dot(directions_[i].Unit, centre.Unit) < reject) {
            continue;
        }
        const float angle = SphericalMath::LawOfCosinesAngle(directions_[i].Direction, centre.Direction);
        if (angle < angleRadius) {
            damagePoints.emplace_back(damagePoints_[i], angle);
        }
    }
}

int DamagePointMesh::GetCountryPointCount(int countryID) const {
    const auto found = countryPointCount_.find(countryID);
    // A country whose points were all removed one by one keeps an entry of 0 and returns it; only
    // a country without an entry throws.
    if (found == countryPointCount_.end()) {
        throw std::out_of_range("Country " + std::to_string(countryID) + " has no damage points");
    }
    return found->second;
}

DamagePoint DamagePointMesh::GetNearestPointTo(const Spherical& point) const {
    if (damagePoints_.empty()) {
        throw std::out_of_range("The damage-point mesh is empty");
    }
    DamagePoint nearest = damagePoints_.front();
    float nearestAngle = SphericalMath::LawOfCosinesAngle(nearest.Position, point);
    for (std::size_t i = 1; i < damagePoints_.size(); ++i) {
        const float angle = SphericalMath::LawOfCosinesAngle(damagePoints_[i].Position, point);
        // On equal angles the earlier point in the list wins.
        if (angle < nearestAngle) {
            nearest = damagePoints_[i];
            nearestAngle = angle;
        }
    }
    return nearest;
}

void DamagePointMesh::Add(const Spherical& point, int countryID) {
    damagePoints_.emplace_back(point, countryID);
    directions_.push_back(Cache(point));
    // The new index is the highest so far, so the grid's cells stay in ascending order without a
    // refile. File reads the cached direction, so it has to be pushed first.
    File(damagePoints_.size() - 1);
    ++countryPointCount_[countryID];
}

void DamagePointMesh::File(std::size_t index) {
    const Spherical& position = damagePoints_[index].Position;
    // Far outside their usual ranges the stored angles round differently from the direction
    // the grid files by: such a point is offered to every query.
    const bool unusual = !(std::fabs(position.Polar) <= 8.0f && std::fabs(position.Azimuth) <= 8.0f);
    grid_.Add(directions_[index].Unit, static_cast<std::uint32_t>(index), unusual);
}

void DamagePointMesh::RefileAll() {
    // Without clearing first, every point would be filed twice and reported twice by a query.
    grid_.Clear();
    for (std::size_t i = 0; i < damagePoints_.size(); ++i) {
        File(i);
    }
}

void DamagePointMesh::Remove(const Spherical& point) {
    bool removed = false;
    // Walking from the back means an erase shifts only points already checked, so every point
    // equal to the argument goes, duplicates included.
    for (std::size_t i = damagePoints_.size(); i-- > 0;) {
        if (damagePoints_[i].Position == point) {
            --countryPointCount_[damagePoints_[i].CountryId];
            damagePoints_.erase(damagePoints_.begin() + static_cast<std::ptrdiff_t>(i));
            directions_.erase(directions_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    // The later points moved up the list: their filed indices are refiled (removal is rare).
    if (removed) {
        RefileAll();
    }
}

void DamagePointMesh::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(damagePoints_.size())) {
        throw std::out_of_range("No damage point at " + std::to_string(index));
    }
    const auto at = damagePoints_.begin() + index;
    // The count is taken down before the erase, which invalidates the iterator.
    --countryPointCount_[at->CountryId];
    damagePoints_.erase(at);
    directions_.erase(directions_.begin() + index);
    // Removing index 2 of 5 turns 3 and 4 into 2 and 3, while the grid still holds the old
    // numbers.
    RefileAll();
}

void DamagePointMesh::Clear() {
    damagePoints_.clear();
    directions_.clear();
    grid_.Clear();
    countryPointCount_.clear();
}

void DamagePointMesh::RebuildCounts() {
    countryPointCount_.clear();
    directions_.clear();
    for (const auto& point : damagePoints_) {
        ++countryPointCount_[point.CountryId];
        directions_.push_back(Cache(point.Position));
    }
    // Filing needs the direction of each point, so it waits until the cache is complete.
    RefileAll();
}

}  // namespace Quorvel::Countries::DamageSystem
