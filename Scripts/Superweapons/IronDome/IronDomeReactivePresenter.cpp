/*
 * Turns targets added to a dome into shots and plays the dome's animations. The constructor waits
 * for the dome's shoot command and wraps it with the owner's id; binding then observes the target
 * list and, given a view factory, brings up a view. Each added target passes through Shoot, which
 * lends the wrapped command to the view or executes it itself. The view's release has two possible
 * owners, told apart by whether the fold has begun.
 */
#include "Superweapons/IronDome/IronDomeReactivePresenter.h"

#include <utility>

#include "GameActions/GameActionType.h"
#include "Superweapons/IronDome/IronDomeHandler.h"
#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::IronDome {

using GameActions::GameActionType;

void IronDomeReactivePresenter::ShootTargetCommand::ExecuteImpl() {
    IronDomeShootPayload payload;
    // Value is the muzzle position the command was executed with, while Target was set beforehand
    // by Shoot.
    payload.Origin = Value;
    payload.Target = Target;
    payload.SuperpowerId = superpowerId_;
    shoot_->Execute(std::move(payload));
}

IronDomeReactivePresenter::IronDomeReactivePresenter(const std::shared_ptr<IronDomeModel>& model,
                                                     std::shared_ptr<IIronDomeViewFactory> views)
    : ReactivePresenter(model), views_(std::move(views)) {
    if (!model) {
        return;
    }
    // The handler sets the command once the storage has made this presenter.
    commandSet_ = model->ShootCommandSet().Subscribe([this](IIronDome& dome) {
        commandSet_ = {};
        const auto aoe = dome.AreaOfEffect();
        shootTarget_ = std::make_shared<ShootTargetCommand>(dome.ShootCommand(), aoe ? aoe->Owner() : -1);
    });
}

void IronDomeReactivePresenter::BindDataSourceImpl(const std::shared_ptr<IronDomeModel>& model) {
    if (!model) {
        return;
    }
    Subscriptions().Add(model->Targets().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Rockets::Offenders::IOffender>>& e) {
            Shoot(e.Index, e.Value);
        }));
    if (views_) {
        ShowView(*model);
    }
}

void IronDomeReactivePresenter::Shoot(std::size_t launcher,
                                      const std::shared_ptr<Rockets::Offenders::IOffender>& target) {
    if (!shootTarget_) {
        Utilities::Logging::QuorLog::Warning("Shoot command wasn't set when tried to attack");
        return;
    }
    // An offender without an action has no progress to place it on its trajectory, so that
    // launcher skips its shot.
    const auto flight = target ? target->Action() : nullptr;
    if (!flight) {
        return;
    }
    // The launcher aims at where the target is now: the trajectory sampled at the flight's present
    // progress.
    const glm::vec3 at = target->Trajectory().Sample(flight->Progress());
    shootTarget_->Target = target;
    if (view_) {
        view_->ShootAtTarget(static_cast<int>(launcher), at, *shootTarget_);
    } else {
        const auto aoe = model_ ? model_->AreaOfEffect() : nullptr;
        shootTarget_->Execute(aoe ? aoe->Center() : glm::vec3(0.0f));
    }
    // The one command serves all launchers, so its target is dropped after each shot. A view
    // therefore has to execute it before ShootAtTarget returns, as CanExecute is false afterwards.
    shootTarget_->Target = nullptr;
}

void IronDomeReactivePresenter::ShowView(IronDomeModel& model) {
    const auto aoe = model.AreaOfEffect();
    const auto action = aoe ? aoe->Action() : nullptr;
    view_ = views_->Create();
    if (!view_ || !action) {
        return;
    }
    view_->Place(aoe->Center());
    // A dome whose Construct step is already over, such as one continued later in its life, is
    // placed without the unfold animation.
    if (const auto unfold = StepOf(*action, GameActionType::Construct); unfold && unfold->IsActive()) {
        view_->PlaySpawnAnimation(unfold->Duration());
    }
    if (const auto fold = StepOf(*action, GameActionType::Deconstruct)) {
        const float duration = fold->Duration();
        Subscriptions().Add(
            fold->GetProperty<bool>("IsActive").Subscribe([this, duration](const bool& active) {
                if (!active || folding_ || !view_) {
                    return;
                }
                // From here the animation's callback releases the view and DisposeImpl no longer
                // does. The flag also keeps a second activation from starting another fold.
                folding_ = true;
                // The fold holds the view until it ends, also past the dome.
                view_->PlayDespawnAnimation(duration, [held = view_]() mutable {
                    // Exchanging the held pointer for null makes a repeated callback release
                    // nothing.
                    if (const auto v = std::exchange(held, nullptr)) {
                        v->Release();
                    }
                });
            }));
    }
}

void IronDomeReactivePresenter::DisposeImpl() {
    commandSet_ = {};
    // A folding view goes back to its pool when the fold ends.
    if (view_ && !folding_) {
        view_->Release();
    }
    view_ = nullptr;
}

}  // namespace Quorvel::Superweapons::IronDome
