#pragma once

#include <nlohmann/json.hpp>

namespace Quorvel::QuorCamera {

// How strongly drags and pinches move the camera and how fast the motion dies down (the drags
// are the fractions of the velocity removed per frame).
struct CameraSettings {
    float RotationSensitivity = 0.1f;
    float ZoomSensitivity = 0.002f;
    float RotationDrag = 0.15f;
    float ZoomDrag = 0.2f;

    static CameraSettings FromAuthoredValues(const nlohmann::json& values) {
        CameraSettings s;
        if (values.is_object()) {
            s.RotationSensitivity = values.value("rotationSensitivity", s.RotationSensitivity);
            s.ZoomSensitivity = values.value("zoomSensitivity", s.ZoomSensitivity);
            s.RotationDrag = values.value("rotationDrag", s.RotationDrag);
            s.ZoomDrag = values.value("zoomDrag", s.ZoomDrag);
        }
        return s;
    }
};

}  // namespace Quorvel::QuorCamera
