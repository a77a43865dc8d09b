#pragma once

namespace Quorvel::GlobeInput {

// The radial action menu as the interaction states see it.
class IRadialMenu {
public:
    virtual ~IRadialMenu() = default;
    virtual void SetVisibility(bool isVisible) = 0;
    virtual void LockRings() = 0;
    virtual void HideRings() = 0;
};

}  // namespace Quorvel::GlobeInput
