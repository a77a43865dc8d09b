/*
 * Binds a single MainMenuCheat, assembles its services from whatever the container can supply, and
 * publishes the instance through MainMenuCheat::Current().
 */
#include "Development/MainMenuCheatsInstaller.h"

#include "Development/MainMenuCheat.h"
#include "PersistentData/IResetCheats.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"
#include "di/Container.h"

namespace Quorvel::Development {

using Quor::DI::Container;

void MainMenuCheatsInstaller::InstallBindings(Container& container) {
    container.Bind<MainMenuCheat>()
        .AsSingle([](Container& c) {
            auto cheat = std::make_shared<MainMenuCheat>(MainMenuCheat::Services{
                c.TryResolve<UiSystem::MenuWindows::IMainMenuWindow>(),
                c.TryResolve<Superpowers::ISuperpowersReader>(), c.TryResolve<Cheats::IResetProgressCheat>(),
                c.TryResolve<Cheats::IResetTutorialCheat>(), c.TryResolve<MainMenuCheat::ProgressionAccess>(),
                c.TryResolve<MainMenuCheat::GameSaveAccess>(),
                [manager = std::weak_ptr(c.TryResolve<UiSystem::UiManager>())] {
                    // The manager is held weakly, so the cheat does not keep the UI alive. A
                    // missing or destroyed manager and an absent current window both give false.
                    const auto live = manager.lock();
                    const auto* current = live ? live->CurrentWindow() : nullptr;
                    return current && current->Id() == UiSystem::WindowIDs::MAIN_MENU;
                }});
            // Assigned inside the factory, so Current() is set when the container builds the
            // cheat, not when the binding is declared.
            MainMenuCheat::Current() = cheat;
            return cheat;
        })
        .NonLazy();
}

}  // namespace Quorvel::Development
