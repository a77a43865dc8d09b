#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "Application/IApplicationController.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "PersistentData/PersistentGameSave.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"
#include "ads/IAdsCommandFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Game::WindowControllers {

// The main menu's new game, continue and continue after an advertisement.
class MainMenuController {
public:
    static constexpr const char* SUPERPOWER_SELECTION_WINDOW = "SuperpowerSelectionWindow";

    using ConfigStorage = Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>;
    using GameSaveAccess = Quorvel::PersistentData::IPersistentDataAccess<PersistentData::PersistentGameSave>;

    // Hands the window its commands (and the camera controller, when there is one).
    MainMenuController(std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> window,
                       std::shared_ptr<ConfigStorage> configs, std::function<glm::vec3()> menuCameraPosition,
                       std::shared_ptr<GameSaveAccess> gameSave,
                       std::shared_ptr<Application::IApplicationController> application,
                       std::shared_ptr<Ads::IAdsCommandFactory> ads,
                       std::shared_ptr<QuorCamera::ICameraController> camera,
                       std::function<bool()> saveSetAside = nullptr);

    // A saved match is a non-empty saved text: an empty one is no match to continue.
    bool HasSavedMatch() const;
    // The saved match was found unreadable and kept aside, and no match was saved since.
    bool SavedMatchUnreadable() const { return saveSetAside_ && saveSetAside_() && !HasSavedMatch(); }
    // Starts the saved match from the current configuration, which is then disposed.
    void ContinueGame();

    const std::shared_ptr<Hotkeys::ConfigurableCommand>& StartGameCommand() const { return startGame_; }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& ContinueGameCommand() const { return continueGame_; }
    const std::shared_ptr<Quor::MVRP::Command::ICommand>& WatchAdsCommand() const { return watchAds_; }

private:
    std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> window_;
    std::shared_ptr<ConfigStorage> configs_;
    std::function<glm::vec3()> menuCameraPosition_;
    std::shared_ptr<GameSaveAccess> gameSave_;
    std::shared_ptr<Application::IApplicationController> application_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> startGame_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> continueGame_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds_;
    std::function<bool()> saveSetAside_;
};

}  // namespace Quorvel::Game::WindowControllers
