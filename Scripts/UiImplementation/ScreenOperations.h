#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Quorvel::UiImplementation {

// The operations of a screen that its authored buttons name ("onClick"), with the button's
// authored argument.
class IScreenOperations {
public:
    virtual ~IScreenOperations() = default;
    // False when the screen has no operation of that name.
    virtual bool Invoke(const std::string& operation, const nlohmann::json& argument) = 0;
};

}  // namespace Quorvel::UiImplementation
