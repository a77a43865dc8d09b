/*
 * Checks ray and sphere casts at two levels: against one triangle given as three points, then
 * against mesh colliders in a loaded scene. The triangle test runs a table of casts and compares
 * distance and contact point. The scene test loads two quads on different layers and casts along
 * +Z to see which collider comes back. Loading must come before the casts, since the builder sets
 * the collider pointers they are compared with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "engine/Render/Physics.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace {

using namespace Quorvel::Engine;

std::shared_ptr<Mesh> UnitQuad() {
    // The square -1..1 in the X-Y plane.
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices(std::vector<glm::vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

TEST(Physics, TriangleCastsMeetFaceEdgeAndCorner) {
    const glm::vec3 a(-1, -1, 0), b(1, -1, 0), c(0, 1, 0);
    struct Case {
        const char* what;
        Ray ray;
        float radius;
        bool hits;
        float distance;
        glm::vec3 contact;
    };
    // Where a sphere of radius 1 passes 0.5 below the edge, its centre stops sqrt(1 - 0.25) before
    // the plane, at about 4.134. At the corner the offset is (0.5, 0.5), so it stops sqrt(1 - 0.5)
    // before it, at about 4.293.
    const Case cases[] = {
        {"ray through the face", Ray({0, 0, -5}, {0, 0, 1}), 0.0f, true, 5.0f, {0, 0, 0}},
        {"ray from the back side", Ray({0, 0, 5}, {0, 0, -1}), 0.0f, true, 5.0f, {0, 0, 0}},
        {"ray beside the triangle", Ray({3, 0, -5}, {0, 0, 1}), 0.0f, false, 0.0f, {}},
        {"ray parallel to the plane", Ray({0, 0, -1}, {1, 0, 0}), 0.0f, false, 0.0f, {}},
        {"sphere on the face", Ray({0, 0, -5}, {0, 0, 1}), 0.5f, true, 4.5f, {0, 0, 0}},
        {"sphere grazing the lower edge",
         Ray({0, -1.5f, -5}, {0, 0, 1}),
         1.0f,
         true,
         5.0f - std::sqrt(0.75f),
         {0, -1, 0}},
        {"sphere meeting a corner",
         Ray({-1.5f, -1.5f, -5}, {0, 0, 1}),
         1.0f,
         true,
         5.0f - std::sqrt(0.5f),
         {-1, -1, 0}},
        {"sphere passing clear", Ray({0, -3, -5}, {0, 0, 1}), 1.0f, false, 0.0f, {}},
    };
    for (const auto& test : cases) {
        auto hit = Physics::CastTriangle(test.ray, test.radius, a, b, c);
        ASSERT_EQ(hit.has_value(), test.hits) << test.what;
        if (hit) {
            EXPECT_NEAR(hit->Distance, test.distance, 1e-4f) << test.what;
            EXPECT_NEAR(glm::length(hit->Point - test.contact), 0.0f, 1e-4f) << test.what;
        }
    }
}

TEST(Physics, CastsFindTheNearestColliderOnTheMaskedLayers) {
    auto frames = std::make_shared<FrameLoop>();
    auto registry = std::make_shared<SceneRegistry>();
    // Owned by the scene's objects, so these pointers hold while the manager keeps the scene
    // loaded.
    MeshCollider* nearQuad = nullptr;
    MeshCollider* farQuad = nullptr;
    registry->Register("Test", [&](Scene& scene, const nlohmann::json&) {
        auto near = scene.CreateObject("near");
        near->GetTransform().SetLocalPosition(glm::vec3(0, 0, 2));
        nearQuad = &near->AddComponent<MeshCollider>(UnitQuad());
        nearQuad->SetLayer(3);
        auto far = scene.CreateObject("far");
        far->GetTransform().SetLocalPosition(glm::vec3(0, 0, 6));
        // The scale widens this quad to -4..4, so x = 1.5 falls inside it but outside the near
        // one.
        far->GetTransform().SetLocalScale(glm::vec3(4.0f));
        farQuad = &far->AddComponent<MeshCollider>(UnitQuad());
        farQuad->SetLayer(5);
    });
    SceneManager manager(frames, registry);
    manager.LoadFirstScene("Test");

    const Ray ray({0.5f, 0.5f, 0}, {0, 0, 1});
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider, nearQuad);
    EXPECT_NEAR(hit->Distance, 2.0f, 1e-5f);

    // The mask has one bit per layer: bit 5 leaves out the near quad on layer 3.
    hit = Physics::Raycast(ray, Physics::Infinity, 1 << 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->HitCollider, farQuad);
    EXPECT_NEAR(hit->Distance, 6.0f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast(ray, 5.0f, 1 << 5));

    // Beside the small quad but inside the scaled one; a sphere cast reaches the near edge.
    const Ray beside({1.5f, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Physics::Raycast(beside)->HitCollider, farQuad);
    // The edge at x = 1 is 0.5 from the sphere's path, within its radius of 0.6.
    auto swept = Physics::SphereCast(beside, 0.6f);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->HitCollider, nearQuad);
    EXPECT_NEAR(swept->Point.x, 1.0f, 1e-4f);
}

}  // namespace
