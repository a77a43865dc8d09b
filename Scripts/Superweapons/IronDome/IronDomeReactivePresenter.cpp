/*
 * Shows a dome and carries out its shots: a target added to the model becomes one execution of the
 * shoot command, from a launcher's muzzle when there is a view and from the zone's centre when
 * there is none. The command arrives through ShootCommandSet and must be there before the first
 * target is added, or the shot is dropped with a warning. The view follows the steps of the zone's
 * first action, unfolding on Construct and folding on Deconstruct. A second zone, made with the
 * same action, counts offenders to ready the launchers or stand them down.
 */
#include "Superweapons/IronDome/IronDomeReactivePresenter.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "GameActions/GameActionType.h"
#include "Superweapons/IronDome/IronDomeHandler.h"
#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::IronDome {

using GameActions::GameActionType;

// Value is the position passed to Execute, so whoever fires supplies only the origin; the target
// and the owner were put into the command beforehand.
void IronDomeReactivePresenter::ShootTargetCommand::ExecuteImpl() {
    IronDomeShootPayload payload;
    payload.Origin = Value;
    payload.Target = Target;
    payload.SuperpowerId = superpowerId_;
    shoot_->Execute(std::move(payload));
}

IronDomeReactivePresenter::IronDomeReactivePresenter(const std::shared_ptr<IronDomeModel>& model,
                                                     std::shared_ptr<IIronDomeViewFactory> views,
                                                     std::shared_ptr<AreaFactory> areas,
                                                     std::shared_ptr<AreaHandlerFactory> areaHandlers)
    : ReactivePresenter(model),
      views_(std::move(views)),
      areas_(std::move(areas)),
      areaHandlers_(std::move(areaHandlers)) {
    if (!model) {
        return;
    }
    // The handler sets the command once the storage has made this presenter.
    commandSet_ = model->ShootCommandSet().Subscribe([this](IIronDome& dome) {
        // One command is enough: dropping the subscription here means a command set later does not
        // replace the first.
        commandSet_ = {};
        const auto aoe = dome.AreaOfEffect();
        shootTarget_ = std::make_shared<ShootTargetCommand>(dome.ShootCommand(), aoe ? aoe->Owner() : -1);
    });
}

void IronDomeReactivePresenter::BindDataSourceImpl(const std::shared_ptr<IronDomeModel>& model) {
    if (!model) {
        return;
    }
    // Targets are listed in launcher order, so the index of an added target is also the launcher
    // that fires at it.
    Subscriptions().Add(model->Targets().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Rockets::Offenders::IOffender>>& e) {
            Shoot(e.Index, e.Value);
        }));
    // Without a view factory the dome still shoots, since the subscription above does not depend
    // on a view.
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
    // The target's position is worked out from its flight, so an offender without an action cannot
    // be aimed at and gets no shot.
    const auto flight = target ? target->Action() : nullptr;
    if (!flight) {
        return;
    }
    const glm::vec3 at = target->Trajectory().Sample(flight->Progress());
    // All launchers share this one command, so its target holds only for the length of the call. A
    // view has to execute the command before ShootAtTarget returns; afterwards the target is null
    // again, which also lets go of the offender.
    shootTarget_->Target = target;
    if (view_) {
        view_->ShootAtTarget(static_cast<int>(launcher), at, *shootTarget_);
    } else {
        const auto aoe = model_ ? model_->AreaOfEffect() : nullptr;
        shootTarget_->Execute(aoe ? aoe->Center() : glm::vec3(0.0f));
    }
    shootTarget_->Target = nullptr;
}

void IronDomeReactivePresenter::ShowView(IronDomeModel& model) {
    const auto aoe = model.AreaOfEffect();
    if (!aoe) {
        return;
    }
    view_ = views_->Create();
    if (!view_) {
        return;
    }
    view_->SetAngleRadius(aoe->AngleRadius());
    view_->Place(aoe->Center());
    // The effects follow every action the area is given; the steps, the first one.
    std::weak_ptr<Rockets::AreaOfEffect::IAreaOfEffect> weak = aoe;
    // The zone is captured weakly so that a subscription to its own property does not keep it
    // alive.
    Subscriptions().Add(aoe->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Action").Subscribe(
        [this, weak](const std::shared_ptr<GameActions::IGameAction>& action) {
            const auto area = weak.lock();
            if (!action || !area || !view_) {
                return;
            }
            view_->SetupEffects(action, Subscriptions());
            // Only the first action is bound: binding a later one too would make another trigger
            // zone and another fold subscription.
            if (!bound_) {
                bound_ = true;
                BindAction(*area, action);
            }
        }));
}

void IronDomeReactivePresenter::BindAction(Rockets::AreaOfEffect::IAreaOfEffect& aoe,
                                           const std::shared_ptr<GameActions::IGameAction>& action) {
    MakeTriggerArea(aoe, action);
    // Unfolding is played only while its step is running, so a dome shown when that step is
    // already over simply stands there.
    if (const auto unfold = StepOf(*action, GameActionType::Construct); unfold && unfold->IsActive()) {
        view_->PlaySpawnAnimation(unfold->Duration());
    }
    if (const auto fold = StepOf(*action, GameActionType::Deconstruct)) {
        const float duration = fold->Duration();
        // The fold may start long after binding, so it waits for the step to become active. The
        // folding flag lets it start once, and also tells DisposeImpl to leave the release to the
        // fold's callback.
        Subscriptions().Add(
            fold->GetProperty<bool>("IsActive").Subscribe([this, duration](const bool& active) {
                if (!active || folding_ || !view_) {
                    return;
                }
                folding_ = true;
                // The fold holds the view until it ends, also past the dome.
                view_->PlayDespawnAnimation(duration, [held = view_]() mutable {
                    // Emptying the captured pointer breaks the cycle of a view that stores a
                    // callback holding the view itself, and makes a second call release nothing.
                    if (const auto v = std::exchange(held, nullptr)) {
                        v->Release();
                    }
                });
            }));
    }
}

namespace {

// An enter or leave command of the dome's trigger zone.
class DomeTriggerCommand final
    : public Quor::MVRP::Command::CommandOf<std::shared_ptr<Rockets::Offenders::IOffender>,
                                            Rockets::AreaOfEffect::OffenderCommand> {
public:
    // The offender that came or went is not passed on, because the trigger zone only needs a
    // count.
    explicit DomeTriggerCommand(std::function<void()> run) : run_(std::move(run)) {}

protected:
    void ExecuteImpl() override { run_(); }

private:
    std::function<void()> run_;
};

}  // namespace

void IronDomeReactivePresenter::MakeTriggerArea(Rockets::AreaOfEffect::IAreaOfEffect& aoe,
                                                const std::shared_ptr<GameActions::IGameAction>& action) {
    if (!areas_ || !areaHandlers_) {
        return;
    }
    // An ordinary zone (saved with the match, gone with the dome's action); a continued match
    // makes a new one, the saved one having no handlers.
    const auto trigger = areas_->Create(aoe.Owner(), aoe.Type(), aoe.Center(),
                                        aoe.AngleRadius() * ANIMATION_TRIGGER_AREA_RADIUS_MULTIPLIER, action);
    const auto handler = areaHandlers_->Create(aoe.Owner(), aoe.Type());
    // The trigger zone goes with the action, not with this presenter, so its handlers may still
    // run after disposal. The token, reset in DisposeImpl, keeps them from using a presenter that
    // is gone.
    std::weak_ptr<bool> alive = alive_;
    handler->SetEnterHandler(std::make_shared<DomeTriggerCommand>([this, alive] {
        if (alive.lock()) {
            CountOffender(1);
        }
    }));
    handler->SetLeaveHandler(std::make_shared<DomeTriggerCommand>([this, alive] {
        if (alive.lock()) {
            CountOffender(-1);
        }
    }));
    trigger->Handlers().Add(handler);
}

void IronDomeReactivePresenter::CountOffender(int change) {
    const int before = offendersInRange_;
    // Clamped so that a leave without a matching enter cannot push the count below zero and hide
    // the next arrival.
    offendersInRange_ = std::max(0, offendersInRange_ + change);
    if (!view_) {
        return;
    }
    // Only the change between none and one reaches the view: counts of 0, 1, 2, 1, 0 give one
    // EnableSams at the first step and one DisableSams at the last.
    if (before == 0 && offendersInRange_ == 1) {
        view_->EnableSams();
    } else if (before == 1 && offendersInRange_ == 0) {
        view_->DisableSams();
    }
}

// The token goes before the view, so late zone commands stop counting. The view pointer is cleared
// in either case; during a fold the callback's own reference keeps the view until it is released.
void IronDomeReactivePresenter::DisposeImpl() {
    commandSet_ = {};
    alive_.reset();
    // A folding view goes back to its pool when the fold ends.
    if (view_ && !folding_) {
        view_->Release();
    }
    view_ = nullptr;
}

}  // namespace Quorvel::Superweapons::IronDome
