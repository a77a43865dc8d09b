/*
 * Gives a state's name by using its number as a table index.
 */
#include "GameActions/GameActionState.h"

namespace Quorvel::GameActions {

std::string ToString(GameActionState state) {
    auto index = static_cast<std::int32_t>(state);
    // Relies on the table listing states in value order from 0: 3 gives Paused, while 4 gives the
    // text 4.
    if (index >= 0 && index < static_cast<std::int32_t>(GameActionStateNames.size())) {
        return std::string(GameActionStateNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

}  // namespace Quorvel::GameActions
