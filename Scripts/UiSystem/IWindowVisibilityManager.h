#pragma once

#include <memory>
#include <string>

#include "UiSystem/IWindowProperties.h"

namespace Quorvel::UiSystem {

// Opens windows by id.
class IWindowVisibilityManager {
public:
    virtual ~IWindowVisibilityManager() = default;
    virtual void OpenWindow(const std::string& windowId,
                            std::shared_ptr<const IWindowProperties> properties) = 0;
};

}  // namespace Quorvel::UiSystem
