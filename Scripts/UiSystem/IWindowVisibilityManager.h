#pragma once

#include <memory>
#include <string>

#include "UiSystem/IWindowProperties.h"

namespace Quorvel::UiSystem {

// Opens and closes windows by id.
class IWindowVisibilityManager {
public:
    virtual ~IWindowVisibilityManager() = default;
    virtual void OpenWindow(const std::string& windowId,
                            std::shared_ptr<const IWindowProperties> properties) = 0;
    // Closes the window of that id when it is open.
    virtual void CloseWindow(const std::string& windowId) = 0;
    virtual void CloseAllWindows() = 0;
};

}  // namespace Quorvel::UiSystem
