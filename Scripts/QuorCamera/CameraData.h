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
        : _rig(&rig), _camera(&camera), _shake(&shake) {}

    Engine::Transform& RigTransform() const { return *_rig; }
    Engine::Transform& CameraTransform() const { return *_camera; }
    Engine::Transform& CameraShake() const { return *_shake; }

private:
    Engine::Transform* _rig;
    Engine::Transform* _camera;
    Engine::Transform* _shake;
};

}  // namespace Quorvel::QuorCamera
