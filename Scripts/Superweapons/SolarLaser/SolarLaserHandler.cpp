#include "Superweapons/SolarLaser/SolarLaserHandler.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Nations/INation.h"
#include "Superweapons/SolarLaser/SolarLaserExtensions.h"
#include "logging/QuorLog.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Quor::QuorUtilities::Science::VectorMath;
using ::Quorvel::Utilities::Logging::QuorLog;

namespace {

// The beam's own row for the hit reports: its blast is the damage radius, its damage a tick's.
Rockets::OffenderData BeamRow(const SolarLaserValues& values) {
    Rockets::OffenderData::Values row;
    row.Type = Rockets::WeaponType::SolarLaser;
    row.Trajectory = Trajectories::TrajectoryType::None;
    row.ImpactRadius = values.DamageRadius * VectorMath::Deg2Rad;
    row.CountryDamage = values.Damage;
    return Rockets::OffenderData(std::move(row));
}

// A duration that is a distance over a speed may come out as nothing (a target straight above
// the capital); an action of no length would never be stepped sanely.
float ActionTime(float seconds) {
    return std::max(seconds, SuperweaponValues::SmallestPositive);
}

}  // namespace

SolarLaserHandler::SolarLaserHandler(std::shared_ptr<ISolarLaser> laser, Services services)
    : OrbitalStageHandler(laser, services.Loop), laser_(std::move(laser)), s_(std::move(services)) {
    // The flight target follows the target and the orbit, new or loaded; the start stays the
    // capital the laser was made at (a loaded owner may have lost it since).
    laser_->SetFlightTarget(SolarLaserValues::FlightTargetOf(laser_->Target(), laser_->TargetAltitude()));
    offender_ = std::make_shared<Utilities::LaserOffender>(OwnerId(), BeamRow(s_.Values));
}

int SolarLaserHandler::OwnerId() const {
    const auto owner = laser_->Owner();
    return owner && owner->StaticData() ? owner->StaticData()->SuperpowerId() : -1;
}

void SolarLaserHandler::SetupSetupStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::Construct) {
        laser_->SetCurrentAction(
            s_.Actions->Create(OwnerId(), ActionTime(s_.Values.SetupTime), GameActionType::Construct, false));
    }
    WatchStageAction(OrbitalWeaponStage::Flight);
}

void SolarLaserHandler::SetupFlightStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::None) {
        if (!s_.Satellite || !s_.Launcher) {
            QuorLog::Error(fmt::format("{} has no satellite to fly: it is removed", laser_->ToString()));
            DisposeModel();
            return;
        }
        const glm::vec3 start = laser_->StartPosition();
        Rockets::Offenders::LaunchData launch;
        launch.Start = VectorMath::Normalize(start) * laser_->TargetAltitude();
        launch.Destination = laser_->FlightTarget();
        launch.SuperpowerId = OwnerId();
        launch.OffenderData = s_.Satellite;
        launch.Level = 0;
        launch.CrashState = GameActionState::Cancelled;
        launch.Actions = {
            {OwnerId(),
             ActionTime(VectorMath::AngleDegrees(start, laser_->FlightTarget()) / s_.Values.MoveSpeed),
             GameActionType::None}};
        const auto satellite = s_.Launcher->Launch(launch);
        laser_->SetCurrentAction(satellite ? satellite->Action() : nullptr);
    }
    WatchStageAction(OrbitalWeaponStage::Attack);
}

void SolarLaserHandler::SetupAttackStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::Attack) {
        laser_->SetCurrentAction(s_.Actions->Create(OwnerId(),
                                                    ActionTime(laser_->AttackLength() / s_.Values.MoveSpeed),
                                                    GameActionType::Attack, false));
    }
    // The laser goes when its sweep ends.
    WatchStageAction(std::nullopt);
    if (Disposed()) {
        return;
    }
    tickTimer_ = 0.0f;
    JoinLoop();
}

bool SolarLaserHandler::MatchHasEnded() {
    if (!matchEnd_ && s_.MatchEnd) {
        matchEnd_ = s_.MatchEnd();
    }
    return matchEnd_ && matchEnd_->HasEnded();
}

void SolarLaserHandler::OnUpdate(float deltaTime) {
    if (Disposed() || laser_->Stage() != OrbitalWeaponStage::Attack) {
        return;
    }
    tickTimer_ += deltaTime;
    if (tickTimer_ < s_.Values.TickInterval) {
        return;
    }
    // Game time runs on behind the ending screens; the beam burns nothing more there.
    if (MatchHasEnded()) {
        LeaveLoop();
        return;
    }
    tickTimer_ -= s_.Values.TickInterval;
    Tick();
}

void SolarLaserHandler::Tick() {
    const auto action = laser_->CurrentAction();
    if (!action) {
        return;
    }
    const auto keep = shared_from_this();
    const glm::vec3 centre = SolarLaserExtensions::GetAttackPosition(*laser_, action->Progress());
    auto map = s_.Damage->ForecastDamageDistribution(centre, s_.Values.DamageRadius / 180.0f);
    s_.Damage->DistributeDamage(s_.Values.Damage, map);
    offender_->SetDamageDistribution(std::move(map));
    offender_->SetDestination(centre);
    if (s_.Hits) {
        s_.Hits->RocketHit(*offender_, centre);
    }
}

}  // namespace Quorvel::Superweapons::SolarLaser
