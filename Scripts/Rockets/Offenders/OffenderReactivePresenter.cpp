/*
 * Ties one offender model to what the player sees: its rocket view, trajectory line, hit-point
 * bar, extra looks and the mark it leaves on impact. Binding first arranges the impact mark, then
 * hands a subject describing the model to a view binding, which calls back once a view exists so
 * that the parts needing a view can be attached. The binding also gets a callback that disposes
 * the presenter, and disposal ends the subscriptions and attached parts before the binding itself.
 */
#include "Rockets/Offenders/OffenderReactivePresenter.h"

#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "di/Container.h"

namespace Quorvel::Rockets::Offenders {

namespace {

// Walks from session to description to the selected superpower and gives null as soon as a link is
// absent, so callers have a single check to make.
std::shared_ptr<Superpowers::ISuperpower> LocalSuperpower(const OffenderReactivePresenter::Collaborators& c) {
    const auto session = c.Session ? c.Session->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description && c.Superpowers
               ? Superpowers::SuperpowerExtensions::Find(*c.Superpowers, description->SelectedSuperpower())
               : nullptr;
}

}  // namespace

// Each collaborator is looked up with TryResolve, so an unbound one stays null. The other methods
// test for null before using it and skip that part of the display.
std::shared_ptr<OffenderReactivePresenter> OffenderReactivePresenter::Make(
    Quor::DI::Container& c, const std::shared_ptr<OffenderModel>& model) {
    Collaborators with;
    with.Views = c.TryResolve<View::RocketsViewRepository>();
    with.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    with.Session = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
    with.Impacts = c.TryResolve<VisualEffects::IImpactPainter>();
    with.SubPresenters = c.TryResolve<View::IOffenderSubPresenterProvider>();
    return std::make_shared<OffenderReactivePresenter>(model, std::move(with));
}

// The default case covers every weapon not listed: Cruise gives "CraterSmall" with false, while an
// unlisted type gives "Craters" with true.
VisualEffects::BrushSelection OffenderReactivePresenter::ImpactBrush(WeaponType type) {
    switch (type) {
        case WeaponType::Cruise:
        case WeaponType::Semey_CHILD:
        case WeaponType::Damascus_CHILD:
            return {false, "CraterSmall"};
        case WeaponType::StealthBomber:
            return {true, "Burns"};
        default:
            return {true, "Craters"};
    }
}

// Subscribes to the attack part of the action the model holds at bind time. An action without an
// attack part paints nothing.
void OffenderReactivePresenter::PaintWhereItHits(OffenderModel& model) {
    const auto action = model.Action();
    const auto attack = action ? action->WhenType(GameActions::GameActionType::Attack) : nullptr;
    // A part that completed before a save has painted already: the replayed history chars it.
    if (!c_.Impacts || !attack || attack->State() == GameActions::GameActionState::Completed) {
        return;
    }
    crater_ = GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *attack, [this, raw = &model](GameActions::IGameAction&) {
            // Destination and row are read when the attack completes, so a destination changed in
            // flight moves the mark with it.
            c_.Impacts->DrawImpact(raw->Destination(), raw->OffenderData().ImpactRadius(),
                                   ImpactBrush(raw->OffenderData().Type()));
        });
}

// The impact mark is arranged before the check for views, so it is painted even where no rocket
// view can be shown.
void OffenderReactivePresenter::BindDataSourceImpl(const std::shared_ptr<OffenderModel>& model) {
    if (model) {
        PaintWhereItHits(*model);
    }
    if (!model || !c_.Views) {
        return;
    }
    View::WeaponViewBinding::Subject subject;
    subject.Model = model;
    subject.Id = model->Id();
    subject.TypeLevel = WeaponTypeLevel{model->OffenderData().Type(), model->Level()};
    OffenderModel* raw = model.get();
    // Passed as a function rather than a value: each call reads the model again and sees a path
    // set after binding.
    subject.Trajectory = [raw]() -> const Easings::Easing* { return &raw->Trajectory(); };
    const auto owner =
        c_.Superpowers ? Superpowers::SuperpowerExtensions::Find(*c_.Superpowers, model->OwnerId()) : nullptr;
    // Without a known owner or its static data the subject keeps its default tint.
    if (owner && owner->StaticData()) {
        subject.Tint = owner->StaticData()->Color();
    }
    subject.Effects = View::WeaponViewBinding::EffectsKind::Offender;
    // Work here uses the view passed in, since RocketView() answers null until binding_ has been
    // assigned below.
    subject.OnViewMade = [this, raw, weak = std::weak_ptr<OffenderModel>(model)](View::RocketView& view) {
        ShowTrajectoryWhenResearched(view);
        if (c_.SubPresenters) {
            subPresenter_ = c_.SubPresenters->CreateSubPresenter(weak.lock(), view);
        }
        // Only views carrying this component get a bar. It starts at 1.0, and the row's hit points
        // are handed over beside the model's current ones.
        if (auto* bar = view.GetGameObject().GetComponent<View::OffenderHitPointsView>()) {
            bar->Reset(1.0f);
            hitPoints_ =
                std::make_unique<View::HitPointsPresenter>(*raw, raw->OffenderData().HitPoints(), *bar);
        }
    };
    binding_ = std::make_unique<View::WeaponViewBinding>(c_.Views, std::move(subject), [this] { Dispose(); });
}

void OffenderReactivePresenter::ShowTrajectoryWhenResearched(View::RocketView& view) {
    const auto local = LocalSuperpower(c_);
    if (!local) {
        return;
    }
    if (local->Effects().Get<bool>("Trajectories")) {
        view.ShowTrajectory();
        return;
    }
    // Effects are shared by many keys, so a change to another one leaves the wait in place. Once
    // the research arrives the subscription ends itself, and the line is drawn only if a view is
    // still there.
    waitForTrajectories_ =
        local->Effects().ValueModified().Subscribe([this](Superpowers::EffectsBlackboard& b) {
            if (b.Get<bool>("Trajectories")) {
                waitForTrajectories_.Dispose();
                if (auto* v = RocketView()) {
                    v->ShowTrajectory();
                }
            }
        });
}

// The hit-point and sub presenters were built on the view, so they end before the binding that
// provides it. Either may be null when no view was made.
void OffenderReactivePresenter::DisposeImpl() {
    waitForTrajectories_.Dispose();
    crater_.Dispose();
    if (hitPoints_) {
        hitPoints_->Dispose();
    }
    if (subPresenter_) {
        subPresenter_->Dispose();
    }
    if (binding_) {
        binding_->Dispose();
    }
}

}  // namespace Quorvel::Rockets::Offenders
