/*
 * Registers a builder for each scene name; the builders put the root objects and components in
 * place when a scene is built. The palette and the camera assets object are made once, at
 * registration, and shared by the builders that use them. The world, data, achievement and
 * superweapon documents are read only when the bootstrap builder runs. The menu's first window
 * finds its services through the application scope at the moment it asks for them. Names still
 * without a builder at the end get a bare root object.
 */
#include "Application/ApplicationScenes.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Achievements/AchievementDatabase.h"
#include "Application/ApplicationController.h"
#include "Application/BootstrapScope.h"
#include "Application/CameraAssets.h"
#include "Application/EnvironmentScene.h"
#include "Application/SplashScene.h"
#include "Audio/GlobalAudioInstaller.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Data/DataAssetsLoader.h"
#include "Globe/WorldAssetFormat.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/SuperpowersInfo.h"
#include "UiImplementation/ShowWindowOnStart.h"
#include "UiImplementation/UiInstaller.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

using SceneSystem::Scenes;

namespace {

// A JSON document of authored values; unreadable, it is logged and gives the empty object.
nlohmann::json ReadAuthoredValues(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, the parser returns a discarded value for empty or malformed
    // input instead of throwing. Valid JSON that is not an object, such as an array, is refused by
    // the check below as well.
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded() || !values.is_object()) {
        Utilities::Logging::QuorLog::Error("Authored values " + file.string() +
                                           " could not be read; using defaults");
        return nlohmann::json::object();
    }
    return values;
}

// The menu's first window, through the application scope's screen manager.
void AddFirstWindow(Engine::Scene& scene, std::weak_ptr<Engine::SceneManager> scenes) {
    scene.CreateObject("ShowWindowOnStart")
        ->AddComponent<UiImplementation::ShowWindowOnStart>(
            std::string(UiSystem::WindowIDs::MAIN_MENU), [scenes] {
                // Runs when the component asks for its services, not while the scene is built. The
                // manager is held weakly, so this callable does not keep it alive.
                auto manager = scenes.lock();
                auto root = manager ? BootstrapScope::Find(*manager) : nullptr;
                // Without a manager or an application scope the component gets an empty set of
                // services.
                if (!root) {
                    return UiImplementation::ShowWindowOnStart::Services{};
                }
                // The predicate below shares ownership of the controller and reads the flag on
                // each call, so it sees a match asked for after this lookup. Without a controller
                // it answers false.
                auto controller = root->TryResolve<ApplicationController>();
                return UiImplementation::ShowWindowOnStart::Services{
                    root->TryResolve<UiSystem::UiManager>(),
                    root->TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>(),
                    [controller] { return controller && controller->HasStartedGame(); }};
            });
}

}  // namespace

void RegisterApplicationScenes(Engine::SceneRegistry& registry, ApplicationHost host) {
    registry.SetAuthoredValuesFolder(host.AssetsPath / "Scenes");
    registry.Register(std::string(Scenes::SPLASH),
                      [scenes = host.Scenes](Engine::Scene& scene, const nlohmann::json&) {
                          // ApplicationRun::FailureMessage looks for this component on an object
                          // named by Scenes::SPLASH, so this literal and that constant have to
                          // agree.
                          scene.CreateObject("SplashScene")->AddComponent<SplashScene>(scenes);
                      });
    // Read once here; the bootstrap, environment and menu builders capture the same palette. An
    // unreadable file still gives a palette, made from the empty object.
    auto palette = std::make_shared<ColorPalette::ColorPalettePreset>(
        ColorPalette::ColorPalettePreset::FromAuthoredValues(
            ReadAuthoredValues(host.AssetsPath / "Palette" / "ColorPalette.json")));
    // The builder captures its own copy of the host, since the parameter is gone by the time a
    // scene is built.
    registry.Register(std::string(Scenes::BOOTSTRAP), [host, palette](Engine::Scene& scene,
                                                                      const nlohmann::json& authored) {
        BootstrapContext context;
        context.Frames = host.Frames;
        context.Application = host.Application;
        context.Input = host.Input;
        // The weak reference becomes a shared one only inside the context, which is moved into the
        // scope component; the registered builder itself keeps the weak one.
        context.Scenes = host.Scenes.lock();
        context.Preferences = host.Preferences;
        context.Assets = host.Assets;
        context.PersistentDataPath = host.PersistentDataPath;
        context.EarlyLog = host.EarlyLog;
        context.Display = host.Display;
        // The catalogue names countries by ISO code; the globe gives their graph ids.
        const auto world = Globe::WorldAssetFormat::Load(host.AssetsPath / "Globe" / "world.qvw");
        // When the world file gives no world, the catalogue is still built, with an empty table of
        // country ids.
        context.Superpowers = Superpowers::SuperpowersInfo::FromAuthoredValues(
            authored, world ? world->GraphIdsByIsoCode() : Superpowers::SuperpowersInfo::CountryGraphIds{});
        context.StaticData = Data::DataAssetsLoader::Load(host.AssetsPath / "Data");
        Achievements::AchievementDatabase::CountryIds countries;
        if (world) {
            // The achievements have a table type of their own, so the pairs are copied over.
            // Without a world it stays empty and the achievements are loaded all the same.
            for (const auto& [code, id] : world->GraphIdsByIsoCode()) {
                countries.emplace(code, id);
            }
        }
        context.Achievements =
            std::make_shared<Achievements::AchievementDatabase>(Achievements::AchievementDatabase::Load(
                host.AssetsPath / "Achievements" / "Achievements.json", countries));
        context.SuperweaponBindings = Superweapons::SuperweaponsBindingsRepository::Load(
                                          host.AssetsPath / "Superweapons" / "SuperweaponBindings.json")
                                          .Bindings();
        // The object's name has to match Scenes::BOOTSTRAP, by which
        // ApplicationRun::FailureMessage finds the scope. Width and height are passed as
        // callables, so a later change of resolution is seen at the next call. Without audio the
        // scope gets a null installer.
        scene.CreateObject("Bootstrap")
            ->AddComponent<BootstrapScope>(
                std::move(context),
                UtilitiesInstaller([display = host.Display] { return display->RenderingWidth(); },
                                   [display = host.Display] { return display->RenderingHeight(); },
                                   host.PersistentDataPath),
                std::make_shared<UiImplementation::UiInstaller>(host.AssetsPath, palette, &scene),
                host.Audio
                    ? std::make_shared<Audio::GlobalAudioInstaller>(host.Audio, host.AssetsPath, &scene)
                    : nullptr);
    });
    registry.Register(std::string(Scenes::ENVIRONMENT),
                      [host, palette](Engine::Scene& scene, const nlohmann::json& authored) {
                          BuildEnvironmentScene(scene, authored, host.AssetsPath, *palette);
                      });
    // Made outside the builder, so a menu scene that is built again uses the same assets object.
    auto cameraAssets = std::make_shared<CameraAssets>(host.AssetsPath);
    registry.Register(std::string(Scenes::MAIN_MENU),
                      [palette, cameraAssets, content = host.MainMenuContent, scenes = host.Scenes](
                          Engine::Scene& scene, const nlohmann::json& authored) {
                          // The root object and camera come before the optional content, which can
                          // therefore count on finding them in the scene.
                          scene.CreateObject(std::string(Scenes::MAIN_MENU));
                          BuildMainMenuCamera(scene, authored, *palette, cameraAssets->Camera());
                          AddFirstWindow(scene, scenes);
                          if (content) {
                              content(scene, authored);
                          }
                      });
    // Registered before the loop below, which then leaves this name alone. With a match scene
    // given, only CROSS_PROMO gets the bare root object; without one, GAME gets it too.
    if (host.GameScene) {
        registry.Register(std::string(Scenes::GAME), host.GameScene);
    }
    for (auto name : {Scenes::GAME, Scenes::CROSS_PROMO}) {
        if (registry.Contains(std::string(name))) {
            continue;
        }
        registry.Register(std::string(name), [name](Engine::Scene& scene, const nlohmann::json&) {
            scene.CreateObject(std::string(name));
        });
    }
}

}  // namespace Quorvel::Application
