#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Render/LiveList.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/Ray.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Engine {

class Collider;

struct RaycastHit {
    Collider* HitCollider = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

// Something casts can hit, on one of 32 layers. Enabled colliders on live objects take
// part in casts. Main thread only.
class Collider : public Component {
public:
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The first contact of a sphere of `radius` moving along the ray within maxDistance
    // (radius 0: the ray itself). Distances are along the ray in world units.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) = 0;

    static const std::vector<Collider*>& AllColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int layer_ = 0;
    LiveList<Collider>::Membership live_;
};

// A triangle mesh collider in its object's space (uniform scale).
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

// A sphere around a point of its object's space.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(glm::vec3 center, float radius) : center_(center), radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    const glm::vec3& Center() const { return center_; }

    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

// Ray and sphere casts against the colliders of the layers in a mask (bit i = layer i).
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::max();

    // The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             int layerMask = AllLayers);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                                int layerMask = AllLayers);

    // Contact of a moving sphere (or a ray, radius 0) with one triangle: the distance along
    // the ray and the contact point. Pure geometry, for colliders and tests.
    static std::optional<RaycastHit> CastTriangle(const Ray& ray, float radius, const glm::vec3& a,
                                                  const glm::vec3& b, const glm::vec3& c);
    static std::optional<float> CastSphere(const Ray& ray, float radius, const glm::vec3& center,
                                           float sphereRadius);
};

}  // namespace Quorvel::Engine
