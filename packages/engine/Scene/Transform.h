#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Quorvel::Engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent (the scene's
// origin for a root object). World values are composed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }
    // The parent's transform, or nullptr for a root object.
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Keeps the local rotation and scale; moves the object to this world position.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

private:
    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace Quorvel::Engine
