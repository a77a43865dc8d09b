/*
 * Turns the state of one fire into a view on the globe. Binding listens to two properties of the
 * model: the nation, whose arrival creates and places the view, and the burning action, whose
 * changes start the effects at a newly drawn spot. Either may come first, so each handler allows
 * for the other's half being absent.
 */
#include "Superweapons/NationFire/NationFireReactivePresenter.h"

#include <utility>

#include "Rockets/Offenders/RocketsUtility.h"
#include "reactive/Changes.h"

namespace Quorvel::Superweapons::NationFire {

NationFireReactivePresenter::NationFireReactivePresenter(const std::shared_ptr<NationFireModel>& model,
                                                         std::shared_ptr<INationFireViewFactory> views,
                                                         std::shared_ptr<Engine::IRandomSource> spread)
    : ReactivePresenter(model), views_(std::move(views)), spread_(std::move(spread)) {}

void NationFireReactivePresenter::BindDataSourceImpl(const std::shared_ptr<NationFireModel>& model) {
    if (!views_ || !spread_ || !model) {
        return;
    }
    // A fire read from a saved match gets its nation once the load has resolved it.
    Subscriptions() += model->_nation.Subscribe([this](const std::shared_ptr<Nations::INation>& nation) {
        // Once view_ is set, later values of the nation change nothing, so a fire never holds two
        // views.
        if (!nation || view_) {
            return;
        }
        view_ = views_->Create();
        if (!view_) {
            return;
        }
        view_->Setup(nation->Country());
        // A period that began before the view existed was skipped by the handler below, which
        // needs view_, so it is started here.
        if (auto burning = model_->BurningAction()) {
            view_->OnBurning(burning, Rockets::Offenders::RocketsUtility::AddSpread(
                                          view_->Position(), NATION_FIRE_SPREAD, *spread_));
        }
    });
    Subscriptions() += Quor::Reactive::SubscribeToChanges<std::shared_ptr<GameActions::IGameAction>>(
        model->_burningAction, [this](const std::shared_ptr<GameActions::IGameAction>& burning) {
            if (burning && view_) {
                view_->OnBurning(burning, Rockets::Offenders::RocketsUtility::AddSpread(
                                              view_->Position(), NATION_FIRE_SPREAD, *spread_));
            }
        });
}

void NationFireReactivePresenter::DisposeImpl() {
    // Moving the pointer out leaves view_ empty, so a second call does nothing.
    if (auto view = std::move(view_)) {
        view->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::NationFire
