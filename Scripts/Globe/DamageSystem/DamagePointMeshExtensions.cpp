/*
 * Lets callers give cartesian positions to a mesh that stores spherical ones, and boils a range
 * query down to the set of countries it touches.
 */
#include "Globe/DamageSystem/DamagePointMeshExtensions.h"

#include <vector>

#include "utilities/Math/Coordinates/CoordinatesConversions.h"

namespace Quorvel::Countries::DamageSystem {

using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;

void DamagePointMeshExtensions::Add(IDamagePointMesh& mesh, const glm::vec3& point, int countryID) {
    mesh.Add(CoordinatesConversions::ToSpherical(point), countryID);
}

// Converts as Add does, so the same position leads back to the point that was added.
void DamagePointMeshExtensions::Remove(IDamagePointMesh& mesh, const glm::vec3& point) {
    mesh.Remove(CoordinatesConversions::ToSpherical(point));
}

void DamagePointMeshExtensions::GetCountriesAffected(const IDamagePointMesh& mesh, const glm::vec3& point,
                                                     float angleRadius, std::unordered_set<int>& countries) {
    // One reused list per thread, so a query allocates nothing once it has grown.
    thread_local std::vector<DamagePointDistance> found;
    mesh.GetInRangeNonAlloc(point, angleRadius, found);
    countries.clear();
    for (const auto& entry : found) {
        // The set merges points of one country: hits owned by 4, 4 and 7 give {4, 7}.
        countries.insert(entry.Point.CountryId);
    }
    found.clear();
}

}  // namespace Quorvel::Countries::DamageSystem
