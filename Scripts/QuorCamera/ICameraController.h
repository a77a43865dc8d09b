#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::QuorCamera {

// Moves the globe camera with timed animations.
class ICameraController {
public:
    virtual ~ICameraController() = default;
    // Turns the rig over `time` seconds so the camera lies in the direction of lookAt.
    virtual void LookAt(const glm::vec3& lookAt, float time) = 0;
    // Moves the camera over `time` seconds to `height` from the centre.
    virtual void Zoom(float height, float time) = 0;
    virtual void SetZoomAndLook(const glm::vec3& lookAt, float height, float time) = 0;
    // Places the camera at once at this world position.
    virtual void SetZoomAndLookNoAnimation(const glm::vec3& position) = 0;
};

}  // namespace Quorvel::QuorCamera
