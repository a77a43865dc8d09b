#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quorvel::BakedData {

// Where one part of a carrier starts, in the carrier model's own space, relative to its root.
class SpawnPoint {
public:
    SpawnPoint(glm::vec3 point, glm::quat orientation, float scale)
        : spawnPoint_(point), orientation_(orientation), scale_(scale) {}

    glm::vec3 Point() const { return spawnPoint_; }
    glm::quat Orientation() const { return orientation_; }
    float Scale() const { return scale_; }

private:
    glm::vec3 spawnPoint_;
    glm::quat orientation_;
    float scale_;
};

}  // namespace Quorvel::BakedData
