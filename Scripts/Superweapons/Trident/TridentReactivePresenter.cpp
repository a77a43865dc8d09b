/*
 * Turns a carrier model's state into calls on one pooled view. Binding takes a view and watches
 * the current action, which decides the effects, and the stage, which decides whether the carrier
 * climbs or stands at its top. Disposal hands the view its own release, so the view settles when
 * the pool gets it back.
 */
#include "Superweapons/Trident/TridentReactivePresenter.h"

#include <utility>

namespace Quorvel::Superweapons::Trident {

using GameActions::IGameAction;

TridentReactivePresenter::TridentReactivePresenter(const std::shared_ptr<TridentModel>& model,
                                                   std::shared_ptr<ITridentViewFactory> views)
    : ReactivePresenter(model), views_(std::move(views)) {}

void TridentReactivePresenter::BindDataSourceImpl(const std::shared_ptr<TridentModel>& model) {
    if (!views_ || !model) {
        return;
    }
    pooled_ = views_->Create();
    if (!pooled_.View) {
        return;
    }
    // Only the rocket is seen in flight.
    pooled_.View->SetActive(false);
    auto& subscriptions = Subscriptions();
    subscriptions += model->GetProperty<std::shared_ptr<IGameAction>>("CurrentAction")
                         .Subscribe([this](const std::shared_ptr<IGameAction>& action) {
                             // The former action's effects end first, or they would pile up with
                             // the new ones on the same view.
                             effects_.Clear();
                             pooled_.View->SetupEffects(action, effects_);
                         });
    subscriptions += model->GetProperty<OrbitalWeaponStage>("Stage").Subscribe(
        [this, model](const OrbitalWeaponStage& stage) {
            if (stage == OrbitalWeaponStage::Flight) {
                return;
            }
            if (!shown_) {
                shown_ = true;
                pooled_.View->SetActive(true);
            }
            // Ends the former stage's watches; a setup progress watch left alive could pull the
            // carrier back down after the attack stage has put it at the top.
            stage_.Clear();
            const auto& view = pooled_.View;
            const glm::vec3 from = model->FlightTarget();
            const glm::vec3 to = model->ElevationTarget();
            if (stage == OrbitalWeaponStage::Setup) {
                view->SetExhaustEnabled(true);
                if (const auto action = model->CurrentAction()) {
                    // The progress watch holds the view weakly and the two points by value, so it
                    // neither keeps the view alive nor reads the model.
                    const std::weak_ptr<ITridentView> weak = view;
                    stage_ +=
                        action->GetProperty<float>("Progress").Subscribe([weak, from, to](const float& p) {
                            if (const auto shown = weak.lock()) {
                                shown->Ascend(from, to, p);
                            }
                        });
                }
                return;
            }
            // Progress 1 is the elevation target, whatever progress was last seen, which also
            // places a carrier first shown in this stage.
            view->Ascend(from, to, 1.0f);
            view->SetExhaustEnabled(false);
            stage_ += model->GetProperty<int>("MissilesLeft").Subscribe([this](const int& left) {
                pooled_.View->OnRocketShot(left);
            });
        });
    subscriptions.Add([this] {
        stage_.Dispose();
        effects_.Dispose();
    });
}

void TridentReactivePresenter::DisposeImpl() {
    // Emptying the handle first makes a repeated call find no view, so the release is handed over
    // once.
    const auto view = std::exchange(pooled_.View, nullptr);
    if (view) {
        view->Disappear(std::exchange(pooled_.Release, nullptr));
    }
}

}  // namespace Quorvel::Superweapons::Trident
