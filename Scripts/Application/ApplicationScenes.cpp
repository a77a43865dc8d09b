#include "Application/ApplicationScenes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Application/BootstrapScope.h"
#include "Application/SplashScene.h"
#include "Data/DataAssetsLoader.h"
#include "Globe/WorldAssetFormat.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/SuperpowersInfo.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Application {

using SceneSystem::Scenes;

void RegisterApplicationScenes(Engine::SceneRegistry& registry, ApplicationHost host) {
    registry.SetAuthoredValuesFolder(host.AssetsPath / "Scenes");
    registry.Register(std::string(Scenes::SPLASH), [scenes = host.Scenes](Engine::Scene& scene, const nlohmann::json&) {
        scene.CreateObject("SplashScene")->AddComponent<SplashScene>(scenes);
    });
    registry.Register(std::string(Scenes::BOOTSTRAP), [host](Engine::Scene& scene, const nlohmann::json& authored) {
        BootstrapContext context;
        context.Frames = host.Frames;
        context.Application = host.Application;
        context.Scenes = host.Scenes.lock();
        context.Preferences = host.Preferences;
        context.Assets = host.Assets;
        context.PersistentDataPath = host.PersistentDataPath;
        context.EarlyLog = host.EarlyLog;
        // The catalogue names countries by ISO code; the globe gives their graph ids.
        const auto world = Globe::WorldAssetFormat::Load(host.AssetsPath / "Globe" / "world.qvw");
        context.Superpowers = Superpowers::SuperpowersInfo::FromAuthoredValues(
            authored, world ? world->GraphIdsByIsoCode() : Superpowers::SuperpowersInfo::CountryGraphIds{});
        context.StaticData = Data::DataAssetsLoader::Load(host.AssetsPath / "Data");
        scene.CreateObject("Bootstrap")
            ->AddComponent<BootstrapScope>(std::move(context), UtilitiesInstaller(host.ScreenWidth, host.ScreenHeight));
    });
    for (auto name : {Scenes::MAIN_MENU, Scenes::ENVIRONMENT, Scenes::GAME, Scenes::CROSS_PROMO}) {
        registry.Register(std::string(name), [name](Engine::Scene& scene, const nlohmann::json&) {
            scene.CreateObject(std::string(name));
        });
    }
}

}  // namespace Quorvel::Application
