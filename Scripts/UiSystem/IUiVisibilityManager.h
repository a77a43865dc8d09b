#pragma once

#include <string>

namespace Quorvel::UiSystem {

// The visibility of every window and group at once.
class IUiVisibilityManager {
public:
    virtual ~IUiVisibilityManager() = default;
    // Hides every window (its history cleared) and every group, without animation.
    virtual void HideAll() = 0;
    // Shows or hides one window or group by its id.
    virtual void ShowUi(const std::string& id) = 0;
    virtual void HideUi(const std::string& id) = 0;
};

}  // namespace Quorvel::UiSystem
