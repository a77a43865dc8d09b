#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "QuorCamera/ICameraController.h"
#include "QuorCamera/ISuperpowerSelectionCamera.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionWindow.h"
#include "UiSystem/MenuWindows/ISuperweaponSelectionWindow.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game::WindowControllers {

// The menu scene's match configuration: the configuration kind and its controller, then the
// superpower selection, its display information, the superweapon selection and the main menu.
// The windows and cameras are the menu's when it has them (none headless).
class GameSessionConfigInstaller final : public Quor::DI::IInstaller {
public:
    struct MenuViews {
        std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> MainMenuWindow;
        std::shared_ptr<UiSystem::MenuWindows::ISuperpowerSelectionWindow> SuperpowerSelectionWindow;
        std::shared_ptr<UiSystem::MenuWindows::ISuperweaponSelectionWindow> SuperweaponSelectionWindow;
        std::shared_ptr<QuorCamera::ISuperpowerSelectionCamera> SelectionCamera;
        std::shared_ptr<QuorCamera::ICameraController> CameraController;
        // The world position of the menu camera, stored as the match's camera position.
        std::function<glm::vec3()> MenuCameraPosition;
    };

    // `bindings`: the authored superweapon of each superpower (used unless the scope has them).
    GameSessionConfigInstaller(MenuViews views, std::vector<Superweapons::SuperweaponBinding> bindings)
        : views_(std::move(views)), bindings_(std::move(bindings)) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    MenuViews views_;
    std::vector<Superweapons::SuperweaponBinding> bindings_;
};

}  // namespace Quorvel::Game::WindowControllers
