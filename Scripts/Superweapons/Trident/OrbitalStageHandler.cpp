/*
 * Moves an orbital weapon's model from stage to stage by waiting on the game action of each one.
 * EnterStage runs the derived class's setup hook, the hook can call WatchStageAction, and the
 * callback registered there enters the next stage or disposes the model. Disposal reaches the
 * handler from two sides, through the model's disposing event and through DisposeModel, and
 * disposed_ makes the second call do nothing.
 */
#include "Superweapons/Trident/OrbitalStageHandler.h"

#include <utility>

#include <fmt/format.h>

#include "GameActions/GameActionExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::Trident {

using GameActions::GameActionState;

OrbitalStageHandler::OrbitalStageHandler(std::shared_ptr<Quor::MVRP::Model::IModel> model,
                                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : model_(std::move(model)), loop_(std::move(loop)) {
    // The keeper may let go of this handler while the model's disposing is being told: the token
    // says whether it is still there when its own turn comes.
    disposing_ =
        model_->SubscribeDisposing([this, alive = std::weak_ptr<bool>(alive_)](Quor::MVRP::Model::IModel&) {
            if (!alive.expired()) {
                Dispose();
            }
        });
}

OrbitalStageHandler::~OrbitalStageHandler() {
    if (subscribed_ && loop_) {
        loop_->Detach(*this);
    }
}

void OrbitalStageHandler::Start() {
    // The keeper may drop its reference if the stage ends the model; this one holds the object
    // until EnterStage returns.
    const auto keep = shared_from_this();
    EnterStage(Stage());
}

void OrbitalStageHandler::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    stageSubscriptions_.clear();
    disposing_ = {};
    LeaveLoop();
}

void OrbitalStageHandler::JoinLoop() {
    if (!subscribed_ && loop_) {
        subscribed_ = loop_->SubscribeTimeDependant(*this);
    }
}

void OrbitalStageHandler::LeaveLoop() {
    if (subscribed_ && loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    subscribed_ = false;
}

void OrbitalStageHandler::DisposeModel() {
    // The caller must hold the handler alive here: the model's disposal can make the keeper
    // release it, and Dispose still runs on it afterwards.
    const auto model = model_;
    if (!model->IsDisposing()) {
        model->Dispose();
    }
    Dispose();
}

void OrbitalStageHandler::EnterStage(OrbitalWeaponStage stage) {
    if (disposed_) {
        return;
    }
    // This can drop the very subscription whose callback is running. The stage was passed by value
    // and that callback holds its own shared_ptr to the handler, so both outlive it.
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
            Utilities::Logging::QuorLog::Error(fmt::format("{} is in no stage ({}): it is removed",
                                                           model_->ToString(), static_cast<int>(stage)));
            DisposeModel();
            return;
    }
    // A setup hook may already have ended the model, for instance for want of an action; its stage
    // is then left as it was.
    if (!disposed_) {
        AssignStage(stage);
    }
}

void OrbitalStageHandler::WatchStageAction(std::optional<OrbitalWeaponStage> next) {
    const auto action = StageAction();
    if (!action) {
        DisposeModel();
        return;
    }
    // The handler owns the subscription, so a strong pointer in the callback would form a cycle
    // and keep the handler alive.
    const std::weak_ptr<OrbitalStageHandler> weak = weak_from_this();
    stageSubscriptions_.push_back(GameActions::GameActionExtensions::SubscribeToState(
        *action, {GameActionState::Completed, GameActionState::Cancelled},
        [weak, next](GameActions::IGameAction& done) {
            const auto self = weak.lock();
            if (!self || self->disposed_) {
                return;
            }
            if (next && done.State() == GameActionState::Completed) {
                self->EnterStage(*next);
            } else {
                self->DisposeModel();
            }
        }));
}

}  // namespace Quorvel::Superweapons::Trident
