#pragma once

#include <memory>

#include "Game/Session/ISession.h"
#include "Rockets/Offenders/OffenderModel.h"
#include "Rockets/View/Weapons/HitPointsViews.h"
#include "Rockets/View/Weapons/OffenderSubPresenters.h"
#include "Rockets/View/Weapons/WeaponViewBinding.h"
#include "Superpowers/ISuperpower.h"
#include "VisualEffects/IImpactPainter.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/IStorage.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::Rockets::Offenders {

// Shows one offender on the globe through a pooled rocket view in its owner's colour, and draws
// its path once the local superpower has the trajectories research. Without rocket views (a
// match shown nowhere) it binds nothing. Ends when the offender's flight action is disposed.
class OffenderReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<OffenderModel> {
public:
    struct Collaborators {
        std::shared_ptr<View::RocketsViewRepository> Views;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
        // Paints the crater where the attack part completes (none: nothing is painted).
        std::shared_ptr<VisualEffects::IImpactPainter> Impacts;
        // The looks of the offenders that show more than their view (none: they show nothing more).
        std::shared_ptr<View::IOffenderSubPresenterProvider> SubPresenters;
    };

    OffenderReactivePresenter(const std::shared_ptr<OffenderModel>& model, Collaborators with)
        : ReactivePresenter(model), c_(std::move(with)) {}

    static std::shared_ptr<OffenderReactivePresenter> Make(Quor::DI::Container& c,
                                                           const std::shared_ptr<OffenderModel>& model);

    void BindDataSourceImpl(const std::shared_ptr<OffenderModel>& model) override;
    View::RocketView* RocketView() const { return binding_ ? binding_->View() : nullptr; }
    // The brush a weapon of `type` paints where it hits.
    static VisualEffects::BrushSelection ImpactBrush(WeaponType type);

protected:
    void DisposeImpl() override;

private:
    void ShowTrajectoryWhenResearched(View::RocketView& view);
    void PaintWhereItHits(OffenderModel& model);

    Collaborators c_;
    std::unique_ptr<View::WeaponViewBinding> binding_;
    // The hit-point bar's feed of the superweapons that show one.
    std::unique_ptr<Quor::Reactive::IDisposable> hitPoints_;
    std::shared_ptr<Quor::Reactive::IDisposable> subPresenter_;
    Quor::Reactive::Subscription waitForTrajectories_;
    Quor::Reactive::Subscription crater_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Quorvel::Rockets::Offenders
