/*
 * Gives the menu scene its own container for match configuration and ties the menu's windows to
 * the camera rig. Builder attaches the scope to the scene with its camera, authored values and
 * superweapon bindings; Awake then finds the application's container, creates a child of it,
 * collects the views, installs and starts the bindings, and finally adds the camera behaviours and
 * newsletter forms. The steps depend on each other, since the installer receives a copy of the
 * views and the behaviours read the configuration storage from the started container. OnDestroy
 * takes down the behaviours first and the container after them.
 */
#include "Game/WindowControllers/MenuSceneScope.h"

#include <exception>
#include <random>
#include <string>

#include "Achievements/UnlocksInfo.h"
#include "Application/BootstrapScope.h"
#include "Countries/Visuals/GlobeObject.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/CameraData.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiImplementation/MainMenuWindow.h"
#include "UiImplementation/NewsletterWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Random/RandomSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Game::WindowControllers {

using SceneSystem::Scenes;
using Utilities::Logging::QuorLog;

namespace {

// Turns the plain pointer from GetComponent into shared ownership, passing null through. The
// component must already be owned by a shared_ptr, or shared_from_this throws. The static cast is
// enough because the object is already known to be a T.
template <class T>
std::shared_ptr<T> Shared(T* component) {
    return component ? std::static_pointer_cast<T>(component->shared_from_this()) : nullptr;
}

// The menu camera's rig, when the scene has one.
GameSessionConfigInstaller::MenuViews CameraViews(const Engine::Scene& scene) {
    // Only the camera members are filled here. Without a rig the controller stays null and
    // MenuCameraPosition stays an empty function, so callers must allow for both.
    GameSessionConfigInstaller::MenuViews views;
    auto* rig = scene.Find("CameraRig");
    if (!rig) {
        return views;
    }
    views.CameraController = Shared(rig->GetComponent<QuorCamera::CameraBehaviour>());
    if (auto data = Shared(rig->GetComponent<QuorCamera::CameraData>())) {
        // The function is copied into the menu's controllers, so it holds the camera data weakly
        // and does not prolong the component's life. Once the component is gone it answers with
        // the origin.
        views.MenuCameraPosition = [camera = std::weak_ptr(data)] {
            auto live = camera.lock();
            return live ? live->CameraTransform().Position() : glm::vec3(0.0f);
        };
    }
    return views;
}

// A value of the wrong type counts as missing: "zoomTime": "2" is a string and yields the
// fallback, while 2 and 2.0 are both accepted.
float Number(const nlohmann::json& values, const char* key, float fallback) {
    return values.contains(key) && values[key].is_number() ? values[key].get<float>() : fallback;
}

// {"menuCamera": {"rotationVelocity": [x, y, z], "menuDistance", "zoomTime", "resetTime",
// "selectionDistance"}}; what is missing keeps its default.
MenuCameraValues ReadCameraValues(const nlohmann::json& authored) {
    MenuCameraValues values;
    if (!authored.is_object() || !authored.contains("menuCamera") || !authored["menuCamera"].is_object()) {
        return values;
    }
    const auto& camera = authored["menuCamera"];
    // The array must have exactly three elements, otherwise the whole default vector stays. Within
    // it each axis stands alone: [0, "x", 5] sets the first and third and keeps the default of the
    // second.
    if (camera.contains("rotationVelocity") && camera["rotationVelocity"].is_array() &&
        camera["rotationVelocity"].size() == 3) {
        for (int i = 0; i < 3; ++i) {
            if (camera["rotationVelocity"][i].is_number()) {
                values.RotationVelocity[i] = camera["rotationVelocity"][i].get<float>();
            }
        }
    }
    // Each call passes the field's present value as its own fallback, so the defaults are kept
    // solely in MenuCameraValues. The credits settings are read from the same "menuCamera" object.
    values.MenuDistance = Number(camera, "menuDistance", values.MenuDistance);
    values.ZoomTime = Number(camera, "zoomTime", values.ZoomTime);
    values.ResetTime = Number(camera, "resetTime", values.ResetTime);
    values.SelectionDistance = Number(camera, "selectionDistance", values.SelectionDistance);
    values.CreditsSideDistance = Number(camera, "creditsSideDistance", values.CreditsSideDistance);
    values.CreditsZoomDistance = Number(camera, "creditsZoomDistance", values.CreditsZoomDistance);
    values.CreditsZoomTime = Number(camera, "creditsZoomTime", values.CreditsZoomTime);
    values.CreditsRotateSpeed = Number(camera, "creditsRotateSpeed", values.CreditsRotateSpeed);
    return values;
}

// The globe the environment scene shows, once it is loaded.
std::shared_ptr<Globe::GlobeObject> EnvironmentGlobe(const Engine::SceneManager& scenes) {
    // Nothing is cached: each call looks the globe up again, and the result is null while the
    // scene, its "Globe" object or the component is absent.
    auto environment = scenes.GetSceneByName(std::string(Scenes::ENVIRONMENT));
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

// Names passed to UiManager::GetWindow. The superpower selection's text equals
// MainMenuController::SUPERPOWER_SELECTION_WINDOW, and the two must be changed together.
constexpr const char* MAIN_MENU_WINDOW = "MainMenu";
constexpr const char* SUPERPOWER_SELECTION_WINDOW = "SuperpowerSelectionWindow";
constexpr const char* CREDITS_WINDOW = "Credits";
constexpr const char* SUPERWEAPON_SELECTION_WINDOW = "SuperweaponSelectionWindow";

}  // namespace

// Completes views_ and must run before the installer is built, because the installer takes a copy.
// Every early return leaves the remaining views null, which the installer accepts and leaves
// unbound.
void MenuSceneScope::FindMenuViews(Quor::DI::Container& root) {
    if (camera_) {
        // The menu rig's animations run on the application's routines and frame clock.
        camera_->Init(Shared(camera_->GetGameObject().GetComponent<QuorCamera::CameraData>()),
                      root.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>(),
                      root.TryResolve<Engine::FrameLoop>());
    }
    auto manager = root.TryResolve<UiSystem::UiManager>();
    if (!manager) {
        return;
    }
    // The dynamic casts give null both for a missing window and for one that does not implement
    // the expected interface, so either case is treated as having no such window.
    views_.MainMenuWindow = std::dynamic_pointer_cast<UiSystem::MenuWindows::IMainMenuWindow>(
        manager->GetWindow(MAIN_MENU_WINDOW));
    views_.SuperpowerSelectionWindow =
        std::dynamic_pointer_cast<UiSystem::MenuWindows::ISuperpowerSelectionWindow>(
            manager->GetWindow(SUPERPOWER_SELECTION_WINDOW));
    views_.SuperweaponSelectionWindow =
        std::dynamic_pointer_cast<UiSystem::MenuWindows::ISuperweaponSelectionWindow>(
            manager->GetWindow(SUPERWEAPON_SELECTION_WINDOW));
    auto catalogue = root.TryResolve<Superpowers::ISuperpowersReader>();
    if (!views_.SuperpowerSelectionWindow || !catalogue) {
        return;
    }
    // Each homeland's marker stands over its capital's tile of the environment's globe.
    auto markers = [scenes = scenes_, catalogue] {
        std::vector<QuorCamera::MenuCamera::SuperpowerPositionData::SuperpowerPosition> found;
        // The lookup is a function rather than a finished list because the environment scene may
        // not be loaded yet. It holds the scene manager weakly and returns an empty list until the
        // globe and its tile information are there.
        auto live = scenes.lock();
        auto globe = live ? EnvironmentGlobe(*live) : nullptr;
        if (!globe || !globe->Info()) {
            return found;
        }
        const auto& tiles = globe->Info()->Tiles();
        for (const auto& entry : catalogue->AvailableSuperpowers()) {
            // A null entry becomes -1 and is skipped like any capital outside the tiles. With 200
            // tiles, capital 199 gets a marker if its tile exists, while 200 gets none.
            const int capital = entry ? entry->CapitalCountry() : -1;
            if (capital >= 0 && static_cast<std::size_t>(capital) < tiles.size() && tiles[capital]) {
                found.push_back({entry->Name(), tiles[capital]->WorldPosition(glm::vec3(0.0f))});
            }
        }
        return found;
    };
    selectionCamera_ = std::make_shared<QuorCamera::MenuCamera::SuperpowerSelectionCamera>(
        catalogue, views_.CameraController,
        QuorCamera::MenuCamera::SuperpowerPositionData(std::move(markers)), cameraValues_.SelectionDistance);
    // Both members refer to the same camera: views_ carries it into the container, while
    // selectionCamera_ keeps the concrete type that AddCameraBehaviours needs for ListenTo.
    views_.SelectionCamera = selectionCamera_;
}

// Runs after the container has started, as the selection camera needs the configuration storage
// from it. Each behaviour is tied to one window and added only if that window exists;
// cameraBehaviours_ keeps them for OnDestroy to dispose.
void MenuSceneScope::AddCameraBehaviours(Quor::DI::Container& root) {
    auto manager = root.TryResolve<UiSystem::UiManager>();
    if (!manager || !camera_) {
        return;
    }
    auto data = Shared(camera_->GetGameObject().GetComponent<QuorCamera::CameraData>());
    if (auto menu = manager->GetWindow(MAIN_MENU_WINDOW)) {
        cameraBehaviours_.push_back(std::make_shared<QuorCamera::MenuCamera::CameraRotateBehavior>(
            *menu, root.TryResolve<Quor::QuorTime::Update::ILoopManager>(), data,
            cameraValues_.RotationVelocity));
        cameraBehaviours_.push_back(std::make_shared<QuorCamera::MenuCamera::CameraZoomBehavior>(
            *menu, camera_, cameraValues_.MenuDistance, cameraValues_.ZoomTime));
        cameraBehaviours_.push_back(std::make_shared<QuorCamera::MenuCamera::CameraResetVerticalBehaviour>(
            *menu, data, camera_, cameraValues_.ResetTime));
    }
    if (auto credits = manager->GetWindow(CREDITS_WINDOW)) {
        cameraBehaviours_.push_back(std::make_shared<QuorCamera::MenuCamera::CreditsCamera>(
            *credits,
            QuorCamera::MenuCamera::CreditsCamera::Settings{
                cameraValues_.CreditsSideDistance, cameraValues_.CreditsZoomDistance,
                cameraValues_.CreditsZoomTime, cameraValues_.CreditsRotateSpeed},
            QuorCamera::MenuCamera::CreditsCamera::Services{
                camera_, data, root.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>(),
                root.TryResolve<Quor::QuorTime::Update::ILoopManager>(), root.TryResolve<Engine::FrameLoop>(),
                cameraValues_.MenuDistance}));
    }
    auto selection = manager->GetWindow(SUPERPOWER_SELECTION_WINDOW);
    if (selection && selectionCamera_) {
        // The storage comes from the menu's container, not from root like the other services here,
        // so that the camera follows the same configuration the menu's controllers edit.
        auto configs =
            container_->Resolve<Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>>();
        // The configuration is read at each call, since it can be replaced or disposed while the
        // menu is open; without one there is no selected superpower to report.
        selectionCamera_->ListenTo(*selection, [configs]() -> std::optional<int> {
            auto config = configs->Value();
            return config ? std::optional<int>(config->SelectedSuperpower()) : std::nullopt;
        });
        cameraBehaviours_.push_back(selectionCamera_);
    }
}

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
        // The views must be complete before Install copies them, and the bindings must be
        // installed before Start. The camera behaviours come later because they resolve from the
        // finished container.
        FindMenuViews(*root);
        container_->Install(GameSessionConfigInstaller(views_, bindings_));
        container_->Start();
        AddCameraBehaviours(*root);
        StartNewsletterForms(*root);
    } catch (...) {
        QuorLog::Error("Failed to build the menu's match configuration: " +
                       Utilities::Logging::ExceptionText(std::current_exception()));
        // A failure in any step above is logged and does not leave Awake. The partly built
        // container is disposed and the pointer cleared, so OnDestroy does not dispose it again.
        container_->Dispose();
        container_.reset();
    }
}

void MenuSceneScope::StartNewsletterForms(Quor::DI::Container& root) {
    auto manager = root.TryResolve<UiSystem::UiManager>();
    if (!manager) {
        return;
    }
    // The sign-up's reward: the form has written the progression, the unlocks read it.
    std::weak_ptr<Achievements::UnlocksInfo> unlocks = root.TryResolve<Achievements::UnlocksInfo>();
    // Both newsletter forms get a copy of this callback. The weak pointer keeps the unlocks from
    // being held alive by a window, and the callback does nothing when the application has no
    // UnlocksInfo or it is already gone.
    const auto grant = [unlocks] {
        if (auto live = unlocks.lock()) {
            live->AddMailUnlocks();
        }
    };
    if (auto window = std::dynamic_pointer_cast<UiImplementation::NewsletterWindow>(
            manager->GetWindow(std::string(UiSystem::WindowIDs::NEWSLETTER)))) {
        window->SetAddMailUnlocks(grant);
    }
    auto menu = std::dynamic_pointer_cast<UiImplementation::MainMenuWindow>(
        manager->GetWindow(std::string(UiSystem::WindowIDs::MAIN_MENU)));
    // The panel belongs to the main menu window and is reached only when that window has the
    // expected type. Start receives plain pointers, so the panel gains no ownership of either
    // window.
    if (auto* panel = menu ? menu->Newsletter() : nullptr) {
        panel->SetAddMailUnlocks(grant);
        panel->Start(menu.get(), manager->GetWindow(std::string(UiSystem::WindowIDs::GAME)).get());
    }
}

// Behaviours go first because the selection camera's callback uses storage resolved from the
// container. Clearing the list and the pointer makes a repeated call harmless, and after a failed
// Awake the container step is skipped.
void MenuSceneScope::OnDestroy() {
    for (auto& behaviour : cameraBehaviours_) {
        behaviour->Dispose();
    }
    cameraBehaviours_.clear();
    if (container_) {
        container_->Dispose();
        container_.reset();
    }
}

// The scope's object carries the scene's own name, which is how Builder finds or creates it. Any
// missing link, whether scene, object or component, gives null.
std::shared_ptr<Quor::DI::Container> MenuSceneScope::Find(const Engine::SceneManager& scenes) {
    auto scene = scenes.GetSceneByName(std::string(Scenes::MAIN_MENU));
    auto* object = scene ? scene->Find(std::string(Scenes::MAIN_MENU)) : nullptr;
    auto* scope = object ? object->GetComponent<MenuSceneScope>() : nullptr;
    return scope ? scope->Container() : nullptr;
}

Engine::SceneRegistry::Builder MenuSceneScope::Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                       std::filesystem::path assetsPath) {
    // The cache sits behind a shared_ptr so that all copies of the returned function use one list.
    // The optional tells "not loaded yet" from "loaded but empty", so an empty list is not read
    // from disk again.
    auto bindings = std::make_shared<std::optional<std::vector<Superweapons::SuperweaponBinding>>>();
    return [scenes, path = std::move(assetsPath), bindings](Engine::Scene& scene,
                                                            const nlohmann::json& authored) {
        // The file is read at the first scene build rather than when the builder is made. If
        // loading throws, the cache stays unset and the next build tries again.
        if (!*bindings) {
            *bindings = Superweapons::SuperweaponsBindingsRepository::Load(path / "Superweapons" /
                                                                           "SuperweaponBindings.json")
                            .Bindings();
        }
        auto* menu = scene.Find(std::string(Scenes::MAIN_MENU));
        if (!menu) {
            menu = scene.CreateObject(std::string(Scenes::MAIN_MENU)).get();
        }
        auto* rig = scene.Find("CameraRig");
        auto camera = rig ? Shared(rig->GetComponent<QuorCamera::CameraBehaviour>()) : nullptr;
        // The double dereference goes through the shared pointer and then the optional. The list
        // is passed without being moved from, so the cache still holds it when the menu scene is
        // built again.
        menu->AddComponent<MenuSceneScope>(scenes, CameraViews(scene), **bindings, std::move(camera),
                                           ReadCameraValues(authored));
    };
}

}  // namespace Quorvel::Game::WindowControllers
