/*
 * Carries the starting values of one spatial target action record; the model's constructor copies
 * them, and left at its defaults it brings no action.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "SpatialTargetActions/SpawnType.h"

namespace Quorvel::SpatialTargetActions {

struct SpatialTargetActionInitializationData {
    glm::vec3 Start{0.0f};
    glm::vec3 Target{0.0f};
    int OwnerId = 0;
    SpatialTargetActions::SpawnType SpawnType = SpatialTargetActions::SpawnType::SemeyChild;
    std::shared_ptr<GameActions::IGameAction> Action;
};

}  // namespace Quorvel::SpatialTargetActions
