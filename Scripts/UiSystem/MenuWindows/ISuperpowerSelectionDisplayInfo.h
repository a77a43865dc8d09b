#pragma once

#include <vector>

#include "Superpowers/SuperpowerDisplayInfo.h"

namespace Quorvel::UiSystem::MenuWindows {

// The selection screen's display information, one entry per catalogue superpower in
// catalogue order.
class ISuperpowerSelectionDisplayInfo {
public:
    virtual ~ISuperpowerSelectionDisplayInfo() = default;
    virtual const std::vector<Superpowers::SuperpowerDisplayInfo>& Items() const = 0;
    // The entry of that superpower, or null.
    virtual const Superpowers::SuperpowerDisplayInfo* GetBySuperpowerId(int superpowerId) const = 0;
};

}  // namespace Quorvel::UiSystem::MenuWindows
