/*
 * Checks the rendering data types and rotation helpers on the CPU, without opening a window or
 * drawing a frame. Tests that need game objects build them through LoadedScene, whose constructor
 * runs the given builder, and then use the pointers the builder stored in the test's locals.
 * Several tests touch state reached through static calls, namely the shader globals, the list of
 * active renderers, the main camera and the screen size, so what one test leaves there can reach
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Math/Rotations.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Display.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Render/ShaderProperty.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace {

using namespace Quorvel::Engine;

// One loaded scene whose builder the test gives.
struct LoadedScene {
    // The builder has run by the time the constructor returns, so a test can use the pointers it
    // filled at once, with no frame stepped. The registry keeps its own copy of the builder, but
    // what the builder captured by reference still belongs to the test, so those locals are
    // declared before the LoadedScene.
    explicit LoadedScene(std::function<void(Scene&)> build) {
        registry->Register("Test", [build](Scene& scene, const nlohmann::json&) { build(scene); });
        scene = manager.LoadFirstScene("Test");
    }
    // Members are initialised in the order they are declared: frames and registry must stay above
    // manager, whose initialiser reads both.
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<SceneRegistry> registry = std::make_shared<SceneRegistry>();
    SceneManager manager{frames, registry};
    std::shared_ptr<Scene> scene;
};

TEST(Mesh, SettersMarkModifiedAndTrianglesMustIndexVertices) {
    Mesh mesh("quad");
    const std::vector<glm::vec3> vertices{{-1, -1, 0}, {1, -1, 0}, {1, 2, 0}};
    const auto start = mesh.Version();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(std::vector<int>{0, 1, 2});
    // Each of the two setters must raise the version by itself; a single rise for the pair would
    // give start + 1 and fail.
    EXPECT_GT(mesh.Version(), start + 1);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds().Min(), glm::vec3(-1, -1, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), glm::vec3(1, 2, 0));

    // With three vertices the valid indices are 0 to 2, so 3 is the first one past the end; the
    // next line tries the negative side.
    EXPECT_THROW(mesh.SetTriangles(std::vector<int>{0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles(std::vector<int>{0, -1, 2}), std::out_of_range);
    // A rejected list neither empties the mesh nor adds to its triangles.
    EXPECT_EQ(mesh.Triangles().size(), 3u);

    // Writing the same number of colours again reuses the storage.
    mesh.SetUv1(std::vector<glm::vec4>(3, glm::vec4(0.5f)));
    // Compared only as an address: equal pointers show that the second write went into the same
    // buffer.
    const auto* storage = mesh.Uv1().data();
    mesh.SetUv1(std::vector<glm::vec4>(3, glm::vec4(0.25f)));
    EXPECT_EQ(mesh.Uv1().data(), storage);
    EXPECT_EQ(mesh.Uv1()[2], glm::vec4(0.25f));
}

TEST(Material, CopyIsIndependentAndPropertiesAreFoundById) {
    Material original("Country", "Tile");
    original.EnableKeyword("CAPITAL");
    original.SetColor(glm::vec4(1, 0, 0, 1));
    const int strength = ShaderProperty::ToId("_Strength");
    // Asking again for a known name gives the same id, so an id can be looked up once and kept.
    EXPECT_EQ(ShaderProperty::ToId("_Strength"), strength);
    EXPECT_EQ(ShaderProperty::NameOf(strength), "_Strength");
    original.SetFloat(strength, 2.0f);

    Material copy(original);
    copy.DisableKeyword("CAPITAL");
    copy.SetFloat(strength, 3.0f);
    EXPECT_TRUE(original.IsKeywordEnabled("CAPITAL"));
    EXPECT_FALSE(copy.IsKeywordEnabled("CAPITAL"));
    EXPECT_EQ(original.GetFloat(strength), 2.0f);
    EXPECT_EQ(copy.GetFloat(strength), 3.0f);
    EXPECT_EQ(copy.Color(), glm::vec4(1, 0, 0, 1));
    // A material whose colour was never set reads as opaque white.
    EXPECT_EQ(Material("Plain", "Tile").Color(), glm::vec4(1.0f));

    ShaderGlobals::EnableKeyword("FOG_OF_WAR");
    ShaderGlobals::SetFloat(strength, 0.5f);
    EXPECT_TRUE(ShaderGlobals::IsKeywordEnabled("FOG_OF_WAR"));
    // Clears keywords and values together, and also keeps them from reaching later tests.
    ShaderGlobals::Reset();
    EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("FOG_OF_WAR"));
    // The second argument is the fallback for a value that is not set: -1 comes back because the
    // 0.5 is gone.
    EXPECT_EQ(ShaderGlobals::GetFloat(strength, -1.0f), -1.0f);
}

TEST(Renderer, OnlyEnabledRenderersOnActiveObjectsAreDrawnAndBoundsFollowTheTransform) {
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<GameObject> object;
    LoadedScene loaded([&](Scene& scene) {
        object = scene.CreateObject("tile");
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::vector<glm::vec3>{{-1, -1, -1}, {1, 1, 1}});
        mesh->RecalculateBounds();
        object->AddComponent<MeshFilter>(mesh);
        renderer = &object->AddComponent<MeshRenderer>();
        object->GetTransform().SetLocalPosition(glm::vec3(10, 0, 0));
        object->GetTransform().SetLocalScale(glm::vec3(2.0f));
    });
    // The list is not tied to one scene, so a count of one also needs every other scene's
    // renderers to be gone.
    ASSERT_EQ(Renderer::ActiveRenderers().size(), 1u);
    const Bounds world = renderer->WorldBounds();
    EXPECT_EQ(world.Center, glm::vec3(10, 0, 0));
    // Extents are half sizes: the mesh reaches 1 from its centre on each axis, and the scale of 2
    // makes that 2.
    EXPECT_EQ(world.Extents, glm::vec3(2.0f));

    object->SetActive(false);
    EXPECT_TRUE(Renderer::ActiveRenderers().empty());
    object->SetActive(true);
    renderer->SetEnabled(false);
    EXPECT_TRUE(Renderer::ActiveRenderers().empty());
    renderer->SetEnabled(true);
    EXPECT_EQ(Renderer::ActiveRenderers().size(), 1u);
    // The renderer leaves the list at once, without waiting for a frame; its raw pointer is not
    // used after this.
    object->Destroy();
    EXPECT_TRUE(Renderer::ActiveRenderers().empty());
}

// Low quality draws a quarter of the effects' particles, medium half, high all; a burst keeps at
// least one, so that no effect vanishes.
TEST(QualityLevel, TheDisplaysLevelSetsTheShareOfParticlesEffectsEmit) {
    ParticleSystem* system = nullptr;
    LoadedScene loaded([&](Scene& scene) {
        ParticleSettings settings;
        settings.Burst = 40;
        settings.RateOverTime = 96.0f;
        settings.Duration = 5.0f;
        // Longer than the simulated second, so no particle dies and the counts are purely what was
        // emitted; the maximum of 500 is never reached either.
        settings.Lifetime = 10.0f;
        settings.MaxParticles = 500;
        system = &scene.CreateObject("Sparks")->AddComponent<ParticleSystem>(settings);
    });
    struct Case {
        int level;
        int burst;
        int afterOneSecond;
    } cases[] = {{0, 10, 34}, {1, 20, 68}, {2, 40, 136}, {7, 40, 136}, {-3, 10, 34}};
    HeadlessDisplay display;
    for (const auto& c : cases) {
        display.SetQualityLevel(c.level);
        // Without this the particles of the previous case would be counted too.
        system->Clear();
        system->Play();
        // Play emits the burst itself, before any time is simulated.
        EXPECT_EQ(system->ParticleCount(), c.burst) << "level " << c.level;
        for (int frame = 0; frame < 8; ++frame) {
            system->Simulate(0.125f);
        }
        EXPECT_EQ(system->ParticleCount(), c.afterOneSecond) << "level " << c.level;
    }
    auto settings = system->Settings();
    settings.Burst = 2;
    system->SetSettings(settings);
    display.SetQualityLevel(0);
    system->Clear();
    system->Play();
    // A quarter of 2 is half a particle, which the minimum raises to 1.
    EXPECT_EQ(system->ParticleCount(), 1);
    // The system was never handed this display, so the level is shared; full quality is put back
    // for whatever runs next.
    display.SetQualityLevel(2);
}

TEST(Camera, ScreenPointsAndRaysAgree) {
    Screen::SetSize(1280, 720);
    Camera* camera = nullptr;
    LoadedScene loaded([&](Scene& scene) {
        auto object = scene.CreateObject("camera");
        // At +X looking back at the origin with +Y up: +Z is to the right of the screen.
        object->GetTransform().SetLocalPosition(glm::vec3(10, 0, 0));
        // Turning -90 degrees about +Y takes the forward axis +Z to -X, towards the origin, and
        // the right axis +X to +Z.
        object->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        camera = &object->AddComponent<Camera>();
    });
    ASSERT_EQ(Camera::Main(), camera);

    const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    // The third component is the distance in front of the camera in world units, not a normalised
    // depth.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint(glm::vec3(0, 0, 1)).x, 640.0f);
    // Screen y grows upwards, so a point above the centre has the larger y.
    EXPECT_GT(camera->WorldToScreenPoint(glm::vec3(0, 1, 0)).y, 360.0f);

    for (const glm::vec3 pixel : {glm::vec3(0, 0, 0), glm::vec3(1279, 719, 0), glm::vec3(200, 600, 0)}) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        // Any distance along the ray should land on the same pixel; 5 is just a point in front of
        // the camera.
        const glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(5.0f));
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    }
}

TEST(LineRenderer, GradientBlendsBetweenKeysAndLocalPointsFollowTheObject) {
    Gradient gradient;
    gradient.Keys = {
        {0.0f, glm::vec4(0, 0, 0, 1)}, {0.5f, glm::vec4(1, 0, 0, 1)}, {1.0f, glm::vec4(1, 1, 1, 1)}};
    EXPECT_EQ(gradient.Evaluate(-1.0f), glm::vec4(0, 0, 0, 1));
    // 0.25 lies halfway between the keys at 0 and 0.5, so red is half way up; positions outside 0
    // to 1 take the nearest end key's colour.
    EXPECT_EQ(gradient.Evaluate(0.25f), glm::vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(gradient.Evaluate(0.75f), glm::vec4(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(gradient.Evaluate(2.0f), glm::vec4(1.0f));

    LineRenderer* line = nullptr;
    LoadedScene loaded([&](Scene& scene) {
        auto object = scene.CreateObject("line");
        object->GetTransform().SetLocalPosition(glm::vec3(0, 5, 0));
        line = &object->AddComponent<LineRenderer>();
    });
    line->SetPositions(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}});
    line->SetUseWorldSpace(false);
    // The stored point (1, 0, 0) is moved by the object's (0, 5, 0). Switching the mode back gives
    // the stored point itself, so the flag changes how points are read, not the points.
    EXPECT_EQ(line->WorldPosition(1), glm::vec3(1, 5, 0));
    line->SetUseWorldSpace(true);
    EXPECT_EQ(line->WorldPosition(1), glm::vec3(1, 0, 0));
}

}  // namespace

namespace {

using Quorvel::Engine::Rotations;

// Angles are in degrees and come back from 0 up to 360: a pitch of 280 must not return as -80,
// though both are the same turn.
TEST(Rotations, EulerAnglesRoundTripAndLookRotationNeverGivesNaN) {
    for (const glm::vec3 euler :
         {glm::vec3(10, 20, 30), glm::vec3(280, 90, 0), glm::vec3(0, 359, 5), glm::vec3(80, 180, 0)}) {
        const glm::vec3 back = Rotations::ToEuler(Rotations::FromEuler(euler));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(back[i], euler[i], 1e-2f) << euler.x << " " << euler.y << " " << euler.z;
        }
    }
    // Pitch turns the forward axis down, yaw to the right.
    const glm::vec3 forward = Rotations::FromEuler(glm::vec3(90, 0, 0)) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.y, -1.0f, 1e-5f);

    // Straight up and down are parallel to the usual up axis, and the zero vector has no
    // direction; each could lead to a division by zero. The length of 3 shows that the input need
    // not be normalised.
    for (const glm::vec3 f : {glm::vec3(1, 0, 0), glm::vec3(0, 3, 0), glm::vec3(0, -1, 0), glm::vec3(0.0f)}) {
        const glm::quat q = Rotations::LookRotation(f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(std::isnan(q[i]));
        }
        // Normalising a zero vector would itself give NaN, so that case is checked only for a
        // finite-looking result above.
        if (glm::length(f) > 0.0f) {
            EXPECT_NEAR(glm::length(q * glm::vec3(0, 0, 1) - glm::normalize(f)), 0.0f, 1e-5f);
        }
    }
    // The forward check alone would accept any roll about the view direction; this one requires +Y
    // to stay up.
    EXPECT_NEAR(
        glm::length(Rotations::LookRotation(glm::vec3(1, 0, 0)) * glm::vec3(0, 1, 0) - glm::vec3(0, 1, 0)),
        0.0f, 1e-5f);
}

}  // namespace
