#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ability/State/AirplaneStateMachine.h"
#include "Ability/State/DefaultSuperweaponStateMachine.h"
#include "Cooldowns/FixedTimeCooldownFactory.h"
#include "Rockets/IRocketsRepository.h"
#include "Superweapons/SuperweaponController.h"
#include "Superweapons/SuperweaponRows.h"
#include "Superweapons/SuperweaponValues.h"

namespace Quorvel::Superweapons {

// A controller of one of the twelve superweapons: its type, the build time of its table (the
// length of the slot's Construct action) and the machine its row names for the slots that
// carry it. Made in a shared_ptr: the machines it makes hold it.
class TableSuperweaponController : public SuperweaponController,
                                   public std::enable_shared_from_this<TableSuperweaponController> {
public:
    // What makes a slot's machine.
    struct Slots {
        std::shared_ptr<Ability::State::DefaultSuperweaponStateMachine::Factory> Default;
        std::shared_ptr<Ability::State::AirplaneStateMachine::Factory> Airplane;
        std::shared_ptr<Cooldowns::FixedTimeCooldownFactory::Provider> Cooldowns;
    };

    TableSuperweaponController(Rockets::WeaponType weapon, Slots slots, const SuperweaponValues& values);

    Rockets::WeaponType Superweapon() const final { return weapon_; }
    std::shared_ptr<Ability::State::IAbilityStateMachine> MakeStateMachine(
        const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
        const std::string& researchName) final;

    float BuildTime() const { return buildTime_; }

protected:
    // The row of `type` in "Offenders". Without one (broken tables) an error is logged, an empty
    // row of that type stands in and the weapon cannot be used: its slots still build it.
    const Rockets::OffenderData& OffenderRow(const Rockets::IOffendersRepository& rows,
                                             Rockets::WeaponType type);
    bool IsAvailableImpl() override { return usable_; }

private:
    std::vector<std::unique_ptr<Rockets::OffenderData>> standIns_;
    bool usable_ = true;
    Rockets::WeaponType weapon_;
    Slots slots_;
    float buildTime_;
};

}  // namespace Quorvel::Superweapons
