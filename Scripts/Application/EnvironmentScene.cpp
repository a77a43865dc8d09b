/*
 * Turns the authored JSON into scene objects: the sun direction, the ocean, the globe with its
 * tiles and cities, and the camera rig. Materials are loaded into one map first, and the parts
 * then look theirs up by name. Absent or mistyped values fall back to defaults, and a missing
 * material or mesh is logged and costs only what would have used it. Tiles and cities register
 * their views with the globe object, which therefore has to be created before them. The camera
 * functions are separate, so that each kind of scene can supply its own behaviour for the same
 * rig.
 */
#include "Application/EnvironmentScene.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Cities/CityView.h"
#include "Countries/Visuals/BorderVisibility.h"
#include "Countries/Visuals/CountryMaterialsCollection.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Countries/Visuals/TileView.h"
#include "Globe/TileObject.h"
#include "Globe/WorldAssetFormat.h"
#include "QuorCamera/CameraBehaviour.h"
#include "VisualEffects/AuthoredMaterials.h"
#include "engine/Math/Rotations.h"
#include "engine/Render/Camera.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Physics.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Render/ShaderProperty.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextureFile.h"
#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

namespace {

using Utilities::Logging::QuorLog;
using Materials = std::map<std::string, std::shared_ptr<Engine::Material>>;

// It is all or nothing: [1, 2] or [1, "x", 3] gives the whole fallback, not a mix of read and
// default components.
glm::vec3 Vec3(const nlohmann::json& v, glm::vec3 fallback) {
    if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
        return glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    return fallback;
}

// Yields a JSON null when the key is absent or the value is not an object, so lookups can be
// nested without a check at each level. The result refers into the given object, which must
// outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    static const nlohmann::json none;
    if (!object.is_object()) {
        return none;
    }
    auto it = object.find(key);
    return it != object.end() ? *it : none;
}

// The null is left for the caller to handle: the ocean gets no renderer, for instance, while a
// border ribbon or a city marker is merely not given the material.
std::shared_ptr<Engine::Material> Named(const Materials& materials, const nlohmann::json& name,
                                        const char* what) {
    const std::string key = name.is_string() ? name.get<std::string>() : "";
    auto it = materials.find(key);
    if (it == materials.end()) {
        QuorLog::Error(fmt::format(
            "The globe's {} material \"{}\" is not authored; what uses it is not drawn", what, key));
        return nullptr;
    }
    return it->second;
}

// Returns null when the triangle indices are rejected, so callers must check before using the
// mesh.
std::shared_ptr<Engine::Mesh> ToMesh(const Procedural::MeshData& data, const std::string& name) {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    mesh->SetVertices(data.Vertices);
    mesh->SetNormals(data.Normals);
    mesh->SetUv0(data.Uv0);
    mesh->SetColors(data.Colors);
    // The vertices are set beforehand because the indices refer to them. Catching the exception
    // here confines a bad index list to its own tile or border.
    try {
        mesh->SetTriangles(std::span<const int>(data.Triangles));
    } catch (const std::out_of_range& e) {
        QuorLog::Error(std::string("Mesh not drawn: ") + e.what());
        return nullptr;
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Lays out rings + 1 rows of segments + 1 vertices. The last column repeats the first position to
// close the seam, and each pole is a whole row of coinciding points. With 64 rings and 128
// segments that makes 65 × 129 = 8385 vertices and 64 × 128 × 6 = 49152 indices.
std::shared_ptr<Engine::Mesh> Sphere(float radius, int rings, int segments) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<int> triangles;
    for (int r = 0; r <= rings; ++r) {
        // Runs from 0 at the +Y pole to pi at the -Y pole; with 64 rings, row 32 is the equator.
        const float theta = static_cast<float>(r) / static_cast<float>(rings) * 3.14159265f;
        for (int s = 0; s <= segments; ++s) {
            const float phi = static_cast<float>(s) / static_cast<float>(segments) * 6.2831853f;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            vertices.push_back(n * radius);
            normals.push_back(n);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Here a is a corner and b the one below it in the next row. With 128 segments, r = 1
            // and s = 2 give a = 131 and b = 260, hence the triangles (131, 260, 132) and (132,
            // 260, 261). Both wind the same way, so reordering one would turn its face round.
            const int a = r * (segments + 1) + s;
            const int b = a + segments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>("Ocean");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(std::span<const int>(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// The size applies to both sides, so the sprite is square whatever the proportions of its texture.
// An unreadable file gives null.
std::shared_ptr<const Engine::Sprite> LoadSprite(const std::filesystem::path& file, float size) {
    auto texture = Engine::LoadTexture(file);
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = file.stem().string();
    sprite->SourceTexture = std::move(texture);
    sprite->Size = glm::vec2(size);
    return sprite;
}

// Adds exactly one entry to the globe object's tile views on each path, with or without a mesh.
void BuildTile(Engine::GameObject& globe, Globe::GlobeObject& globeObject,
               const std::shared_ptr<const Globe::ICountryInfo>& tileInfo, int graphId,
               const std::shared_ptr<const Countries::Visuals::CountryMaterialsCollection>& countryMaterials,
               const std::shared_ptr<Engine::Material>& borderMaterial) {
    const Globe::ICountryInfo& tile = *tileInfo;
    auto object = globe.CreateChild(tile.Name());
    object->AddComponent<Globe::TileObject>(tileInfo);
    object->GetTransform().SetLocalPosition(tile.Transform().LocalPosition);
    object->GetTransform().SetLocalRotation(tile.Transform().LocalRotation);
    auto mesh = ToMesh(tile.TileMesh(), tile.Name());
    if (!mesh || mesh->Triangles().empty()) {
        QuorLog::Error(fmt::format("Tile {} ({}) has no mesh; it is not drawn", graphId, tile.Name()));
        // The empty entry keeps the views in step with the tiles: if tile 3 were skipped without
        // one, the view of tile 4 would land in its place.
        globeObject.AddTileView({});
        return;
    }
    auto& filter = object->AddComponent<Engine::MeshFilter>(mesh);
    auto& renderer = object->AddComponent<Engine::MeshRenderer>();
    // Uses the same mesh as the filter, so a cast hits the very shape that is drawn.
    object->AddComponent<Engine::MeshCollider>(mesh).SetLayer(GlobeLayers::Country);

    auto border = object->CreateChild("Border");
    auto& animator = border->AddComponent<Engine::Animator>();
    // Stays null when the tile has no usable border mesh, which is why the view takes it as a
    // pointer. The animator is created in either case, since the view needs a reference to one.
    Engine::MeshFilter* borderFilter = nullptr;
    if (auto borderMesh = ToMesh(tile.BorderMesh().Rebuild(), tile.Name() + " border");
        borderMesh && !borderMesh->Triangles().empty()) {
        borderFilter = &border->AddComponent<Engine::MeshFilter>(borderMesh);
        auto& ribbon = border->AddComponent<Engine::MeshRenderer>();
        if (borderMaterial) {
            ribbon.SetSharedMaterial(borderMaterial);
        }
        // Ties the ribbon to the animator through the property that TileView names, so the view
        // can show or hide the border by way of the animator they share.
        border->AddComponent<Globe::BorderVisibility>(animator, ribbon,
                                                      Countries::Visuals::TileView::BorderVisibleProperty());
    }
    auto view = std::make_shared<Countries::Visuals::TileView>(filter, renderer, animator, borderFilter);
    // The view receives its materials before it is attached and registered, so nobody gets hold of
    // one that is not ready.
    view->Init(countryMaterials);
    object->AddComponent(view);
    globeObject.AddTileView(view);
}

}  // namespace

// The sun and the ocean are set up before the world is checked, so a world that fails to load
// still leaves a scene with an ocean in it.
void BuildEnvironmentScene(Engine::Scene& scene, const nlohmann::json& authored,
                           const std::filesystem::path& assetsPath,
                           const ColorPalette::ColorPalettePreset& palette) {
    auto root = scene.CreateObject("Environment");
    const Materials materials = VisualEffects::LoadAuthoredMaterials(Member(authored, "materials"), palette);
    // The authored vector may have any length except zero, since it is normalized below. Its w of
    // 0 marks it as a direction, not a point.
    const glm::vec3 sun = Vec3(Member(authored, "sunDirection"), glm::vec3(1.0f, 0.3f, -0.6f));
    Engine::ShaderGlobals::SetVector(Engine::ShaderProperty::ToId("_SunDirection"),
                                     glm::vec4(glm::normalize(sun), 0.0f));

    const auto& worldFile = Member(authored, "world");
    const auto world = Globe::WorldAssetFormat::Load(
        assetsPath / (worldFile.is_string() ? worldFile.get<std::string>() : "Globe/world.qvw"));
    // The fallback serves the ocean alone, because nothing else is built without a world.
    const float radius = world ? world->Radius : 5.0f;

    const auto& ocean = Member(authored, "ocean");
    auto oceanObject = root->CreateChild("Ocean");
    // A fraction of the globe's radius: 0.995 of 5 puts the surface at 4.975. The mesh and the
    // collider below must use the same product to coincide.
    const float oceanRadius =
        Member(ocean, "radius").is_number() ? Member(ocean, "radius").get<float>() : 0.995f;
    oceanObject->AddComponent<Engine::MeshFilter>(Sphere(radius * oceanRadius, 64, 128));
    if (auto material = Named(materials, Member(ocean, "material"), "ocean")) {
        oceanObject->AddComponent<Engine::MeshRenderer>().SetSharedMaterial(material);
    }
    // At the drawn ocean's radius, below the tiles (whose flat triangles dip under the globe's
    // radius): a cast against countries and ocean together hits the country where there is one.
    oceanObject->AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), radius * oceanRadius)
        .SetLayer(GlobeLayers::Globe);

    if (!world) {
        return;  // the loader has said why
    }
    auto globe = world->CreateGlobeInfo();
    auto globeRoot = root->CreateChild("Globe");
    auto& globeObject = globeRoot->AddComponent<Globe::GlobeObject>(globe, world->CreateDamagePointMesh(),
                                                                    world->CreateCitiesData());

    // One collection is shared by all the tiles. Materials that were not found go into it as null,
    // after Named has logged them.
    const auto& c = Member(authored, "countryMaterials");
    auto countryMaterials = std::make_shared<Countries::Visuals::CountryMaterialsCollection>(
        Named(materials, Member(c, "country"), "country"), Named(materials, Member(c, "capital"), "capital"),
        Named(materials, Member(c, "selected"), "selected"),
        Named(materials, Member(c, "destroyed"), "destroyed"),
        Named(materials, Member(c, "dirtyBomb"), "dirty bomb"),
        Named(materials, Member(c, "cobalt"), "cobalt"),
        Member(c, "busyDarken").is_number() ? Member(c, "busyDarken").get<float>() : 0.6f,
        Member(c, "capitalLighten").is_number() ? Member(c, "capitalLighten").get<float>() : 1.25f);
    const auto borderMaterial = Named(materials, Member(authored, "borderMaterial"), "border");
    // The tiles are visited in index order, so a view's position among the registered views equals
    // its tile's index.
    for (std::size_t i = 0; i < globe->Tiles().size(); ++i) {
        BuildTile(*globeRoot, globeObject, globe->Tiles()[i], static_cast<int>(i), countryMaterials,
                  borderMaterial);
    }

    const auto& cities = Member(authored, "cities");
    // Both sprites take this size, so a marker does not grow or shrink when the city is destroyed.
    const float markerSize = Member(cities, "size").is_number() ? Member(cities, "size").get<float>() : 0.1f;
    auto marker = LoadSprite(assetsPath / "Sprites" / "City.png", markerSize);
    auto destroyed = LoadSprite(assetsPath / "Sprites" / "CityDestroyed.png", markerSize);
    auto markerMaterial = Named(materials, Member(cities, "material"), "city marker");
    auto citiesRoot = root->CreateChild("Cities");
    for (const auto& city : world->Cities) {
        auto object = citiesRoot->CreateChild(city.LocName);
        // Lying on the globe a little above the tiles, facing outwards.
        object->GetTransform().SetLocalPosition(city.Position * 1.004f);
        // The forward axis points at the globe's centre, so the opposite side is the one turned
        // outwards. The raised position works by scale: a city 5 from the centre is placed at
        // 5.02.
        object->GetTransform().SetLocalRotation(Engine::Rotations::LookRotation(-city.Position));
        auto& sprite = object->AddComponent<Engine::SpriteRenderer>();
        sprite.SetSprite(marker);
        if (markerMaterial) {
            sprite.SetSharedMaterial(markerMaterial);
        }
        // Each city gets its own view, while the destroyed sprite is shared by all of them. The
        // views are registered in the order of the world's city list.
        auto view = std::make_shared<Cities::CityView>(destroyed);
        view->Init(sprite);
        object->AddComponent(view);
        globeObject.AddCityView(view);
    }
}

// Nests three transforms, rig, Camera and Shake, with the engine camera on the innermost. A shake
// can then move its own node without disturbing the placement held by the outer two. The caller's
// function receives all three through CameraData and returns the behaviour to attach.
std::shared_ptr<QuorCamera::CameraBehaviour> BuildCameraRig(
    Engine::Scene& scene, const nlohmann::json& authored, const ColorPalette::ColorPalettePreset& palette,
    const std::function<std::shared_ptr<QuorCamera::CameraBehaviour>(
        std::shared_ptr<QuorCamera::CameraData>)>& makeBehaviour) {
    const auto& values = Member(authored, "camera");
    auto rig = scene.CreateObject("CameraRig");
    auto cameraObject = rig->CreateChild("Camera");
    auto shake = cameraObject->CreateChild("Shake");
    auto& camera = shake->AddComponent<Engine::Camera>();
    camera.SetFieldOfView(
        Member(values, "fieldOfView").is_number() ? Member(values, "fieldOfView").get<float>() : 40.0f);
    camera.SetClipPlanes(0.1f, 200.0f);
    const auto& background = Member(values, "background");
    // The authored background is the name of a palette colour, not a colour value; without one it
    // is opaque black.
    camera.SetBackgroundColor(background.is_string() ? palette.GetColor(background.get<std::string>())
                                                     : glm::vec4(0, 0, 0, 1));
    auto data = std::make_shared<QuorCamera::CameraData>(rig->GetTransform(), cameraObject->GetTransform(),
                                                         shake->GetTransform());
    // The data is attached before the behaviour is made, so the function already gets it as part
    // of the rig.
    rig->AddComponent(data);
    auto behaviour = makeBehaviour(data);
    rig->AddComponent(behaviour);
    return behaviour;
}

void BuildMainMenuCamera(Engine::Scene& scene, const nlohmann::json& authored,
                         const ColorPalette::ColorPalettePreset& palette,
                         const QuorCamera::CameraSettingsAsset& cameraSettings) {
    auto behaviour =
        BuildCameraRig(scene, authored, palette, [](std::shared_ptr<QuorCamera::CameraData> data) {
            auto plain = std::make_shared<QuorCamera::CameraBehaviour>();
            plain->Init(std::move(data), nullptr, nullptr);
            return plain;
        });
    const auto& values = Member(authored, "camera");
    const glm::vec3 direction = Vec3(Member(values, "lookAt"), glm::vec3(0.0f, 0.3f, -1.0f));
    // Only the direction of "lookAt" counts, as the distance comes from the camera settings. The
    // default (0, 0.3, -1) normalizes to about (0, 0.287, -0.958), so a distance of 10 would give
    // (0, 2.87, -9.58). An authored vector must not have zero length.
    behaviour->SetZoomAndLookNoAnimation(glm::normalize(direction) * cameraSettings.MenuCameraDistance);
}

}  // namespace Quorvel::Application
