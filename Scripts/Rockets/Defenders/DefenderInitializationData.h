#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "GameActions/IGameAction.h"
#include "Rockets/DefenderData.h"
#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Defenders {

// What a launch hands the defender factory; the model copies every field.
struct DefenderInitializationData {
    glm::vec3 Origin{0.0f};
    glm::vec3 InterceptionPoint{0.0f};
    Easings::Easing Trajectory = Easings::Easing::CreateEmpty();
    std::shared_ptr<Offenders::IOffender> Target;
    std::shared_ptr<GameActions::IGameAction> Action;
    // The interceptor's row; null only for a model about to be read from a saved match.
    const DefenderData* StaticData = nullptr;
    int Level = 0;
};

}  // namespace Quorvel::Rockets::Defenders
