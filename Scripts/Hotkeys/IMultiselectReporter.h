#pragma once

#include "reactive/Fwd.h"

namespace Quorvel::Hotkeys {

// The multi-select keys: held or not, and the select-all key pressed while one is held.
class IMultiselectReporter {
public:
    virtual ~IMultiselectReporter() = default;
    virtual Quor::Reactive::Event<bool>& MultiselectChanged() = 0;
    virtual Quor::Reactive::Event<>& SelectAllRequested() = 0;
};

}  // namespace Quorvel::Hotkeys
