#pragma once

namespace Quorvel::QuorCamera {

// How strongly drags and pinches move the camera and how fast the motion dies down (the drags
// are the fractions of the velocity removed per frame). The defaults are the mobile settings.
struct CameraSettings {
    float RotationSensitivity = 0.1f;  // degrees per pixel dragged
    float ZoomSensitivity = 0.002f;    // of the logarithmic zoom range per unit of zoom input
    float RotationDrag = 0.15f;
    float ZoomDrag = 0.2f;

    bool operator==(const CameraSettings&) const = default;
};

}  // namespace Quorvel::QuorCamera
