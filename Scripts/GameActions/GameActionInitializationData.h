#pragma once

#include "GameActions/GameActionType.h"

namespace Quorvel::GameActions {

// One step of a composite action.
struct GameActionInitializationData {
    int Owner = 0;
    float Duration = 0.0f;
    GameActionType Type = GameActionType::None;
};

}  // namespace Quorvel::GameActions
