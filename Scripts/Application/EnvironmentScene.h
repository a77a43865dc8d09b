#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "ColorPalette/ColorPalettePreset.h"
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

// The menu's camera rig, looking at the globe from the scene's authored direction, at the
// menus' camera distance.
void BuildMainMenuCamera(Engine::Scene& scene, const nlohmann::json& authored,
                         const ColorPalette::ColorPalettePreset& palette,
                         const QuorCamera::CameraSettingsAsset& cameraSettings);

// Physics layers of the globe.
struct GlobeLayers {
    static constexpr int Country = 8;
    static constexpr int Globe = 9;
};

}  // namespace Quorvel::Application
