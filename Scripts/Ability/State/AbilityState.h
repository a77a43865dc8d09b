/*
 * Defines the states of an ability and their names. The integer values also index the transition
 * tables of the state machines, so Ready = 4 reads the fifth entry and Cooldown = 6 the seventh.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Ability::State {

// Where an ability stands. Saved as its integer value.
enum class AbilityState : std::int32_t {
    Unavailable = 0,
    Researching = 1,
    Researched = 2,
    Building = 3,
    Ready = 4,
    Active = 5,
    Cooldown = 6,
};

// Holds one entry for each enumerator, so a new state needs its name here and a larger array size.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<AbilityState>, 7> AbilityStateNames{{
    {AbilityState::Unavailable, "Unavailable"},
    {AbilityState::Researching, "Researching"},
    {AbilityState::Researched, "Researched"},
    {AbilityState::Building, "Building"},
    {AbilityState::Ready, "Ready"},
    {AbilityState::Active, "Active"},
    {AbilityState::Cooldown, "Cooldown"},
}};
constexpr const auto& EnumNames(AbilityState) {
    return AbilityStateNames;
}

}  // namespace Quorvel::Ability::State
