/*
 * Numbers the kinds of interaction state and pairs each with its text, so that a type can be
 * printed by name, as the repository does in its error messages.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Game::State {

// The interaction states of a match.
enum class GameSessionStateType : std::int32_t {
    Idle = 0,
    UIOpen = 1,
    AttackPending = 2,
    ExpandPending = 3,
    DeconstructPending = 4,
    ResearchPending = 5,
    DravelPending = 6,
    Diplomacy = 7,
    AttackSuperweaponPending = 8,
    SuperweaponPending = 9,
};

// The size is written by hand: a new state needs a row here and a size one larger. A forgotten row
// still compiles if the size grows, leaving a value-initialised entry at the end.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<GameSessionStateType>, 10>
    GameSessionStateTypeNames{{
        {GameSessionStateType::Idle, "Idle"},
        {GameSessionStateType::UIOpen, "UIOpen"},
        {GameSessionStateType::AttackPending, "AttackPending"},
        {GameSessionStateType::ExpandPending, "ExpandPending"},
        {GameSessionStateType::DeconstructPending, "DeconstructPending"},
        {GameSessionStateType::ResearchPending, "ResearchPending"},
        {GameSessionStateType::DravelPending, "DravelPending"},
        {GameSessionStateType::Diplomacy, "Diplomacy"},
        {GameSessionStateType::AttackSuperweaponPending, "AttackSuperweaponPending"},
        {GameSessionStateType::SuperweaponPending, "SuperweaponPending"},
    }};
// The argument's value is unused; its type alone selects this table.
constexpr const auto& EnumNames(GameSessionStateType) {
    return GameSessionStateTypeNames;
}

}  // namespace Quorvel::Game::State
