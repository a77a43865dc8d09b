#pragma once

#include <memory>
#include <string>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiSystem {

// The in-game window as the match drives it.
class IGameWindow {
public:
    virtual ~IGameWindow() = default;
    // Binds the fast-forward toggle.
    virtual void SetFastForwardCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    // Sets the toggle without notification and shows or hides the fast-forward panel.
    virtual void ShowFastForwardView(bool show) = 0;
    // The pause button's command.
    virtual void SetPauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

// The window shown while the match is paused.
class IGamePauseWindow {
public:
    virtual ~IGamePauseWindow() = default;
    virtual const std::string& WindowId() const = 0;
    virtual void SetUnpauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    // Save and return to the main menu.
    virtual void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetRestartCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

}  // namespace Quorvel::UiSystem
