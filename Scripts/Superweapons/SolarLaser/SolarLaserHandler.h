#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "Game/IMatchEnd.h"
#include "GameActions/GameActionFactory.h"
#include "Rockets/OffenderData.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Rockets/Offenders/RocketHitReporter.h"
#include "Superweapons/SolarLaser/ISolarLaser.h"
#include "Superweapons/SolarLaser/LaserOffender.h"
#include "Superweapons/SolarLaser/SolarLaserValues.h"
#include "Superweapons/Trident/OrbitalStageHandler.h"

namespace Quorvel::Superweapons::SolarLaser {

// Drives one laser through its stages: the setup (a Construct action at the capital), the
// flight (a satellite from the orbit above the capital to the orbit above the target, that can
// be shot down) and the attack (an Attack action while the beam sweeps on from the target, one
// damage tick every "TickInterval" of game time, at most one per update). The laser is disposed
// when its attack ends or a stage's action is cancelled. Ticks stop when the match has ended.
class SolarLaserHandler final : public Trident::OrbitalStageHandler {
public:
    struct Services {
        std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> Launcher;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<Countries::DamageSystem::IDamageDealer> Damage;
        std::shared_ptr<Rockets::Offenders::IRocketHitReporter> Hits;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        // The satellite's row of "Offenders".
        const Rockets::OffenderData* Satellite = nullptr;
        // The match's end, asked for once a tick is due (it may be bound after the superweapons).
        std::function<std::shared_ptr<const Game::IMatchEnd>()> MatchEnd;
        SolarLaserValues Values;
    };

    // Made by the controller for each laser in the storage.
    class Factory {
    public:
        explicit Factory(Services services) : services_(std::move(services)) {}
        // Not started yet: the keeper holds it first, then calls Start, which may end the laser.
        std::shared_ptr<SolarLaserHandler> Create(const std::shared_ptr<ISolarLaser>& laser) const {
            return std::make_shared<SolarLaserHandler>(laser, services_);
        }

    private:
        Services services_;
    };

    SolarLaserHandler(std::shared_ptr<ISolarLaser> laser, Services services);

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }

    // The reused offender each tick is reported as.
    const Utilities::LaserOffender& Offender() const { return *offender_; }

private:
    OrbitalWeaponStage Stage() const override { return laser_->Stage(); }
    void AssignStage(OrbitalWeaponStage stage) override { laser_->SetStage(stage); }
    std::shared_ptr<GameActions::IGameAction> StageAction() const override { return laser_->CurrentAction(); }
    void SetupSetupStage() override;
    void SetupFlightStage() override;
    void SetupAttackStage() override;
    void Tick();
    bool MatchHasEnded();
    int OwnerId() const;

    std::shared_ptr<ISolarLaser> laser_;
    Services s_;
    std::shared_ptr<Utilities::LaserOffender> offender_;
    std::shared_ptr<const Game::IMatchEnd> matchEnd_;
    float tickTimer_ = 0.0f;
};

}  // namespace Quorvel::Superweapons::SolarLaser
