#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Nations/INation.h"
#include "Rockets/DefenderData.h"
#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Rockets::Defenders {

// Launches interceptors; both forms return the defender's `Defend` action.
class IDefensiveRocketsController {
public:
    virtual ~IDefensiveRocketsController() = default;
    // From the nation's country: one of its rockets of the row's type is spent and the nation
    // reloads.
    virtual std::shared_ptr<GameActions::IGameAction> Intercept(
        const std::shared_ptr<Nations::INation>& from, const glm::vec3& interceptionPoint,
        const std::shared_ptr<Offenders::IOffender>& target, const DefenderData& defenderData) = 0;
    // From a free point for a superpower: no silo and no reload are touched.
    virtual std::shared_ptr<GameActions::IGameAction> Intercept(
        int superpowerId, const glm::vec3& from, const glm::vec3& interceptionPoint,
        const std::shared_ptr<Offenders::IOffender>& target, const DefenderData& defenderData) = 0;
};

}  // namespace Quorvel::Rockets::Defenders
