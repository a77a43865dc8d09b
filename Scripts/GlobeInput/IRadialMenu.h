#pragma once

namespace Quorvel::GlobeInput {

// The radial action menu over the selected nations, as the interaction states drive it.
class IRadialMenu {
public:
    virtual ~IRadialMenu() = default;
    // Opens the menu at the last selected nation with the options the selection allows, or
    // closes it.
    virtual void SetVisibility(bool isVisible) = 0;
    // Keeps the rings shown after the menu closes.
    virtual void LockRings() = 0;
    virtual void HideRings() = 0;
};

}  // namespace Quorvel::GlobeInput
