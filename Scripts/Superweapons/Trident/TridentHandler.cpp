/*
 * Carries one Trident carrier through its stages and fires its missiles. Flight launches a rocket
 * and follows that rocket's action, setup waits on a timed Spawn action, and attack turns the
 * firing order into attacksQueue_ and joins the loop. OnUpdate then launches from the front of the
 * queue and counts MissilesLeft down, disposing the model at zero. The count is kept on the model,
 * so entering the attack stage again queues just what is left.
 */
#include "Superweapons/Trident/TridentHandler.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "GameActions/GameActionExtensions.h"
#include "Nations/INation.h"
#include "engine/Math/Rotations.h"
#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::Trident {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Utilities::Logging::QuorLog;

// The base is initialised first and copies the model and the loop, so moving both arguments into
// the members afterwards is sound.
TridentHandler::TridentHandler(std::shared_ptr<ITrident> model, Services services)
    : OrbitalStageHandler(model, services.Loop), model_(std::move(model)), s_(std::move(services)) {}

void TridentHandler::SetupFlightStage() {
    const auto action = model_->CurrentAction();
    // An action of any other type counts as a flight already under way, as after a load, and no
    // second rocket is launched.
    if (!action || action->Type() == GameActionType::None) {
        const auto owner = model_->Owner();
        const auto capital = owner ? owner->Capital() : nullptr;
        if (!capital || !capital->Country() || !s_.Rocket || !s_.Launcher) {
            QuorLog::Error(fmt::format("{} has no capital to fly from: it is removed", model_->ToString()));
            DisposeModel();
            return;
        }
        Rockets::Offenders::LaunchData launch;
        launch.Start = capital->Country()->Position();
        launch.Destination = model_->FlightTarget();
        launch.SuperpowerId = SuperpowerIdOf(*owner);
        launch.OffenderData = s_.Rocket;
        // Cancelled is the state on which WatchStageAction ends the model, so a crashed rocket
        // does not lead on to the setup stage.
        launch.CrashState = GameActionState::Cancelled;
        launch.Actions = {{SuperpowerIdOf(*owner), s_.Values.FlightTime, GameActionType::Attack}};
        launch.Level = 0;
        const auto rocket = s_.Launcher->Launch(launch);
        model_->SetCurrentAction(rocket ? rocket->Action() : nullptr);
    }
    WatchStageAction(OrbitalWeaponStage::Setup);
}

void TridentHandler::SetupSetupStage() {
    const auto action = model_->CurrentAction();
    // Coming from flight, the current action is still the rocket's Attack action, so the type
    // shows whether the setup timer exists. A Spawn action from a save is kept and goes on instead
    // of starting again.
    if (!action || action->Type() != GameActionType::Spawn) {
        const auto owner = model_->Owner();
        model_->SetCurrentAction(s_.Actions->Create(owner ? SuperpowerIdOf(*owner) : -1, s_.Values.SetupTime,
                                                    GameActionType::Spawn, false));
    }
    WatchStageAction(OrbitalWeaponStage::Attack);
}

void TridentHandler::SetupAttackStage() {
    const int missiles = s_.Values.AttacksCount + s_.Values.DecoysCount;
    const auto sites = s_.Sites ? s_.Sites->SelectStrikeSites(*model_, missiles, s_.Values.MissilesRange)
                                : std::vector<glm::vec3>{};
    // Ending here also guards the remainder by sites.size() below against division by zero.
    if (sites.empty()) {
        DisposeModel();
        return;
    }
    const glm::vec3 elevation = model_->ElevationTarget();
    const float height = glm::length(elevation);
    const glm::vec3 n = height > 0.0f ? elevation / height : glm::vec3(0.0f);
    // Both forms have a zero dot product with n, and comparing x with z picks the one that cannot
    // vanish for a unit n: n = (0, 1, 0) gives u = (0, 0, 1).
    const glm::vec3 u =
        std::abs(n.x) > std::abs(n.z) ? glm::vec3(-n.y, n.x, 0.0f) : glm::vec3(0.0f, -n.z, n.y);
    const glm::quat q = Engine::Rotations::LookRotation(n, u);

    const auto& order = model_->ShootingOrder();
    const auto& spawns = s_.Baked.SpawnPoints();
    const int left = model_->MissilesLeft();
    attacksQueue_.clear();
    // The order is used up from its end. With 5 missiles and 3 left, entries 4 and 3 are already
    // spent and 2, 1, 0 are queued.
    for (int index = left - 1; index >= 0; --index) {
        if (static_cast<std::size_t>(index) >= order.size()) {
            QuorLog::Error(
                fmt::format("{} has {} missiles left but a firing order of {}: the missile is lost",
                            model_->ToString(), left, order.size()));
            continue;
        }
        const int idx = order[static_cast<std::size_t>(index)];
        AttackQueueItem item;
        // Spawn points count up while the order counts down: with 3 left, index 2 takes point 0
        // and index 0 takes point 2.
        const int spawn = left - index - 1;
        if (static_cast<std::size_t>(spawn) < spawns.size()) {
            const auto& point = spawns[static_cast<std::size_t>(spawn)];
            item.Origin = elevation + q * point.Point();
            item.Direction = (q * point.Orientation()) * glm::vec3(0.0f, 0.0f, 1.0f);
        } else {
            item.Origin = elevation;
            item.Direction = q * glm::vec3(0.0f, 0.0f, 1.0f);
        }
        // An order entry out of range (a damaged save) still strikes a chosen site.
        const std::size_t site = idx >= 0 ? static_cast<std::size_t>(idx) % sites.size() : 0;
        // With fewer sites than missiles the entries wrap round: given 3 sites, entry 4 strikes
        // site 1.
        item.Target = sites[site];
        item.Data = idx >= 0 && idx < s_.Values.AttacksCount ? s_.TrueStrike : s_.Decoy;
        attacksQueue_.push_back(item);
    }
    // OnUpdate returns early on an empty queue and would not reach its own disposal, so the
    // carrier has to end here.
    if (attacksQueue_.empty() || left <= 0) {
        DisposeModel();
        return;
    }
    JoinLoop();
}

void TridentHandler::OnUpdate(float deltaTime) {
    // No missile leaves while no match time passes (a continued match's set-up frames).
    if (Disposed() || deltaTime <= 0.0f) {
        return;
    }
    cooldown_ -= deltaTime;
    if (cooldown_ > 0.0f || attacksQueue_.empty()) {
        return;
    }
    const auto keep = shared_from_this();
    // The full delay is set rather than added, so a long frame still releases one missile and no
    // backlog builds up.
    cooldown_ = s_.Values.ShootDelay;
    const AttackQueueItem item = attacksQueue_.front();
    attacksQueue_.pop_front();
    const auto owner = model_->Owner();
    if (item.Data && s_.Launcher && owner) {
        s_.Launcher->LaunchAttack(item.Origin, item.Target, item.Direction, SuperpowerIdOf(*owner),
                                  *item.Data, 0);
    }
    // Counted whether or not a launch took place above, to stay in step with the item already
    // taken off the queue.
    model_->SetMissilesLeft(model_->MissilesLeft() - 1);
    if (model_->MissilesLeft() <= 0) {
        DisposeModel();
    }
}

}  // namespace Quorvel::Superweapons::Trident
