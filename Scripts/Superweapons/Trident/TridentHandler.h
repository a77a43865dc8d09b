#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "BakedData/WeaponData.h"
#include "GameActions/GameActionFactory.h"
#include "Rockets/OffenderData.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "Superweapons/Trident/ITrident.h"
#include "Superweapons/Trident/OrbitalStageHandler.h"
#include "Superweapons/Trident/TridentStrikeSitesSelector.h"

namespace Quorvel::Superweapons::Trident {

// The carrier's balance, read once by its controller.
struct TridentValues {
    int AttacksCount = 0;
    int DecoysCount = 0;
    float ShootDelay = 0.0f;
    float MissilesRange = 0.0f;  // degrees
    float FlightTime = 0.0f;
    float SetupTime = 0.0f;
};

// Drives one carrier through its stages: the flight (a rocket from the owner's capital that can
// be shot down), the setup (a Spawn action) and the attack (one missile every "ShootDelay", true
// strikes at the best sites and decoys at the next). The carrier is disposed when its last
// missile leaves, when a stage's action is cancelled, or when nothing lies in range to strike.
class TridentHandler final : public OrbitalStageHandler {
public:
    struct Services {
        std::shared_ptr<Rockets::Offenders::OffensiveRocketLauncher> Launcher;
        std::shared_ptr<GameActions::GameActionFactory> Actions;
        std::shared_ptr<TridentStrikeSitesSelector> Sites;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        // The carrier's rocket, its true strikes and its decoys.
        const Rockets::OffenderData* Rocket = nullptr;
        const Rockets::OffenderData* TrueStrike = nullptr;
        const Rockets::OffenderData* Decoy = nullptr;
        BakedData::WeaponData Baked;
        TridentValues Values;
    };

    // Made by the controller for each carrier in the storage; starts the carrier's saved stage.
    class Factory {
    public:
        explicit Factory(Services services) : services_(std::move(services)) {}
        // Not started yet: the keeper holds it first, then calls Start, which may end the carrier.
        std::shared_ptr<TridentHandler> Create(const std::shared_ptr<ITrident>& model) const {
            return std::make_shared<TridentHandler>(model, services_);
        }
        const Services& Shared() const { return services_; }

    private:
        Services services_;
    };

    TridentHandler(std::shared_ptr<ITrident> model, Services services);

    void OnUpdate(float deltaTime) override;

    // Missiles waiting to leave.
    std::size_t Queued() const { return attacksQueue_.size(); }

private:
    struct AttackQueueItem {
        glm::vec3 Origin{0.0f};
        glm::vec3 Target{0.0f};
        glm::vec3 Direction{0.0f};
        const Rockets::OffenderData* Data = nullptr;
    };

    OrbitalWeaponStage Stage() const override { return model_->Stage(); }
    void AssignStage(OrbitalWeaponStage stage) override { model_->SetStage(stage); }
    std::shared_ptr<GameActions::IGameAction> StageAction() const override { return model_->CurrentAction(); }
    void SetupFlightStage() override;
    void SetupSetupStage() override;
    void SetupAttackStage() override;

    std::shared_ptr<ITrident> model_;
    Services s_;
    std::deque<AttackQueueItem> attacksQueue_;
    float cooldown_ = 0.0f;
};

}  // namespace Quorvel::Superweapons::Trident
