/*
 * Launches interceptors and settles their hits when the flights complete. Both `Intercept`
 * overloads find the owner's level and go through `Launch`, which creates the flight action and
 * the defender but arranges no hit. That happens in `OnAdded`, called when the storage reports a
 * defender, and `OnRemoved` drops it again.
 */
#include "Rockets/Defenders/DefensiveRocketsController.h"

#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Rockets::Defenders {

using GameActions::GameActionType;
using Superpowers::SuperpowerExtensions;

// The base class is initialised before `s_`, so it reads its three services before the move
// empties them.
DefensiveRocketsController::DefensiveRocketsController(Services services)
    : RocketsController(services.rockets, services.cooldowns, services.actions), s_(std::move(services)) {
    added_ = s_.defenders->Added().Subscribe([this](const std::shared_ptr<IDefender>& d) { OnAdded(d); });
    removed_ =
        s_.defenders->Removed().Subscribe([this](const std::shared_ptr<IDefender>& d) { OnRemoved(d); });
}

// The nation must not be null and should have a ready rocket of this type, as neither is checked
// here. Launching comes first, so if it throws, no rocket is spent and no cooldown starts.
std::shared_ptr<GameActions::IGameAction> DefensiveRocketsController::Intercept(
    const std::shared_ptr<Nations::INation>& from, const glm::vec3& interceptionPoint,
    const std::shared_ptr<Offenders::IOffender>& target, const DefenderData& defenderData) {
    const auto power = SuperpowerExtensions::Find(*s_.superpowers, from->Owner());
    const int level = power ? SuperpowerExtensions::GetRocketLevelIndex(*power, defenderData.Type()) : 0;
    auto action =
        Launch(from->Owner(), interceptionPoint, target, defenderData, level, from->Country()->Position());
    from->Silos()->GetRockets(defenderData.Type()).Spend();
    StartCooldown(power.get(), *from, defenderData.Type(), GameActionType::Defend);
    return action;
}

std::shared_ptr<GameActions::IGameAction> DefensiveRocketsController::Intercept(
    int superpowerId, const glm::vec3& from, const glm::vec3& interceptionPoint,
    const std::shared_ptr<Offenders::IOffender>& target, const DefenderData& defenderData) {
    const auto power = SuperpowerExtensions::Find(*s_.superpowers, superpowerId);
    const int level = power ? SuperpowerExtensions::GetRocketLevelIndex(*power, defenderData.Type()) : 0;
    return Launch(superpowerId, interceptionPoint, target, defenderData, level, from);
}

// Two points of the same type are passed, the interception point early and the start last, so
// swapping them compiles and flies the path backwards.
std::shared_ptr<GameActions::IGameAction> DefensiveRocketsController::Launch(
    int superpowerId, const glm::vec3& interceptionPoint, const std::shared_ptr<Offenders::IOffender>& target,
    const DefenderData& defenderData, int level, const glm::vec3& start) {
    auto action = CreateAction(superpowerId, defenderData.ReactionTimeAt(level), GameActionType::Defend);

    DefenderInitializationData init;
    init.Origin = start;
    init.InterceptionPoint = interceptionPoint;
    init.Trajectory = s_.trajectories->CreateTrajectory(defenderData.Trajectory(), start, interceptionPoint);
    init.Target = target;
    init.Action = action;
    // The pointer is needed only while the defender is being created, because the model copies the
    // row.
    init.StaticData = &defenderData;
    init.Level = level;
    s_.factory->Create(std::move(init));
    return action;
}

void DefensiveRocketsController::RollHit(Offenders::IOffender& target, float damage) {
    // A target that already hit or fell has no flight left to stop.
    if (target.IsDisposing() || !target.Action()) {
        return;
    }
    // With an evade chance of 0.3 a draw of 0.29 misses and 0.3 hits. Hit points are not held at
    // zero here and can go negative.
    if (s_.random->Value() >= target.OffenderData().EvadeChance()) {
        target.SetHitPoints(target.HitPoints() - damage);
    }
}

void DefensiveRocketsController::OnAdded(const std::shared_ptr<IDefender>& defender) {
    // A defender reported twice keeps its first subscription, so its damage is not rolled twice.
    if (!defender || rolls_.contains(defender.get())) {
        return;
    }
    const auto action = defender->Action();
    const auto flight = action ? action->WhenType(GameActionType::Defend) : nullptr;
    // A flight that completed before a save has rolled already.
    if (!flight || flight->State() == GameActions::GameActionState::Completed) {
        return;
    }
    // The callback takes a plain pointer because a shared one would let the flight keep its own
    // defender alive. The target is read at completion, so one cleared during the flight brings no
    // roll.
    IDefender* d = defender.get();
    rolls_[d] = GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *flight, [this, d](GameActions::IGameAction&) {
            if (const auto target = d->Target()) {
                RollHit(*target, d->StaticData().RocketDamage());
            }
        });
}

// Erasing a defender that never got a subscription does nothing.
void DefensiveRocketsController::OnRemoved(const std::shared_ptr<IDefender>& defender) {
    rolls_.erase(defender.get());
}

// Listening stops first so that no new roll is added. The rolls then move to a local map, so an
// `OnRemoved` raised while they are released finds an empty `rolls_` instead of a map being torn
// down. A second call has nothing left to release.
void DefensiveRocketsController::Dispose() {
    added_ = {};
    removed_ = {};
    auto rolls = std::move(rolls_);
    rolls_.clear();
}

}  // namespace Quorvel::Rockets::Defenders
