#pragma once

namespace Quorvel::UiSystem {

// What a window is opened with; each window kind defines its own.
class IWindowProperties {
public:
    virtual ~IWindowProperties() = default;
};

}  // namespace Quorvel::UiSystem
