#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Application/Application.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Display.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/Storage/IPreferencesStore.h"
#include "logging/EarlyLogBuffer.h"

namespace Quorvel::Application {

// What the scenes of the application are built with.
struct ApplicationHost {
    std::shared_ptr<Engine::FrameLoop> Frames;
    std::shared_ptr<Engine::Application> Application;
    std::shared_ptr<Engine::Input> Input;
    // Weak: the scene manager holds the registry that holds these builders.
    std::weak_ptr<Engine::SceneManager> Scenes;
    std::shared_ptr<Engine::IPreferencesStore> Preferences;
    std::shared_ptr<Engine::AssetCatalogue> Assets;
    std::filesystem::path PersistentDataPath;
    // What was logged before the logger existed, for the logger to take.
    std::shared_ptr<Utilities::Logging::EarlyLogBuffer> EarlyLog;
    // The run's sound (silent without a device); none: no sound services are bound.
    std::shared_ptr<Engine::Audio::AudioSystem> Audio;
    // The shipped content: "Data" (the data documents) and "Scenes" (authored values).
    std::filesystem::path AssetsPath;
    // The screen services: the window's, or a headless display's.
    std::shared_ptr<Engine::IDisplay> Display;
    // Builds "GameScene", the scene of one match; without it the scene is its empty root object.
    Engine::SceneRegistry::Builder GameScene;
    // Adds the menu's own content to "MainMenu" after its root object and camera; without it the
    // menu has only those.
    Engine::SceneRegistry::Builder MainMenuContent;
};

// Registers the builder of every scene of the application: "SplashScene" (loads
// "Bootstrap"), "Bootstrap" (the application scope, from its authored values and the data
// documents), and "MainMenu", "Environment", "GameScene" and "CrossPromo", each a root
// object of its name that the menu, globe, match and promotion content hangs under.
// Points the registry at the authored values in AssetsPath/Scenes.
void RegisterApplicationScenes(Engine::SceneRegistry& registry, ApplicationHost host);

}  // namespace Quorvel::Application
