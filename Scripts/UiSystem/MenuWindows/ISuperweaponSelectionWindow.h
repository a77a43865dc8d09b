#pragma once

#include <functional>
#include <memory>

#include "Rockets/WeaponType.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::UiSystem::MenuWindows {

// The superweapon selection window: its buttons' commands, its weapon items and the two slots
// the match configuration shows.
class ISuperweaponSelectionWindow {
public:
    using CommandPointer = std::shared_ptr<Quor::MVRP::Command::ICommand>;

    virtual ~ISuperweaponSelectionWindow() = default;

    virtual void SetProceedCommand(CommandPointer command) = 0;
    virtual void SetClearSuperweaponsCommand(CommandPointer command) = 0;
    virtual void SetWatchAdsCommand(CommandPointer command) = 0;
    // Every weapon item selects or deselects its weapon through `select`, and looks locked
    // unless `usable` says otherwise.
    virtual void InitWeaponsSelection(
        std::shared_ptr<Quor::MVRP::Command::ICommandOf<Rockets::WeaponType>> select,
        std::function<bool(Rockets::WeaponType)> usable) = 0;

    virtual void LoadSuperweaponUi(int slot, Rockets::WeaponType weapon) = 0;
    virtual void ClearSuperweaponSlot(int slot) = 0;
    // The weapon items' toggles follow the two chosen weapons.
    virtual void UpdateToggles(Rockets::WeaponType first, Rockets::WeaponType second) = 0;
};

}  // namespace Quorvel::UiSystem::MenuWindows
