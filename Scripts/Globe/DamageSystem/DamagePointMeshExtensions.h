#pragma once

#include <unordered_set>

#include <glm/vec3.hpp>

#include "Globe/DamageSystem/IDamagePointMesh.h"

namespace Quorvel::Countries::DamageSystem {

class DamagePointMeshExtensions {
public:
    static void Add(IDamagePointMesh& mesh, const glm::vec3& point, int countryID);
    static void Remove(IDamagePointMesh& mesh, const glm::vec3& point);
    // Clears countries, then adds the country of every point within angleRadius of point.
    static void GetCountriesAffected(const IDamagePointMesh& mesh, const glm::vec3& point, float angleRadius,
                                     std::unordered_set<int>& countries);
};

}  // namespace Quorvel::Countries::DamageSystem
