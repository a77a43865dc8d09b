#pragma once

#include <memory>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::Diplomacy {

// What opens diplomacy (the game window's button): it is handed the command to run.
class IDiplomacyTrigger {
public:
    virtual ~IDiplomacyTrigger() = default;
    virtual void SetDiplomacyCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
};

}  // namespace Quorvel::Diplomacy
