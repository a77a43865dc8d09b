#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::GameActions {

// The course of a timed action. Completed and Cancelled are final for the action's own
// operations.
enum class GameActionState : std::int32_t {
    Started = 0,
    Completed = 1,
    Cancelled = 2,
    Paused = 3,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<GameActionState>, 4>
    GameActionStateNames{{
        {GameActionState::Started, "Started"},
        {GameActionState::Completed, "Completed"},
        {GameActionState::Cancelled, "Cancelled"},
        {GameActionState::Paused, "Paused"},
    }};
constexpr const auto& EnumNames(GameActionState) {
    return GameActionStateNames;
}

constexpr bool IsFinished(GameActionState state) {
    return state == GameActionState::Completed || state == GameActionState::Cancelled;
}

}  // namespace Quorvel::GameActions
