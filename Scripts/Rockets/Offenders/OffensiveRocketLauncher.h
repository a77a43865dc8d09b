#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "GameActions/GameActionFactory.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/LaunchData.h"
#include "Rockets/Offenders/OffenderInitializationData.h"
#include "Trajectories/ITrajectoryProvider.h"
#include "mvrp/Model/ModelFactory.h"

namespace Quorvel::Rockets::Offenders {

// The one place offenders are made: the flight action, the damage forecast, the path, the model.
class OffensiveRocketLauncher {
public:
    using OffenderFactory = Quor::MVRP::Model::IModelFactory<IOffender, float, OffenderInitializationData>;

    OffensiveRocketLauncher(std::shared_ptr<GameActions::GameActionFactory> actions,
                            std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage,
                            std::shared_ptr<Trajectories::ITrajectoryProvider> trajectories,
                            std::shared_ptr<OffenderFactory> offenders);

    // Throws std::invalid_argument for a request without a row or without a step.
    std::shared_ptr<IOffender> Launch(const LaunchData& data);
    // One Attack step lasting the row's delivery time at `level`.
    std::shared_ptr<IOffender> LaunchAttack(const glm::vec3& start, const glm::vec3& to, int superpowerId,
                                            const Rockets::OffenderData& offenderData, int level);
    std::shared_ptr<IOffender> LaunchAttack(const glm::vec3& start, const glm::vec3& to,
                                            const glm::vec3& trajectoryDirection, int superpowerId,
                                            const Rockets::OffenderData& offenderData, int level);

private:
    std::shared_ptr<GameActions::GameActionFactory> actions_;
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage_;
    std::shared_ptr<Trajectories::ITrajectoryProvider> trajectories_;
    std::shared_ptr<OffenderFactory> offenders_;
};

}  // namespace Quorvel::Rockets::Offenders
