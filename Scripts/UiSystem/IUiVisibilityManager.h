#pragma once

namespace Quorvel::UiSystem {

// The visibility of every window and group at once.
class IUiVisibilityManager {
public:
    virtual ~IUiVisibilityManager() = default;
    // Hides every window (its history cleared) and every group, without animation.
    virtual void HideAll() = 0;
};

}  // namespace Quorvel::UiSystem
