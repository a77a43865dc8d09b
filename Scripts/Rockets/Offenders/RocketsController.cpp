/*
 * Puts a nation on reload after a launch. The overload that takes a weapon type looks up the
 * table's cooldown and hands it to the other, which shortens it by the superpower's effect and
 * creates a game action for the remaining time. That one action becomes both the nation's activity
 * and the subject of a new cooldown.
 */
#include "Rockets/Offenders/RocketsController.h"

#include <utility>

namespace Quorvel::Rockets::Offenders {

RocketsController::RocketsController(std::shared_ptr<IRocketsRepository> rockets,
                                     std::shared_ptr<CooldownFactory> cooldowns,
                                     std::shared_ptr<GameActions::GameActionFactory> actions)
    : rockets_(std::move(rockets)), cooldowns_(std::move(cooldowns)), actions_(std::move(actions)) {}

void RocketsController::StartCooldown(Superpowers::ISuperpower* power, Nations::INation& fromNation,
                                      WeaponType weaponType, GameActions::GameActionType actionType) {
    // The lookup runs first, so a type without a row throws before the nation is changed.
    StartCooldown(power, fromNation, rockets_->GetByType(weaponType).Cooldown(), actionType);
}

void RocketsController::StartCooldown(Superpowers::ISuperpower* power, Nations::INation& fromNation,
                                      float cooldown, GameActions::GameActionType actionType) {
    const float reduction = power ? power->Effects().Get<float>("CooldownReduction") : 0.0f;
    // A power without static data also falls back to the nation's owner, though its reduction
    // still applies.
    const int owner = power && power->StaticData() ? power->StaticData()->SuperpowerId() : fromNation.Owner();
    // A reduction of 0.25 turns a cooldown of 10 into 0.75 x 10 = 7.5 seconds.
    auto action = CreateAction(owner, (1.0f - reduction) * cooldown, actionType);
    fromNation.SetActivity(action);
    cooldowns_->Create(action);
}

std::shared_ptr<GameActions::IGameAction> RocketsController::CreateAction(
    int superpowerId, float time, GameActions::GameActionType actionType) {
    return actions_->Create(superpowerId, time, actionType, false);
}

}  // namespace Quorvel::Rockets::Offenders
