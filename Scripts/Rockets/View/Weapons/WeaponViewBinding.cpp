/*
 * Ties a pooled view to a model through a chain of subscriptions: views ready, then the model's
 * action, then that action's progress and state. Subscriptions to the model last as long as the
 * binding, while those to an action are replaced with each new action. Handlers first check a weak
 * token that expires with the binding, and reach the view through a handle that tells whether it
 * still exists.
 */
#include "Rockets/View/Weapons/WeaponViewBinding.h"

#include "GameActions/GameActionExtensions.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Stages/IStageView.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

using GameActions::GameActionState;
using GameActions::IGameAction;

// Without a repository the binding stays empty and View returns null. MakeView may run inside
// Subscribe, before waitForViews_ is assigned, so it must not rely on that member.
WeaponViewBinding::WeaponViewBinding(std::shared_ptr<RocketsViewRepository> views, Subject subject,
                                     std::function<void()> ended)
    : views_(std::move(views)), subject_(std::move(subject)), ended_(std::move(ended)) {
    if (!views_) {
        return;
    }
    // Called at once when the views are ready already.
    waitForViews_ = views_->Subscribe([this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) {
            MakeView();
        }
    });
}

// The raw pointer is not owned here and may outlive its object, so the weak handle is asked first.
RocketView* WeaponViewBinding::View() const {
    return viewHandle_.expired() ? nullptr : view_;
}

// Makes nothing if the model or its path is already gone; there is no second attempt.
void WeaponViewBinding::MakeView() {
    auto model = subject_.Model.lock();
    const Easings::Easing* path = subject_.Trajectory ? subject_.Trajectory() : nullptr;
    if (disposed_ || !model || !path) {
        return;
    }
    view_ = &views_->Create(subject_.Id, subject_.TypeLevel, *path);
    // The handle must be set before the subscriptions below, because their handlers find the view
    // through View().
    viewHandle_ = view_->weak_from_this();
    view_->SetTint(views_->TintFor(subject_.Tint));
    std::weak_ptr<int> alive = alive_;
    modelSubscriptions_.Add(model->GetProperty<std::shared_ptr<IGameAction>>("Action").Subscribe(
        [this, alive](const std::shared_ptr<IGameAction>& action) {
            if (!alive.expired()) {
                OnAction(action);
            }
        }));
    // When the path is not observed, the view keeps the one given to Create and the property is
    // not looked up.
    if (subject_.TrajectoryIsObserved) {
        modelSubscriptions_.Add(model->GetProperty<Easings::Easing>("Trajectory")
                                    .Subscribe([this, alive](const Easings::Easing& e) {
                                        if (auto* view = alive.expired() ? nullptr : View()) {
                                            view->SetTrajectory(e);
                                        }
                                    }));
    }
    if (subject_.OnViewMade && View()) {
        subject_.OnViewMade(*view_);
    }
}

void WeaponViewBinding::OnAction(const std::shared_ptr<IGameAction>& action) {
    // Cleared before the null check, so the previous action stops driving the view even when the
    // new one is null.
    actionSubscriptions_.Clear();
    RocketView* view = View();
    if (!action || !view) {
        return;
    }
    // An event calls the handlers it had when it began, so a handler may run after this binding
    // went (the offender disposed by an earlier handler of the same event): each checks first.
    std::weak_ptr<int> alive = alive_;
    actionSubscriptions_.Add(action->SubscribeDisposing([this, alive](Quor::MVRP::Model::IModel&) {
        if (!alive.expired() && ended_) {
            ended_();
        }
    }));
    actionSubscriptions_.Add(
        action->GetProperty<GameActionState>("State").Subscribe([this, alive](const GameActionState& s) {
            if (auto* v = alive.expired() ? nullptr : View()) {
                GameActions::GameActionExtensions::ReactToStateChange(*v, s);
            }
        }));
    actionSubscriptions_.Add(action->GetProperty<float>("Progress").Subscribe([this, alive](const float& p) {
        if (auto* v = alive.expired() ? nullptr : View()) {
            v->OnProgress(p);
        }
    }));
    auto& object = view->GetGameObject();
    if (auto* stages = object.GetComponent<Stages::IStageView>()) {
        stages->SetupStages(action);
    }
    // The follower captures a weak model and a copy of the path function instead of this, so it
    // does not depend on the binding's lifetime. It tests the model first and never asks for the
    // path of one that is gone.
    std::weak_ptr<Quor::MVRP::Model::IModel> model = subject_.Model;
    auto follower = [model, trajectory = subject_.Trajectory]() -> const Easings::Easing* {
        return model.expired() || !trajectory ? nullptr : trajectory();
    };
    if (subject_.Effects == EffectsKind::Offender) {
        Effects::EffectsHelper::SetupOffenderEffects(object, action, follower, actionSubscriptions_);
    } else {
        Effects::EffectsHelper::SetupDefenderEffects(object, action, follower, actionSubscriptions_);
    }
}

void WeaponViewBinding::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a nested call returns at once and MakeView does nothing from now on.
    // Subscriptions go before the view, so no handler drives it while it is being disposed.
    disposed_ = true;
    waitForViews_.Dispose();
    actionSubscriptions_.Dispose();
    modelSubscriptions_.Dispose();
    if (auto* view = View()) {
        views_->Forget(subject_.Id, view);
        view->Dispose();
    }
    // A view kept by its pool does not expire the handle; clearing the pointer is what makes View
    // return null then.
    view_ = nullptr;
}

}  // namespace Quorvel::Rockets::View
