#pragma once

#include <functional>
#include <memory>

#include <glm/vec4.hpp>

#include "Easings/Easing.h"
#include "GameActions/IGameAction.h"
#include "Rockets/View/Weapons/RocketsViewRepository.h"
#include "mvrp/Model/IModel.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Rockets::View {

// What the presenters of flying models (offenders, defenders) share: once the rocket views are
// ready, a pooled view for the model that follows its flight action (its progress and state), its
// stages and effects, and its path; the view is disposed (and goes back to its pool once its
// lingering parts are done) with the binding. When the followed action is disposed, `ended` runs.
class WeaponViewBinding final : public Quor::Reactive::IDisposable {
public:
    enum class EffectsKind { Offender, Defender };

    struct Subject {
        std::weak_ptr<Quor::MVRP::Model::IModel> Model;
        int Id = 0;
        WeaponTypeLevel TypeLevel;
        // The model's path now; null once the model is gone.
        std::function<const Easings::Easing*()> Trajectory;
        glm::vec4 Tint{1.0f};
        EffectsKind Effects = EffectsKind::Offender;
        // The model's path is a reactive "Trajectory" property that may be replaced in flight.
        bool TrajectoryIsObserved = true;
        // Shows the view's own path line once the view exists.
        std::function<void(RocketView&)> OnViewMade;
    };

    WeaponViewBinding(std::shared_ptr<RocketsViewRepository> views, Subject subject,
                      std::function<void()> ended);
    ~WeaponViewBinding() override { Dispose(); }
    void Dispose() override;

    // The view, or null before the views are ready and after disposal.
    RocketView* View() const;

private:
    void MakeView();
    void OnAction(const std::shared_ptr<GameActions::IGameAction>& action);

    std::shared_ptr<RocketsViewRepository> views_;
    Subject subject_;
    std::function<void()> ended_;
    RocketView* view_ = nullptr;
    std::weak_ptr<Engine::Component> viewHandle_;
    Quor::Reactive::Subscription waitForViews_;
    Quor::Reactive::CompositeDisposable modelSubscriptions_;
    Quor::Reactive::CompositeDisposable actionSubscriptions_;
    bool disposed_ = false;
    // Expires with the binding; its handlers check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Quorvel::Rockets::View
