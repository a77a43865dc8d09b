/*
 * Finds the aiming state of a weapon by scanning a fixed table, and falls back to Idle with a
 * logged error when the weapon has no row.
 */
#pragma once

#include <array>
#include <utility>

#include "Game/State/GameSessionStateType.h"
#include "Rockets/WeaponType.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::State {

// The interaction state in which each superweapon is aimed.
class WeaponTypeToSessionStateMapping {
public:
    // The first matching row wins: IronDome matches the ninth row and gives SuperweaponPending.
    GameSessionStateType GetSessionStateForWeapon(Rockets::WeaponType weapon) const {
        for (const auto& [type, state] : Rows) {
            if (type == weapon) {
                return state;
            }
        }
        Utilities::Logging::QuorLog::Error(
            "No state specified for the weapon: " +
            Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(weapon) +
            "! Add it to `WeaponTypeToSessionStateMapping`");
        return GameSessionStateType::Idle;
    }

private:
    using W = Rockets::WeaponType;
    using S = GameSessionStateType;
    // The size is written by hand and must grow with the rows. Too small a size does not compile;
    // too large a size leaves zero-valued pairs at the end, which would answer for a weapon whose
    // value is 0 if no earlier row names it.
    static constexpr std::array<std::pair<W, S>, 12> Rows{{
        {W::Tsar, S::AttackSuperweaponPending},
        {W::DirtyBomb, S::AttackSuperweaponPending},
        {W::CobaltBomb, S::SuperweaponPending},
        {W::StealthBomber, S::AttackSuperweaponPending},
        {W::Infiltrators, S::AttackSuperweaponPending},
        {W::SemeyLauncher, S::AttackSuperweaponPending},
        {W::HypersonicMissile, S::AttackSuperweaponPending},
        {W::Damascus, S::AttackSuperweaponPending},
        {W::IronDome, S::SuperweaponPending},
        {W::KaliStorm, S::SuperweaponPending},
        {W::Trident, S::AttackSuperweaponPending},
        {W::SolarLaser, S::AttackSuperweaponPending},
    }};
};

}  // namespace Quorvel::Game::State
