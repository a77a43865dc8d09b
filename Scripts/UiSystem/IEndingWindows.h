#pragma once

#include <memory>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiSystem {

// The window shown when the match is lost or won.
class IEndingWindow {
public:
    virtual ~IEndingWindow() = default;
    virtual void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void SetRestartCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    virtual void Close() = 0;
};

// The window shown at the true ending.
class ITrueEndingWindow {
public:
    virtual ~ITrueEndingWindow() = default;
    virtual void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

// The promotion window shown after a match.
class ICrossPromotionWindow {
public:
    virtual ~ICrossPromotionWindow() = default;
    virtual void SetContinueCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

}  // namespace Quorvel::UiSystem
