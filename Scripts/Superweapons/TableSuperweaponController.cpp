/*
 * Backs a superweapon whose settings come from its row: RowOf names the table and column that give
 * the build time, and the kind of machine its slots run on. MakeStateMachine joins an ability,
 * this controller and a cooldown of that build time into a slot's machine, or gives null when a
 * needed part is absent. OffenderRow looks up launch data and, when a row is missing, turns the
 * weapon off through usable_.
 */
#include "Superweapons/TableSuperweaponController.h"

#include <utility>

#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons {

TableSuperweaponController::TableSuperweaponController(Rockets::WeaponType weapon, Slots slots,
                                                       const SuperweaponValues& values)
    : weapon_(weapon),
      slots_(std::move(slots)),
      buildTime_(values.Float(RowOf(weapon).Table, RowOf(weapon).BuildTimeColumn)) {}

const Rockets::OffenderData& TableSuperweaponController::OffenderRow(
    const Rockets::IOffendersRepository& rows, Rockets::WeaponType type) {
    if (rows.IsOffender(type)) {
        return rows.GetOffenderData(type);
    }
    const auto name = Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type);
    Utilities::Logging::QuorLog::Error("The \"Offenders\" table has no row " + name + ": " +
                                       Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(weapon_) +
                                       " cannot be used");
    // Nothing sets this back to true, so one missing row keeps the weapon unavailable for the
    // controller's whole life.
    usable_ = false;
    Rockets::OffenderData::Values values;
    values.Type = type;
    values.DeliveryTime = {1.0f};
    values.MaxGlobeRange = {0.0f};
    standIns_.push_back(std::make_unique<Rockets::OffenderData>(std::move(values)));
    return *standIns_.back();
}

std::shared_ptr<Ability::State::IAbilityStateMachine> TableSuperweaponController::MakeStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability, const std::string& researchName) {
    if (!ability || !slots_.Cooldowns) {
        return nullptr;
    }
    auto cooldowns = slots_.Cooldowns->Create(ability->Owner(), buildTime_);
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the controller,
    // so this cannot run from a constructor.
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
