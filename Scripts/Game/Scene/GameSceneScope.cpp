#include "Game/Scene/GameSceneScope.h"

#include <exception>
#include <string>

#include "Application/BootstrapScope.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Game/Scene/GameSceneInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "SceneSystem/Scenes.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game {

using Utilities::Logging::QuorLog;

namespace {

// The globe object the environment scene shows, if it shows one.
std::shared_ptr<Globe::GlobeObject> ShownGlobe(const Engine::SceneManager& scenes) {
    auto environment = scenes.GetSceneByName(std::string(SceneSystem::Scenes::ENVIRONMENT));
    auto* object = environment ? environment->Find("Globe") : nullptr;
    if (object) {
        for (const auto& component : object->Components()) {
            if (auto globe = std::dynamic_pointer_cast<Globe::GlobeObject>(component)) {
                return globe;
            }
        }
    }
    return nullptr;
}

}  // namespace

MatchGlobe GameSceneScope::GlobeOfTheMatch(const Engine::SceneManager& scenes,
                                           const Globe::WorldAsset& world) {
    MatchGlobe globe{nullptr, world.CreateDamagePointMesh(), world.CreateCitiesData(), nullptr, nullptr};
    // The match plays on the shown tiles, so what a press hits is a tile of the match's globe.
    // Its damage points and cities are its own: a match changes them.
    auto shown = ShownGlobe(scenes);
    if (shown && shown->Info()->Tiles().size() == world.Tiles.size()) {
        globe.Info = shown->Info();
        globe.TileViews = shown;
        globe.CityViews = shown;
        return globe;
    }
    if (shown) {
        QuorLog::Error("The globe on screen is not the match's; the match is not shown on it");
    }
    globe.Info = world.CreateGlobeInfo();
    return globe;
}

void GameSceneScope::Awake() {
    auto scenes = scenes_.lock();
    auto root = scenes ? Application::BootstrapScope::Find(*scenes) : nullptr;
    if (!root || !world_) {
        QuorLog::Error(root ? "The globe of the match could not be read; no match is set up"
                            : "The game scene found no application scope; no match is set up");
        return;
    }
    container_ = root->CreateChild(std::string(SceneSystem::Scenes::GAME));
    try {
        container_->Install(GameSceneInstaller(GlobeOfTheMatch(*scenes, *world_), assetsPath_));
        container_->Start();
    } catch (...) {
        QuorLog::Error("Failed to build the match: " +
                       Utilities::Logging::ExceptionText(std::current_exception()));
        container_->Dispose();
        container_.reset();
    }
}

void GameSceneScope::OnDestroy() {
    if (container_) {
        container_->Dispose();
        container_.reset();
    }
}

Engine::SceneRegistry::Builder GameSceneScope::Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                       std::filesystem::path assetsPath) {
    auto world = std::make_shared<std::shared_ptr<const Globe::WorldAsset>>();
    return [scenes, path = std::move(assetsPath), world](Engine::Scene& scene, const nlohmann::json&) {
        if (!*world) {
            if (auto loaded = Globe::WorldAssetFormat::Load(path / "Globe" / "world.qvw")) {
                *world = std::make_shared<const Globe::WorldAsset>(std::move(*loaded));
            }
        }
        scene.CreateObject(std::string(SceneSystem::Scenes::GAME))
            ->AddComponent<GameSceneScope>(scenes, *world, path);
    };
}

}  // namespace Quorvel::Game
