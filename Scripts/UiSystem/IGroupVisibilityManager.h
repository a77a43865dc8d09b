#pragma once

#include <memory>
#include <string>

#include "UiSystem/IWindowProperties.h"

namespace Quorvel::UiSystem {

// Shows and hides the overlay groups by id; any number can be visible at once.
class IGroupVisibilityManager {
public:
    virtual ~IGroupVisibilityManager() = default;
    virtual void ShowGroup(const std::string& groupId) = 0;
    // `properties` must be of the group's own properties type.
    virtual void ShowGroup(const std::string& groupId, std::shared_ptr<const IUiProperties> properties) = 0;
    virtual void HideGroup(const std::string& groupId) = 0;
    virtual bool IsGroupOpen(const std::string& groupId) const = 0;
    virtual void HideAllGroups() = 0;
};

}  // namespace Quorvel::UiSystem
