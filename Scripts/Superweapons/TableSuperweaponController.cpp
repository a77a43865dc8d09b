#include "Superweapons/TableSuperweaponController.h"

#include <stdexcept>
#include <utility>

namespace Quorvel::Superweapons {

TableSuperweaponController::TableSuperweaponController(Rockets::WeaponType weapon, Slots slots,
                                                       const SuperweaponValues& values)
    : weapon_(weapon),
      slots_(std::move(slots)),
      buildTime_(values.Float(RowOf(weapon).Table, RowOf(weapon).BuildTimeColumn)) {}

std::shared_ptr<Ability::State::IAbilityStateMachine> TableSuperweaponController::MakeStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability, const std::string& researchName) {
    if (!ability || !slots_.Cooldowns) {
        return nullptr;
    }
    auto cooldowns = slots_.Cooldowns->Create(ability->Owner(), buildTime_);
    auto self = std::static_pointer_cast<SuperweaponController>(shared_from_this());
    if (RowOf(weapon_).Machine == SlotMachine::Airplane) {
        return slots_.Airplane ? slots_.Airplane->Create(ability, std::move(self), std::move(cooldowns),
                                                         researchName, weapon_)
                               : nullptr;
    }
    return slots_.Default
               ? slots_.Default->Create(ability, std::move(self), std::move(cooldowns), researchName)
               : nullptr;
}

}  // namespace Quorvel::Superweapons
