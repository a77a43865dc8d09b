#include "Game/Scene/GameSceneScope.h"

#include <exception>
#include <string>

#include "Application/BootstrapScope.h"
#include "Game/Scene/GameSceneInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "SceneSystem/Scenes.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game {

using Utilities::Logging::QuorLog;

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
        container_->Install(GameSceneInstaller(world_->CreateGlobeInfo(), world_->CreateDamagePointMesh(),
                                               world_->CreateCitiesData()));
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
            ->AddComponent<GameSceneScope>(scenes, *world);
    };
}

}  // namespace Quorvel::Game
