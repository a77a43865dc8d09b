#pragma once

#include <memory>

#include "Cooldowns/ICooldown.h"
#include "GameActions/GameActionFactory.h"
#include "Nations/INation.h"
#include "Rockets/IRocketsRepository.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Model/ModelFactory.h"

namespace Quorvel::Rockets::Offenders {

// What the launch and the defence controllers share: a nation's reload after a launch.
class RocketsController {
public:
    using CooldownFactory =
        Quor::MVRP::Model::IModelFactory<Cooldowns::ICooldown, std::shared_ptr<GameActions::IGameAction>>;

    RocketsController(std::shared_ptr<IRocketsRepository> rockets, std::shared_ptr<CooldownFactory> cooldowns,
                      std::shared_ptr<GameActions::GameActionFactory> actions);
    virtual ~RocketsController() = default;

    // The weapon's "Rockets" cooldown; throws std::out_of_range for a type without a row.
    void StartCooldown(Superpowers::ISuperpower* power, Nations::INation& fromNation, WeaponType weaponType,
                       GameActions::GameActionType actionType);
    // Makes the nation busy for `cooldown` x (1 - "CooldownReduction") seconds, with a saved holder.
    // Without a power (a nation whose owner is in no superpower of the match) nothing is taken off
    // and the nation's owner owns the action.
    void StartCooldown(Superpowers::ISuperpower* power, Nations::INation& fromNation, float cooldown,
                       GameActions::GameActionType actionType);
    std::shared_ptr<GameActions::IGameAction> CreateAction(int superpowerId, float time,
                                                           GameActions::GameActionType actionType);

protected:
    std::shared_ptr<IRocketsRepository> rockets_;
    std::shared_ptr<CooldownFactory> cooldowns_;
    std::shared_ptr<GameActions::GameActionFactory> actions_;
};

}  // namespace Quorvel::Rockets::Offenders
