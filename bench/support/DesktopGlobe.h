/*
 * Opens a desktop window and loads the globe scene into it, all within the constructor of
 * DesktopGlobe. The palette is read before the scene is loaded because the scene's builder uses
 * it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/EnvironmentScene.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/SceneManager.h"

// The desktop benchmarks' common ground: a window without vertical sync and the globe scene
// ("Environment") with the menu camera, from the checkout's authored values. Header only: the
// benchmarks that use it link the desktop backend and the application themselves.
namespace Quorvel::Bench {

// The static keeps the returned reference valid until the program ends, which the scene builder
// below relies on.
inline const std::filesystem::path& AssetsFolder() {
    static const std::filesystem::path assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";
    return assets;
}

// A file that cannot be opened reads as empty input, on which parse throws.
inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// If the window does not open, construction stops early and leaves window, palette and scene null,
// so check window before using the rest.
struct DesktopGlobe {
    DesktopGlobe() {
        const auto& assets = AssetsFolder();
        Engine::Desktop::WindowSettings settings;
        settings.ShaderFolder = assets / "Shaders";
        settings.VSync = false;
        window = Engine::Desktop::DesktopPlatform::Open(settings, error);
        if (!window) {
            return;
        }
        palette = std::make_shared<ColorPalette::ColorPalettePreset>(
            ColorPalette::ColorPalettePreset::FromAuthoredValues(
                ReadJson(assets / "Palette" / "ColorPalette.json")));
        // The builder captures this, so the object must stay at its address while the registry can
        // still call it.
        registry->Register("Environment", [this, &assets](Engine::Scene& scene, const nlohmann::json&) {
            Application::BuildEnvironmentScene(scene, ReadJson(assets / "Scenes" / "Environment.json"),
                                               assets, *palette);
            Application::BuildMainMenuCamera(scene, ReadJson(assets / "Scenes" / "MainMenu.json"), *palette,
                                             QuorCamera::CameraSettingsAsset::Load(assets));
        });
        scene = scenes.LoadFirstScene("Environment");
    }

    std::string error;
    // Members are destroyed in reverse order, so the window outlasts this object's scene and scene
    // manager.
    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    std::shared_ptr<ColorPalette::ColorPalettePreset> palette;
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    // Must stay below frames and registry, from which it is initialised.
    Engine::SceneManager scenes{frames, registry};
    std::shared_ptr<Engine::Scene> scene;
};

}  // namespace Quorvel::Bench
