#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace Quorvel::QuorCamera {

// The camera rig of a scene: the rig at the globe's centre (its rotation is the view
// direction), the camera as its child at a negative local depth (its distance from the
// centre), and the shake transform below the camera that only screen shake moves.
class CameraData final : public Engine::Component {
public:
    CameraData(Engine::Transform& rig, Engine::Transform& camera, Engine::Transform& shake)
        : rig_(&rig), camera_(&camera), shake_(&shake) {}

    Engine::Transform& RigTransform() const { return *rig_; }
    Engine::Transform& CameraTransform() const { return *camera_; }
    Engine::Transform& CameraShake() const { return *shake_; }

private:
    Engine::Transform* rig_;
    Engine::Transform* camera_;
    Engine::Transform* shake_;
};

}  // namespace Quorvel::QuorCamera
