#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Quorvel::UiImplementation {

// The operations of a screen that its authored buttons name ("onClick"), with the button's
// authored argument.
class IScreenOperations {
public:
    virtual ~IScreenOperations() = default;
    // False when the screen has no operation of that name.
    virtual bool Invoke(const std::string& operation, const nlohmann::json& argument) = 0;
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

}  // namespace Quorvel::UiImplementation
