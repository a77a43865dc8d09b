/*
 * Finds a type's name by scanning the table, as flag values are no indices; a combination such as
 * Attack | Expand prints as 10.
 */
#include "GameActions/GameActionType.h"

namespace Quorvel::GameActions {

std::string ToString(GameActionType type) {
    for (const auto& entry : GameActionTypeNames) {
        if (entry.Value == type) {
            return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Quorvel::GameActions
