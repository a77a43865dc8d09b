#pragma once

#include <functional>
#include <memory>
#include <string>

#include "QuorCamera/ICameraController.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiSystem::MenuWindows {

// The main menu window: its buttons' commands and the menu camera it turns.
class IMainMenuWindow {
public:
    virtual ~IMainMenuWindow() = default;
    virtual void SetStartGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetContinueGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetCameraController(std::shared_ptr<QuorCamera::ICameraController> controller) = 0;
    // The continue command set last (none before).
    virtual std::shared_ptr<Quor::MVRP::Command::ICommand> ContinueGameCommand() const = 0;
    // The developer actions, set only by the developer build's tools; unset, they do nothing.
    virtual void SetCheatUnlockAllCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetCheatResetProgressCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetCheatFakeSaveGame(
        std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> command) = 0;
    virtual void UnlockAll() = 0;
    virtual void ResetProgress() = 0;
    // Runs the fake-save command with the developer's text.
    virtual void CheatGameSave(const std::string& text) = 0;
    // Whether the saved match was found unreadable (and kept aside) with no other saved since,
    // which the menu tells the player.
    virtual void SetUnreadableSaveCheck(std::function<bool()> check) = 0;
    // Hides every group, then opens the window.
    virtual void GoToWindow(const std::string& windowId) = 0;
};

}  // namespace Quorvel::UiSystem::MenuWindows
