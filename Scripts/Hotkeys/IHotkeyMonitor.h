#pragma once

#include <memory>

#include "Hotkeys/HotkeyAction.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::Hotkeys {

class IHotkeyMonitor {
public:
    virtual ~IHotkeyMonitor() = default;
    // Stores the command for the pair, replacing an earlier one.
    virtual void RegisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup,
                                 std::shared_ptr<Quor::MVRP::Command::ICommand> command) = 0;
    // Forgets the pair; nothing happens when it is not stored.
    virtual void UnregisterCommand(HotkeyAction action, HotkeyGroup hotkeyGroup) = 0;
};

}  // namespace Quorvel::Hotkeys
