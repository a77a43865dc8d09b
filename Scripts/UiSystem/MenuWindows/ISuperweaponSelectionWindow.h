#pragma once

#include "Rockets/WeaponType.h"

namespace Quorvel::UiSystem::MenuWindows {

// What the match configuration shows in the superweapon selection window.
class ISuperweaponSelectionWindow {
public:
    virtual ~ISuperweaponSelectionWindow() = default;

    virtual void LoadSuperweaponUi(int slot, Rockets::WeaponType weapon) = 0;
    virtual void ClearSuperweaponSlot(int slot) = 0;
    // The weapon items' toggles follow the two chosen weapons.
    virtual void UpdateToggles(Rockets::WeaponType first, Rockets::WeaponType second) = 0;
};

}  // namespace Quorvel::UiSystem::MenuWindows
