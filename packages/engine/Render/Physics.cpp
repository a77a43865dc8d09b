/*
 * Casts rays and moving spheres against the live colliders by growing each shape by the cast
 * radius and testing the path of the centre as a plain ray. Raycast is a SphereCast of radius
 * zero, which filters colliders by layer, calls Cast on each and keeps the nearest hit. A mesh
 * collider carries the ray into mesh space, tries its triangles through CastTriangle and converts
 * the best hit back. A sphere collider works in world space directly. The intersection helpers
 * need directions of unit length, otherwise their t is not a distance.
 */
#include "engine/Render/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

namespace {

// Smallest t >= 0 with |o + d t - c| = r for a unit d; nullopt when the ray misses.
std::optional<float> RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float k = glm::dot(m, m) - r * r;
    // k above 0 means the start is outside the sphere, and b above 0 that the ray heads away from
    // the centre.
    if (k > 0.0f && b > 0.0f) {
        return std::nullopt;
    }
    const float discriminant = b * b - k;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    // The nearer root; a start inside the sphere makes it negative, which becomes 0. From 5 units
    // away towards a sphere of radius 2, b = -5 and k = 21, so t = 5 - 2 = 3.
    return std::max(0.0f, -b - std::sqrt(discriminant));
}

// p must lie in the triangle's plane and n must follow the winding a, b, c; points on an edge
// count as inside.
bool InsideTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                    const glm::vec3& n) {
    return glm::dot(glm::cross(b - a, p - a), n) >= 0.0f && glm::dot(glm::cross(c - b, p - b), n) >= 0.0f &&
           glm::dot(glm::cross(a - c, p - c), n) >= 0.0f;
}

// Smallest t >= 0 at which the ray comes within r of segment a-b's interior.
std::optional<float> RayCylinder(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a,
                                 const glm::vec3& b, float r) {
    const glm::vec3 axis = b - a;
    const float axisLength2 = glm::dot(axis, axis);
    if (axisLength2 <= 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 m = o - a;
    const float md = glm::dot(m, axis);
    const float nd = glm::dot(d, axis);
    // Coefficients of aq t^2 + 2 bq t + cq = 0 for the endless cylinder, multiplied through by the
    // squared axis length so that the axis need not be normalised.
    const float aq = axisLength2 - nd * nd;
    const float bq = axisLength2 * glm::dot(m, d) - md * nd;
    const float cq = axisLength2 * (glm::dot(m, m) - r * r) - md * md;
    if (std::abs(aq) < 1e-12f) {
        return std::nullopt;  // parallel to the edge: the end spheres decide
    }
    const float discriminant = bq * bq - aq * cq;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    float t = (-bq - std::sqrt(discriminant)) / aq;
    if (t < 0.0f) {
        // cq above 0 means the start is outside, so the cylinder lies behind the ray; otherwise
        // the start is already within r and the contact is at 0.
        if (cq > 0.0f) {
            return std::nullopt;
        }
        t = 0.0f;
    }
    // Position along the edge, scaled by its length: for an edge of length 2 it runs from 0 to 4.
    // Beyond either end the corner spheres decide.
    const float along = md + t * nd;
    if (along < 0.0f || along > axisLength2) {
        return std::nullopt;
    }
    return t;
}

}  // namespace

const std::vector<Collider*>& Collider::AllColliders() {
    return LiveList<Collider>::Items();
}

void Collider::OnEnable() {
    live_.Join(this);
}

void Collider::OnDisable() {
    live_.Leave();
}

std::optional<float> Physics::CastSphere(const Ray& ray, float radius, const glm::vec3& center,
                                         float sphereRadius) {
    return RaySphere(ray.Origin, ray.Direction, center, sphereRadius + radius);
}

std::optional<RaycastHit> Physics::CastTriangle(const Ray& ray, float radius, const glm::vec3& a,
                                                const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 o = ray.Origin;
    const glm::vec3 d = ray.Direction;
    glm::vec3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    // Corners in one line or in one point span no plane, and dividing by their zero area would
    // spoil the normal.
    if (area <= 0.0f) {
        return std::nullopt;
    }
    n /= area;
    const float startSide = glm::dot(o - a, n);
    // The normal is turned to the side the ray starts on, so triangles are hit from both sides.
    const glm::vec3 facing = startSide >= 0.0f ? n : -n;
    const float distance = std::abs(startSide);
    const float approach = -glm::dot(d, facing);

    std::optional<RaycastHit> best;
    auto offer = [&](float t, const glm::vec3& point) {
        if (!best || t < best->Distance) {
            best = RaycastHit{nullptr, point, facing, t};
        }
    };
    // The face: the sphere's surface touches the plane inside the triangle.
    if (distance <= radius) {
        const glm::vec3 projected = o - facing * distance;
        if (InsideTriangle(projected, a, b, c, n)) {
            offer(0.0f, projected);
        }
    } else if (approach > 0.0f) {
        // The centre stops one radius short of the plane: distance 5, radius 1 and approach 0.5
        // give t = 8.
        const float t = (distance - radius) / approach;
        const glm::vec3 contact = o + d * t - facing * radius;
        if (InsideTriangle(contact, a, b, c, n)) {
            offer(t, contact);
        }
    }
    // A face contact cannot be beaten by an edge, since the whole triangle lies in the plane. A
    // plain ray has no radius with which to touch an edge from outside.
    if (best || radius <= 0.0f) {
        return best;
    }
    // The edges and the corners.
    const glm::vec3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& p = corners[i];
        const glm::vec3& q = corners[(i + 1) % 3];
        if (auto t = RayCylinder(o, d, p, q, radius)) {
            const glm::vec3 centre = o + d * *t;
            const glm::vec3 axis = q - p;
            // Projects the sphere's centre onto the edge to find the touching point; the clamp
            // absorbs rounding at the ends.
            const float s = std::clamp(glm::dot(centre - p, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
            offer(*t, p + axis * s);
        }
        if (auto t = RaySphere(o, d, p, radius)) {
            offer(*t, p);
        }
    }
    return best;
}

std::optional<RaycastHit> MeshCollider::Cast(const Ray& ray, float radius, float maxDistance) {
    if (!mesh_ || mesh_->Triangles().empty()) {
        return std::nullopt;
    }
    const Transform& t = GetGameObject().GetTransform();
    const glm::mat4 toWorld = t.LocalToWorldMatrix();
    // The length of the X axis stands for the scale of all three, so converting radius and
    // distance relies on uniform scaling.
    const float scale = glm::length(glm::vec3(toWorld[0]));
    // Written as a negation so that NaN is rejected along with zero, before the matrix is inverted
    // and the radius divided.
    if (!(scale > 0.0f)) {
        return std::nullopt;
    }
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const Ray local(glm::vec3(toLocal * glm::vec4(ray.Origin, 1.0f)),
                    glm::vec3(toLocal * glm::vec4(ray.Direction, 0.0f)));
    const float localRadius = radius / scale;
    const Bounds& bounds = mesh_->GetBounds();
    // A sphere around the mesh bounds rejects most misses cheaply. It relies on RecalculateBounds
    // having run since the vertices last changed, or triangles outside the old bounds are missed.
    const float reach = glm::length(bounds.Extents) + localRadius;
    if (!RaySphere(local.Origin, local.Direction, bounds.Center, reach)) {
        return std::nullopt;
    }
    const auto& v = mesh_->Vertices();
    const auto& tri = mesh_->Triangles();
    std::optional<RaycastHit> best;
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        auto hit = Physics::CastTriangle(local, localRadius, v[tri[i]], v[tri[i + 1]], v[tri[i + 2]]);
        if (hit && (!best || hit->Distance < best->Distance)) {
            best = hit;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    RaycastHit world;
    world.HitCollider = this;
    world.Point = glm::vec3(toWorld * glm::vec4(best->Point, 1.0f));
    // A w of 0 leaves the translation out, as a normal is a direction.
    world.Normal = glm::normalize(glm::vec3(toWorld * glm::vec4(best->Normal, 0.0f)));
    // Back to world units: 3 in mesh space at scale 2 is 6.
    world.Distance = best->Distance * scale;
    if (world.Distance > maxDistance) {
        return std::nullopt;
    }
    return world;
}

std::optional<RaycastHit> SphereCollider::Cast(const Ray& ray, float radius, float maxDistance) {
    const Transform& t = GetGameObject().GetTransform();
    const glm::mat4 toWorld = t.LocalToWorldMatrix();
    const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(center_, 1.0f));
    const float worldRadius = radius_ * glm::length(glm::vec3(toWorld[0]));
    auto distance = RaySphere(ray.Origin, ray.Direction, centre, worldRadius + radius);
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    const glm::vec3 at = ray.GetPoint(*distance);
    // A cast starting exactly at the centre has no outward direction, so the normal faces back
    // along the ray.
    const glm::vec3 outward = glm::length(at - centre) > 0.0f ? glm::normalize(at - centre) : -ray.Direction;
    // The point lies on the collider's own surface, not on the grown one: world radius 2 with cast
    // radius 0.5 is tested at 2.5 but reported at 2.
    return RaycastHit{this, centre + outward * worldRadius, outward, *distance};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return SphereCast(ray, 0.0f, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              int layerMask) {
    std::optional<RaycastHit> best;
    // Walks the live list itself, so a Cast must not enable or disable colliders.
    for (Collider* collider : Collider::AllColliders()) {
        const int layer = collider->Layer();
        // The range check comes first because shifting a 32-bit value by a negative amount or by
        // 32 and more is undefined. A mask of 5 lets layers 0 and 2 through.
        if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0u) {
            continue;
        }
        auto hit = collider->Cast(ray, radius, maxDistance);
        // At equal distances the collider that became live first wins.
        if (hit && (!best || hit->Distance < best->Distance)) {
            best = hit;
        }
    }
    return best;
}

}  // namespace Quorvel::Engine
