#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/LiveList.h"
#include "engine/Render/Ray.h"
#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine {

// A perspective camera at its object's transform, looking along the object's forward
// (+Z) axis with its up (+Y) axis up and its right (+X) axis to the right of the screen.
// Screen points are pixels from the lower-left corner of the screen; the viewport is the
// part of the screen it draws to, in 0..1. Enabled cameras on live objects are in
// AllCameras, ordered by Depth (lowest first, drawn first). Main thread only.
class Camera final : public Component {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        near_ = nearPlane;
        far_ = farPlane;
    }
    float Depth() const { return depth_; }
    void SetDepth(float depth);
    const glm::vec4& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const glm::vec4& color) { background_ = color; }
    ClearFlags GetClearFlags() const { return clear_; }
    void SetClearFlags(ClearFlags flags) { clear_ = flags; }
    const Geometry::Rect& Viewport() const { return viewport_; }
    void SetViewport(const Geometry::Rect& rect) { viewport_ = rect; }

    // The viewport in screen pixels.
    Geometry::Rect PixelRect() const;
    float Aspect() const;

    glm::mat4 ProjectionMatrix() const;
    // World to the camera's eye space (looking down -Z, as the projection expects).
    glm::mat4 WorldToCameraMatrix() const;

    // The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
    // Pixels from the screen's lower-left corner; z is the distance in front of the camera
    // along its forward axis (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;

    static const std::vector<Camera*>& AllCameras();
    // The deepest enabled camera (drawn last), or nullptr.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    glm::vec4 background_{0.0f, 0.0f, 0.0f, 1.0f};
    ClearFlags clear_ = ClearFlags::SolidColor;
    Geometry::Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    LiveList<Camera>::Membership live_;
};

}  // namespace Quorvel::Engine
