/*
 * Ties a storm's model to a pooled dome: binding takes a view, sizes and places it, connects its
 * effects, starts the growth and books the shrinking, and disposal gives the view back. A missing
 * factory, action or view ends the binding early with nothing shown.
 */
#include "Superweapons/KaliStorm/KaliStormReactivePresenter.h"

#include <utility>

namespace Quorvel::Superweapons::KaliStorm {

KaliStormReactivePresenter::KaliStormReactivePresenter(
    const std::shared_ptr<KaliStormModel>& model, std::shared_ptr<IKaliStormViewFactory> views,
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacks)
    : ReactivePresenter(model), views_(std::move(views)), callbacks_(std::move(callbacks)) {}

void KaliStormReactivePresenter::BindDataSourceImpl(const std::shared_ptr<KaliStormModel>& model) {
    const auto aoe = model ? model->Aoe() : nullptr;
    const auto action = aoe ? aoe->Action() : nullptr;
    if (!views_ || !action) {
        return;
    }
    view_ = views_->Create();
    if (!view_) {
        return;
    }
    view_->SetAngleRadius(aoe->AngleRadius());
    view_->Place(aoe->Center());
    Subscriptions().Add(aoe->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Action").Subscribe(
        [this](const std::shared_ptr<GameActions::IGameAction>& current) {
            if (current && view_) {
                view_->SetupEffects(current, Subscriptions());
            }
        }));
    // A storm of 20 seconds grows for 20 * 0.1 = 2 seconds; its shrinking, booked at 1 - 0.1 = 0.9
    // of the action, takes the same 2.
    const float time = action->Duration() * ANIMATION_TIME_RATIO;
    view_->PlaySpawnAnimation(time);
    if (callbacks_) {
        // Both are weak because disposal doesn't withdraw the callback: one that runs later finds
        // the token gone and does nothing.
        std::weak_ptr<bool> alive = alive_;
        std::weak_ptr<IKaliStormView> view = view_;
        callbacks_->AddCallback(*action, 1.0f - ANIMATION_TIME_RATIO, [alive, view, time] {
            const auto shown = alive.lock() ? view.lock() : nullptr;
            if (shown) {
                shown->PlayDespawnAnimation(time);
            }
        });
    }
}

void KaliStormReactivePresenter::DisposeImpl() {
    alive_.reset();
    if (const auto view = std::exchange(view_, nullptr)) {
        view->Release();
    }
}

}  // namespace Quorvel::Superweapons::KaliStorm
