#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "Game/Scene/GameSceneInstaller.h"
#include "Globe/WorldAsset.h"
#include "GlobeInput/CustomInputModule.h"
#include "QuorCamera/CameraSettingsAsset.h"
#include "di/Container.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"

namespace Quorvel::Game {

// What every match reads of the content folder, once, at the first match.
struct MatchContent {
    std::filesystem::path AssetsPath;
    // Null when it could not be read (the scene then stays empty).
    std::shared_ptr<const Globe::WorldAsset> World;
    ColorPalette::ColorPalettePreset Palette;
    QuorCamera::CameraSettingsAsset Camera;
};

// A match in a window: a press the window's own UI takes is over the UI for the globe too, and
// the mouse wheel zooms beside the pinch, with the desktop's drag and zoom settings.
struct MatchWindow {
    GlobeInput::CustomInputModule::OverlayTest OverUi;
};

// The game scene's container: made below the application scope when the scene loads (its
// start sets the match up) and ended, with every match service and model, when it goes. The
// scene's camera rig, moved by the match's drag and pinch, starts where the menu camera was.
class GameSceneScope final : public Engine::Component {
public:
    // `authored` is the scene's authored values ("camera": field of view and background).
    GameSceneScope(std::weak_ptr<Engine::SceneManager> scenes, std::shared_ptr<const MatchContent> content,
                   nlohmann::json authored, std::optional<MatchWindow> window = std::nullopt)
        : scenes_(std::move(scenes)),
          content_(std::move(content)),
          authored_(std::move(authored)),
          window_(std::move(window)) {}

    // Null before the scene loads, when it could not be built and after it is gone.
    const std::shared_ptr<Quor::DI::Container>& Container() const { return container_; }

    // The builder of "GameScene" over the content of `assetsPath`, read once, at the first match.
    static Engine::SceneRegistry::Builder Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                  std::filesystem::path assetsPath,
                                                  std::optional<MatchWindow> window = std::nullopt);

    // The match's globe: the one the environment scene shows when it shows `world`'s tiles (with
    // its tile and city views), else `world`'s own, shown nowhere.
    static MatchGlobe GlobeOfTheMatch(const Engine::SceneManager& scenes, const Globe::WorldAsset& world);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildCamera(Quor::DI::Container& match);

    std::weak_ptr<Engine::SceneManager> scenes_;
    std::shared_ptr<const MatchContent> content_;
    nlohmann::json authored_;
    std::optional<MatchWindow> window_;
    std::shared_ptr<Quor::DI::Container> container_;
};

}  // namespace Quorvel::Game
