/*
 * Turns a launch request into an offender by gathering everything its model needs before the
 * factory creates it. Both LaunchAttack forms narrow down to Launch: the shorter adds a zero
 * direction, the longer packs its arguments into a request with one attack step. Launch then makes
 * the flight action, forecasts the damage, picks the path and passes the lot on with the row's hit
 * points.
 */
#include "Rockets/Offenders/OffensiveRocketLauncher.h"

#include <stdexcept>
#include <utility>

namespace Quorvel::Rockets::Offenders {

OffensiveRocketLauncher::OffensiveRocketLauncher(
    std::shared_ptr<GameActions::GameActionFactory> actions,
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage,
    std::shared_ptr<Trajectories::ITrajectoryProvider> trajectories,
    std::shared_ptr<OffenderFactory> offenders)
    : actions_(std::move(actions)),
      damage_(std::move(damage)),
      trajectories_(std::move(trajectories)),
      offenders_(std::move(offenders)) {}

std::shared_ptr<IOffender> OffensiveRocketLauncher::Launch(const LaunchData& data) {
    // Checked before anything is created, because the row is dereferenced and the first step read
    // just below.
    if (data.OffenderData == nullptr || data.Actions.empty()) {
        throw std::invalid_argument("A launch needs a weapon row and at least one flight step");
    }
    const auto& row = *data.OffenderData;
    const auto& first = data.Actions.front();
    // A single step becomes a plain action of its type, while several steps are handed over
    // together as one action.
    auto action = data.Actions.size() == 1 ? actions_->Create(first.Owner, first.Duration, first.Type, false)
                                           : actions_->Create(data.Actions);

    OffenderInitializationData init;
    // The forecast is made for the destination at launch and stored in the offender, so a later
    // change of destination does not update it by itself.
    init.DamageDistribution = damage_->ForecastDamageDistribution(data.Destination, row.ImpactRadius());
    // Only a directional row uses the requested direction; for other trajectory types it has no
    // effect.
    init.Trajectory = row.Trajectory() == Trajectories::TrajectoryType::Directional
                          ? trajectories_->CreateDirectionalTrajectory(data.Start, data.Destination,
                                                                       data.TrajectoryDirection)
                          : trajectories_->CreateTrajectory(row.Trajectory(), data.Start, data.Destination);
    init.Origin = data.Start;
    init.Destination = data.Destination;
    init.Action = std::move(action);
    init.OwnerId = data.SuperpowerId;
    // Points at the caller's row, which must stay valid until the offender has been created;
    // OffenderModel then keeps its own copy.
    init.OffenderData = &row;
    init.Level = data.Level;
    init.CrashState = data.CrashState;
    return offenders_->Create(row.HitPoints(), std::move(init));
}

std::shared_ptr<IOffender> OffensiveRocketLauncher::LaunchAttack(const glm::vec3& start, const glm::vec3& to,
                                                                 int superpowerId,
                                                                 const Rockets::OffenderData& offenderData,
                                                                 int level) {
    // The zero vector stands for no requested direction and reaches the path only when the row is
    // directional.
    return LaunchAttack(start, to, glm::vec3(0.0f), superpowerId, offenderData, level);
}

std::shared_ptr<IOffender> OffensiveRocketLauncher::LaunchAttack(const glm::vec3& start, const glm::vec3& to,
                                                                 const glm::vec3& trajectoryDirection,
                                                                 int superpowerId,
                                                                 const Rockets::OffenderData& offenderData,
                                                                 int level) {
    LaunchData data;
    data.Start = start;
    data.Destination = to;
    data.TrajectoryDirection = trajectoryDirection;
    data.SuperpowerId = superpowerId;
    data.OffenderData = &offenderData;
    data.CrashState = GameActions::GameActionState::Completed;
    // The outer braces make the list and the inner ones its single step. The superpower owns the
    // step as well as the offender, and the duration depends on the weapon's level.
    data.Actions = {{superpowerId, offenderData.DeliveryTimeAt(level), GameActions::GameActionType::Attack}};
    data.Level = level;
    return Launch(data);
}

}  // namespace Quorvel::Rockets::Offenders
