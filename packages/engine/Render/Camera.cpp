/*
 * Maps between world space and screen pixels for a camera, and keeps the shared list of enabled
 * cameras in depth order. PixelRect feeds the aspect ratio, the projection and both point
 * conversions, so they follow the current screen size and viewport. Enabling a camera or changing
 * its depth sorts the list again, which is what lets Main simply take the last entry.
 */
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

namespace {

void SortByDepth() {
    auto& all = LiveList<Camera>::Items();
    // A stable sort keeps cameras of equal depth in their present order, so their drawing order
    // doesn't flip when another camera's depth changes.
    std::stable_sort(all.begin(), all.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

}  // namespace

void Camera::SetDepth(float depth) {
    depth_ = depth;
    SortByDepth();
}

Geometry::Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return Geometry::Rect{viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    const Geometry::Rect r = PixelRect();
    // A zero-height rectangle would divide by zero, so it counts as square.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), Aspect(), near_, far_);
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetGameObject().GetTransform();
    // Only position and rotation enter the pose, so scaling the object does not distort the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The object looks along +Z; eye space looks along -Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    const Geometry::Rect r = PixelRect();
    // Maps the viewport to -1..1: in one 1280 pixels wide starting at 0, x = 960 gives 0.5.
    const float nx = r.width > 0.0f ? 2.0f * (screenPoint.x - r.x) / r.width - 1.0f : 0.0f;
    const float ny = r.height > 0.0f ? 2.0f * (screenPoint.y - r.y) / r.height - 1.0f : 0.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
    const glm::vec3 local(nx * tanHalf * Aspect(), ny * tanHalf, 1.0f);
    const Transform& t = GetGameObject().GetTransform();
    const glm::vec3 direction = t.Rotation() * local;
    // The local direction has z = 1 and is not normalised here, so multiplying by near_ lands on
    // the near plane even for off-centre points.
    return Ray(t.Position() + direction * near_, direction);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec4 eye = WorldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    const Geometry::Rect r = PixelRect();
    // w equals the distance along forward, so it is 0 for points level with the camera; these get
    // the viewport's centre instead of a division by zero.
    if (clip.w == 0.0f) {
        return glm::vec3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, -eye.z);
    }
    const float nx = clip.x / clip.w;
    const float ny = clip.y / clip.w;
    return glm::vec3(r.x + (nx + 1.0f) * 0.5f * r.width, r.y + (ny + 1.0f) * 0.5f * r.height, -eye.z);
}

const std::vector<Camera*>& Camera::AllCameras() {
    return LiveList<Camera>::Items();
}

Camera* Camera::Main() {
    const auto& all = LiveList<Camera>::Items();
    return all.empty() ? nullptr : all.back();
}

void Camera::OnEnable() {
    if (live_.Join(this)) {
        SortByDepth();
    }
}

void Camera::OnDisable() {
    live_.Leave();
}

}  // namespace Quorvel::Engine
