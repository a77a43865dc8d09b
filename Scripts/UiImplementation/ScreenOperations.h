#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Quorvel::UiSystem {
class UiManager;
}

namespace Quorvel::UiImplementation {

// The operations of a screen that its authored buttons name ("onClick"), with the button's
// authored argument.
class IScreenOperations {
public:
    virtual ~IScreenOperations() = default;
    // False when the screen has no operation of that name.
    virtual bool Invoke(const std::string& operation, const nlohmann::json& argument) = 0;
};

// A screen that opens other windows itself or follows which window is current: it is handed
// the screen manager once every screen exists.
class IUsesScreenManager {
public:
    virtual ~IUsesScreenManager() = default;
    virtual void SetScreenManager(const std::shared_ptr<UiSystem::UiManager>& manager) = 0;
};

// The operations every window offers its buttons: "Close", "PreviousWindow", and "GoToWindow"
// and "OpenGroup" with the id as argument.
template <class TWindow>
bool InvokeWindowOperation(TWindow& window, const std::string& operation, const nlohmann::json& argument) {
    const std::string id = argument.is_string() ? argument.get<std::string>() : std::string();
    if (operation == "Close") {
        window.Close();
    } else if (operation == "PreviousWindow") {
        window.PreviousWindow();
    } else if (operation == "GoToWindow") {
        window.GoToWindow(id);
    } else if (operation == "OpenGroup") {
        window.OpenGroup(id);
    } else {
        return false;
    }
    return true;
}

// A window's own operations, each one of its members run without the argument, ahead of the
// window operations; false when neither has one of that name.
template <class TWindow>
bool InvokeOperation(
    TWindow& window, const std::string& operation, const nlohmann::json& argument,
    std::initializer_list<std::pair<const char*, void (std::type_identity_t<TWindow>::*)()>> own) {
    for (const auto& [name, run] : own) {
        if (operation == name) {
            (window.*run)();
            return true;
        }
    }
    return InvokeWindowOperation(window, operation, argument);
}

}  // namespace Quorvel::UiImplementation
