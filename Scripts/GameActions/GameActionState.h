#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::GameActions {

// The course of a timed action. Completed and Cancelled are final for the action's own
// operations.
enum class GameActionState : std::int32_t {
    Started = 0,
    Completed = 1,
    Cancelled = 2,
    Paused = 3,
};

inline constexpr std::array<std::string_view, 4> GameActionStateNames{"Started", "Completed", "Cancelled", "Paused"};

constexpr bool IsFinished(GameActionState state) {
    return state == GameActionState::Completed || state == GameActionState::Cancelled;
}

// The state's name; a value outside the four gives its number.
std::string ToString(GameActionState state);

}  // namespace Quorvel::GameActions
