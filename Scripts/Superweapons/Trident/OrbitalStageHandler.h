#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "GameActions/IGameAction.h"
#include "Superweapons/Trident/OrbitalWeaponStage.h"
#include "mvrp/Model/IModel.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Superweapons::Trident {

// The frame of a handler that drives one orbital weapon's model through its stages: entering a
// stage drops the last stage's watches, sets the stage up and then assigns it (so the stage's
// action is there before the stage changes); a stage's action that completes moves on, one that
// is cancelled ends the model. Disposing the model disposes the handler.
class OrbitalStageHandler : public Quor::QuorTime::Update::IUpdateable,
                            public Quor::Reactive::IDisposable,
                            public std::enable_shared_from_this<OrbitalStageHandler> {
public:
    ~OrbitalStageHandler() override;

    // Goes on with the model's saved stage; the keeper holds the handler first, since a stage may
    // end the model at once.
    void Start();
    void Dispose() override;

protected:
    OrbitalStageHandler(std::shared_ptr<Quor::MVRP::Model::IModel> model,
                        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);

    virtual OrbitalWeaponStage Stage() const = 0;
    virtual void AssignStage(OrbitalWeaponStage stage) = 0;
    virtual std::shared_ptr<GameActions::IGameAction> StageAction() const = 0;
    // Set each stage up: its action, and whatever else it needs.
    virtual void SetupFlightStage() = 0;
    virtual void SetupSetupStage() = 0;
    virtual void SetupAttackStage() = 0;

    void EnterStage(OrbitalWeaponStage stage);
    // Moves on to `next` when the stage's action completes, or ends the model when there is no
    // next; a cancelled action, or none, ends the model.
    void WatchStageAction(std::optional<OrbitalWeaponStage> next);
    void DisposeModel();
    void JoinLoop();
    void LeaveLoop();
    bool Disposed() const { return disposed_; }
    const Quor::MVRP::Model::IModel& Model() const { return *model_; }

private:
    std::shared_ptr<Quor::MVRP::Model::IModel> model_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::vector<Quor::Reactive::Subscription> stageSubscriptions_;
    Quor::Reactive::Subscription disposing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool subscribed_ = false;
    bool disposed_ = false;
};

}  // namespace Quorvel::Superweapons::Trident
