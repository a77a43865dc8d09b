#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/CameraSettingsAsset.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Application {

// The globe world shared by the menu and the match, from the shipped world asset and the
// scene's authored values: one tile object per country (its mesh, collider, tile view and
// border ribbon), the ocean sphere, the city markers and the sun. A world asset, mesh or
// material that cannot be read is logged and what needs it is left out; the scene still loads.
void BuildEnvironmentScene(Engine::Scene& scene, const nlohmann::json& authored,
                           const std::filesystem::path& assetsPath,
                           const ColorPalette::ColorPalettePreset& palette);

// A camera rig of the globe's scenes: "CameraRig" at the globe's centre (its rotation is the
// view direction), the camera below it and the shake below that, with the authored "camera"
// values' field of view and background. `behaviour` makes the component that moves it, given the
// rig's data before it joins the rig.
std::shared_ptr<QuorCamera::CameraBehaviour> BuildCameraRig(
    Engine::Scene& scene, const nlohmann::json& authored, const ColorPalette::ColorPalettePreset& palette,
    const std::function<
        std::shared_ptr<QuorCamera::CameraBehaviour>(std::shared_ptr<QuorCamera::CameraData>)>& behaviour);

// The menu's camera rig, looking at the globe from the scene's authored direction, at the
// menus' camera distance.
void BuildMainMenuCamera(Engine::Scene& scene, const nlohmann::json& authored,
                         const ColorPalette::ColorPalettePreset& palette,
                         const QuorCamera::CameraSettingsAsset& cameraSettings);

// Physics layers of the globe.
struct GlobeLayers {
    static constexpr int Country = 8;
    static constexpr int Globe = 9;
    // Weapons in flight, which taps that take any object find.
    static constexpr int Rocket = 10;
};

}  // namespace Quorvel::Application
