#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Game/WindowControllers/GameSessionConfigInstaller.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/MenuCamera/MenuCameraBehaviours.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "di/Container.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"

namespace Quorvel::Game::WindowControllers {

// The menu camera's authored behaviours ("menuCamera" of the scene's values).
struct MenuCameraValues {
    // Degrees per second about the rig's axes while the main menu is shown.
    glm::vec3 RotationVelocity{0.0f, 4.0f, 0.0f};
    // The first showing of the main menu zooms to this distance.
    float MenuDistance = 16.5f;
    float ZoomTime = 1.5f;
    // Each showing of the main menu levels the view.
    float ResetTime = 1.0f;
    // The distance at which the selection looks at a superpower's homeland.
    float SelectionDistance = 12.0f;
    // The credits' camera: aside by this distance, zoomed to this one, circling at this speed.
    float CreditsSideDistance = 5.0f;
    float CreditsZoomDistance = 19.0f;
    float CreditsZoomTime = 1.2f;
    float CreditsRotateSpeed = 6.0f;
};

// The menu scene's container: made below the application scope when the menu scene loads, with
// the configuration of the next match and the menu's controllers, and ended when the scene goes.
// The menu scene stays loaded while matches are played (only its objects are switched off), so
// the scope lasts the run and the player comes back to a fresh configuration.
class MenuSceneScope final : public Engine::Component {
public:
    MenuSceneScope(std::weak_ptr<Engine::SceneManager> scenes, GameSessionConfigInstaller::MenuViews views,
                   std::vector<Superweapons::SuperweaponBinding> bindings,
                   std::shared_ptr<QuorCamera::CameraBehaviour> camera = nullptr,
                   MenuCameraValues cameraValues = {})
        : scenes_(std::move(scenes)),
          views_(std::move(views)),
          bindings_(std::move(bindings)),
          camera_(std::move(camera)),
          cameraValues_(cameraValues) {}

    // Null before the scene loads, when it could not be built and after it is gone.
    const std::shared_ptr<Quor::DI::Container>& Container() const { return container_; }
    // The menu scope of the loaded "MainMenu" scene; null when there is none.
    static std::shared_ptr<Quor::DI::Container> Find(const Engine::SceneManager& scenes);

    // Adds the scope to the "MainMenu" scene, after its camera: the menu's views are that camera,
    // the superweapon bindings those in `assetsPath`/Superweapons, read once, at the first load.
    static Engine::SceneRegistry::Builder Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                  std::filesystem::path assetsPath);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The menu windows of the application's screens, the selection camera and the camera moves.
    void FindMenuViews(Quor::DI::Container& root);
    void AddCameraBehaviours(Quor::DI::Container& root);
    // Hands both sign-up forms the unlocks their sign-up grants, and starts the hub's panel (the
    // windows it follows are registered by now).
    void StartNewsletterForms(Quor::DI::Container& root);

    std::weak_ptr<Engine::SceneManager> scenes_;
    GameSessionConfigInstaller::MenuViews views_;
    std::vector<Superweapons::SuperweaponBinding> bindings_;
    std::shared_ptr<Quor::DI::Container> container_;
    std::shared_ptr<QuorCamera::CameraBehaviour> camera_;
    MenuCameraValues cameraValues_;
    std::shared_ptr<QuorCamera::MenuCamera::SuperpowerSelectionCamera> selectionCamera_;
    std::vector<std::shared_ptr<Quor::Reactive::IDisposable>> cameraBehaviours_;
};

}  // namespace Quorvel::Game::WindowControllers
