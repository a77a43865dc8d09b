#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "GameActions/GameActionState.h"
#include "GameActions/IGameAction.h"
#include "Rockets/OffenderData.h"
#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Offenders {

// What a launch hands the offender factory; the model copies every field.
struct OffenderInitializationData {
    glm::vec3 Origin{0.0f};
    glm::vec3 Destination{0.0f};
    Easings::Easing Trajectory = Easings::Easing::CreateEmpty();
    std::shared_ptr<GameActions::IGameAction> Action;
    int OwnerId = 0;
    // The weapon's row; null only for a model about to be read from a saved match.
    const Rockets::OffenderData* OffenderData = nullptr;
    int Level = 0;
    // A rebuilt offender keeps this default: its crash resolves as a hit, as a plain launch's does.
    GameActions::GameActionState CrashState = GameActions::GameActionState::Completed;
    DamageDictionary DamageDistribution;
};

}  // namespace Quorvel::Rockets::Offenders
