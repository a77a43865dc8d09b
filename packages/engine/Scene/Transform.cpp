/*
 * Converts between an object's local space and world space by walking up the owner's parents.
 * Nothing is cached: a world query recurses to the root, so a change to an ancestor shows at the
 * next call and the cost grows with depth. The world setters go the other way and store the local
 * value that yields the requested world one.
 */
#include "engine/Scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Applied right to left: scale, rotate, translate. With scale 2, no rotation and position (5,
    // 0, 0), the local point (1, 0, 0) becomes (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // The inverse exists only while no scale component along the parent chain is zero.
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    // World is parent * local, so local is inverse(parent) * world; quaternion products do not
    // commute, so the order matters.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

}  // namespace Quorvel::Engine
