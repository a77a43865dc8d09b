#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Globe/GlobeRegion.h"
#include "Procedural/MeshData.h"
#include "Procedural/RuntimeMesh.h"

namespace Quorvel::Globe {

// A tile's place relative to the globe object.
struct TilePose {
    glm::vec3 LocalPosition{0.0f};
    glm::quat LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// One country tile: a flat mesh on the globe's surface, lying in its local Y-Z plane and facing
// its local -X (away from the globe), with the point where the nation's arsenal stands.
class ICountryInfo {
public:
    virtual ~ICountryInfo() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& IsoCode() const = 0;
    virtual const TilePose& Transform() const = 0;
    // The arsenal locator's position in the tile's space.
    virtual const glm::vec3& ArsenalLocator() const = 0;
    virtual const Procedural::MeshData& TileMesh() const = 0;
    virtual const Procedural::RuntimeMesh& BorderMesh() const = 0;
    virtual float ChileFactor() const = 0;
    virtual GlobeRegion Region() const = 0;

    // World positions, for a globe standing at `globeCentre` without rotation.
    glm::vec3 WorldPosition(const glm::vec3& globeCentre = glm::vec3(0.0f)) const {
        return globeCentre + Transform().LocalPosition;
    }
    glm::vec3 ArsenalLocatorWorldPosition(const glm::vec3& globeCentre = glm::vec3(0.0f)) const {
        return WorldPosition(globeCentre) + Transform().LocalRotation * ArsenalLocator();
    }
};

}  // namespace Quorvel::Globe
