#pragma once

#include <string>

#include "reactive/Fwd.h"

namespace Quorvel::Hotkeys {

// Which window is on screen, as the hotkey groups follow it: its id ("" when there is none)
// and an event raised whenever the current window changes.
class ICurrentWindow {
public:
    virtual ~ICurrentWindow() = default;
    virtual std::string CurrentWindowId() const = 0;
    virtual Quor::Reactive::Event<>& CurrentWindowChanged() = 0;
};

}  // namespace Quorvel::Hotkeys
