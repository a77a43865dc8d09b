/*
 * Keeps the markers on rocket views in step with the match's list of defend targets: Init
 * subscribes to its changes and marks what it already holds, and Mark applies each change to the
 * matching view.
 */
#include "Rockets/Defenders/DefendMarkersPresenter.h"

namespace Quorvel::Rockets::Defenders {

using Targets = Game::Session::IGameSession::OffenderList;

void DefendMarkersPresenter::Init() {
    const auto match = matches_ ? matches_->Value() : nullptr;
    // The match is looked up once, so Init must run after it exists; otherwise this call
    // subscribes to nothing.
    if (!views_ || !match) {
        return;
    }
    auto& targets = match->PossibleDefendTargets();
    subscriptions_.Add(targets.ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Offenders::IOffender>>& e) {
            Mark(e.Value, true);
        }));
    subscriptions_.Add(targets.ObserveRemove().Subscribe(
        [this](const Quor::Reactive::CollectionRemoveEvent<std::shared_ptr<Offenders::IOffender>>& e) {
            Mark(e.Value, false);
        }));
    subscriptions_.Add(targets.ObserveReset().Subscribe([this](const Quor::Reactive::Unit&) {
        // Every marker goes: the rockets still targeted come back with their next additions.
        views_->ForEachShown([](View::RocketView& view) { view.HideDefendMarker(); });
    }));
    // Covers the targets listed before the subscriptions were made.
    for (const auto& offender : targets) {
        Mark(offender, true);
    }
}

void DefendMarkersPresenter::Mark(const std::shared_ptr<Offenders::IOffender>& offender, bool shown) {
    // A null offender or one without a view is skipped, and nothing here retries it later.
    auto* view = offender ? views_->ViewOf(offender->Id()) : nullptr;
    if (!view) {
        return;
    }
    if (shown) {
        view->ShowDefendMarker();
    } else {
        view->HideDefendMarker();
    }
}

}  // namespace Quorvel::Rockets::Defenders
