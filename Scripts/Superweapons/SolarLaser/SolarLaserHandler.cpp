#include "Superweapons/SolarLaser/SolarLaserHandler.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "GameActions/GameActionExtensions.h"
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
    : laser_(std::move(laser)), s_(std::move(services)) {
    disposing_ = laser_->SubscribeDisposing([this](Quor::MVRP::Model::IModel&) { Dispose(); });
    // The flight target follows the target and the orbit, new or loaded; the start stays the
    // capital the laser was made at (a loaded owner may have lost it since).
    laser_->SetFlightTarget(SolarLaserValues::FlightTargetOf(laser_->Target(), laser_->TargetAltitude()));
    offender_ = std::make_shared<Utilities::LaserOffender>(OwnerId(), BeamRow(s_.Values));
}

SolarLaserHandler::~SolarLaserHandler() {
    if (subscribed_ && s_.Loop) {
        s_.Loop->Detach(*this);
    }
}

int SolarLaserHandler::OwnerId() const {
    const auto owner = laser_->Owner();
    return owner && owner->StaticData() ? owner->StaticData()->SuperpowerId() : -1;
}

void SolarLaserHandler::Start() {
    const auto keep = shared_from_this();
    EnterStage(laser_->Stage());
}

void SolarLaserHandler::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    stageSubscriptions_.clear();
    disposing_ = {};
    LeaveLoop();
}

void SolarLaserHandler::LeaveLoop() {
    if (subscribed_ && s_.Loop) {
        s_.Loop->UnsubscribeTimeDependant(*this);
    }
    subscribed_ = false;
}

void SolarLaserHandler::DisposeLaser() {
    const auto laser = laser_;
    if (!laser->IsDisposing()) {
        laser->Dispose();
    }
    Dispose();
}

void SolarLaserHandler::EnterStage(OrbitalWeaponStage stage) {
    if (disposed_) {
        return;
    }
    stageSubscriptions_.clear();
    switch (stage) {
        case OrbitalWeaponStage::Attack:
            SetupAttackStage();
            break;
        case OrbitalWeaponStage::Setup:
            SetupSetupStage();
            break;
        case OrbitalWeaponStage::Flight:
            SetupFlightStage();
            break;
        default:
            QuorLog::Error(fmt::format("{} is in no stage ({}): it is removed", laser_->ToString(),
                                       static_cast<int>(stage)));
            DisposeLaser();
            return;
    }
    // The stage's action is set before the stage: views that follow the stage find it.
    if (!disposed_) {
        laser_->SetStage(stage);
    }
}

void SolarLaserHandler::WatchStageAction(const OrbitalWeaponStage* next) {
    const auto action = laser_->CurrentAction();
    if (!action) {
        DisposeLaser();
        return;
    }
    const std::weak_ptr<SolarLaserHandler> weak = weak_from_this();
    const bool moveOn = next != nullptr;
    const OrbitalWeaponStage stage = moveOn ? *next : OrbitalWeaponStage::Setup;
    stageSubscriptions_.push_back(GameActions::GameActionExtensions::SubscribeToState(
        *action, {GameActionState::Completed, GameActionState::Cancelled},
        [weak, moveOn, stage](GameActions::IGameAction& done) {
            const auto self = weak.lock();
            if (!self || self->disposed_) {
                return;
            }
            if (moveOn && done.State() == GameActionState::Completed) {
                self->EnterStage(stage);
            } else {
                self->DisposeLaser();
            }
        }));
}

void SolarLaserHandler::SetupSetupStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::Construct) {
        laser_->SetCurrentAction(
            s_.Actions->Create(OwnerId(), ActionTime(s_.Values.SetupTime), GameActionType::Construct, false));
    }
    const OrbitalWeaponStage next = OrbitalWeaponStage::Flight;
    WatchStageAction(&next);
}

void SolarLaserHandler::SetupFlightStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::None) {
        if (!s_.Satellite || !s_.Launcher) {
            QuorLog::Error(fmt::format("{} has no satellite to fly: it is removed", laser_->ToString()));
            DisposeLaser();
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
    const OrbitalWeaponStage next = OrbitalWeaponStage::Attack;
    WatchStageAction(&next);
}

void SolarLaserHandler::SetupAttackStage() {
    const auto action = laser_->CurrentAction();
    if (!action || action->Type() != GameActionType::Attack) {
        laser_->SetCurrentAction(s_.Actions->Create(OwnerId(),
                                                    ActionTime(laser_->AttackLength() / s_.Values.MoveSpeed),
                                                    GameActionType::Attack, false));
    }
    WatchStageAction(nullptr);
    if (disposed_) {
        return;
    }
    tickTimer_ = 0.0f;
    if (!subscribed_ && s_.Loop) {
        subscribed_ = s_.Loop->SubscribeTimeDependant(*this);
    }
}

bool SolarLaserHandler::MatchHasEnded() {
    if (!matchEnd_ && s_.MatchEnd) {
        matchEnd_ = s_.MatchEnd();
    }
    return matchEnd_ && matchEnd_->HasEnded();
}

void SolarLaserHandler::OnUpdate(float deltaTime) {
    if (disposed_ || laser_->Stage() != OrbitalWeaponStage::Attack) {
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
