#include "Game/WindowControllers/MenuSceneScope.h"

#include <exception>
#include <random>
#include <string>

#include "Application/BootstrapScope.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/CameraData.h"
#include "SceneSystem/Scenes.h"
#include "engine/Random/RandomSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::WindowControllers {

using SceneSystem::Scenes;
using Utilities::Logging::QuorLog;

namespace {

template <class T>
std::shared_ptr<T> Shared(T* component) {
    return component ? std::static_pointer_cast<T>(component->shared_from_this()) : nullptr;
}

// The menu camera's rig, when the scene has one.
GameSessionConfigInstaller::MenuViews CameraViews(const Engine::Scene& scene) {
    GameSessionConfigInstaller::MenuViews views;
    auto* rig = scene.Find("CameraRig");
    if (!rig) {
        return views;
    }
    views.CameraController = Shared(rig->GetComponent<QuorCamera::CameraBehaviour>());
    if (auto data = Shared(rig->GetComponent<QuorCamera::CameraData>())) {
        views.MenuCameraPosition = [camera = std::weak_ptr(data)] {
            auto live = camera.lock();
            return live ? live->CameraTransform().Position() : glm::vec3(0.0f);
        };
    }
    return views;
}

}  // namespace

void MenuSceneScope::Awake() {
    auto scenes = scenes_.lock();
    auto root = scenes ? Application::BootstrapScope::Find(*scenes) : nullptr;
    if (!root) {
        QuorLog::Error("The menu scene found no application scope; the menu has no match configuration");
        return;
    }
    container_ = root->CreateChild(std::string(Scenes::MAIN_MENU));
    try {
        // Seeded anew each run, so every match the menu draws is a new one; the headless start's
        // --seed reseeds it.
        container_->Bind<Engine::RandomSource>().As<Engine::IRandomSource>().AsSingle(
            [](Quor::DI::Container&) {
                return std::make_shared<Engine::RandomSource>(std::random_device{}());
            });
        container_->Install(GameSessionConfigInstaller(views_, bindings_));
        container_->Start();
    } catch (...) {
        QuorLog::Error("Failed to build the menu's match configuration: " +
                       Utilities::Logging::ExceptionText(std::current_exception()));
        container_->Dispose();
        container_.reset();
    }
}

void MenuSceneScope::OnDestroy() {
    if (container_) {
        container_->Dispose();
        container_.reset();
    }
}

std::shared_ptr<Quor::DI::Container> MenuSceneScope::Find(const Engine::SceneManager& scenes) {
    auto scene = scenes.GetSceneByName(std::string(Scenes::MAIN_MENU));
    auto* object = scene ? scene->Find(std::string(Scenes::MAIN_MENU)) : nullptr;
    auto* scope = object ? object->GetComponent<MenuSceneScope>() : nullptr;
    return scope ? scope->Container() : nullptr;
}

Engine::SceneRegistry::Builder MenuSceneScope::Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                       std::filesystem::path assetsPath) {
    auto bindings = std::make_shared<std::optional<std::vector<Superweapons::SuperweaponBinding>>>();
    return [scenes, path = std::move(assetsPath), bindings](Engine::Scene& scene, const nlohmann::json&) {
        if (!*bindings) {
            *bindings = Superweapons::SuperweaponsBindingsRepository::Load(path / "Superweapons" /
                                                                           "SuperweaponBindings.json")
                            .Bindings();
        }
        auto* menu = scene.Find(std::string(Scenes::MAIN_MENU));
        if (!menu) {
            menu = scene.CreateObject(std::string(Scenes::MAIN_MENU)).get();
        }
        menu->AddComponent<MenuSceneScope>(scenes, CameraViews(scene), **bindings);
    };
}

}  // namespace Quorvel::Game::WindowControllers
