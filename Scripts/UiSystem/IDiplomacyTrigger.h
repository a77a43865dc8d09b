#pragma once

#include <memory>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiSystem {

// Where the player opens diplomacy: the game window's diplomacy button.
class IDiplomacyTrigger {
public:
    virtual ~IDiplomacyTrigger() = default;
    // Replaces the command the button executes.
    virtual void SetDiplomacyCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

}  // namespace Quorvel::UiSystem
