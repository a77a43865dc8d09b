#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/GameActionInitializationData.h"
#include "GameActions/GameActionState.h"
#include "Rockets/OffenderData.h"

namespace Quorvel::Rockets::Offenders {

// One launch request: where from and to, for whom, with which row, and the steps of the flight.
struct LaunchData {
    glm::vec3 Start{0.0f};
    glm::vec3 Destination{0.0f};
    // The heading of a directional path; zero for the others.
    glm::vec3 TrajectoryDirection{0.0f};
    int SuperpowerId = 0;
    const Rockets::OffenderData* OffenderData = nullptr;
    GameActions::GameActionState CrashState = GameActions::GameActionState::Completed;
    std::vector<GameActions::GameActionInitializationData> Actions;
    int Level = 0;
};

}  // namespace Quorvel::Rockets::Offenders
