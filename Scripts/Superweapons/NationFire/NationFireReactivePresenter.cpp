#include "Superweapons/NationFire/NationFireReactivePresenter.h"

#include <utility>

#include "Rockets/Offenders/RocketsUtility.h"

namespace Quorvel::Superweapons::NationFire {

NationFireReactivePresenter::NationFireReactivePresenter(const std::shared_ptr<NationFireModel>& model,
                                                         std::shared_ptr<INationFireViewFactory> views,
                                                         std::shared_ptr<Engine::IRandomSource> spread)
    : ReactivePresenter(model), views_(std::move(views)), spread_(std::move(spread)) {}

void NationFireReactivePresenter::BindDataSourceImpl(const std::shared_ptr<NationFireModel>& model) {
    const auto nation = model ? model->Nation() : nullptr;
    if (!views_ || !nation || !spread_) {
        return;
    }
    view_ = views_->Create();
    if (!view_) {
        return;
    }
    view_->Setup(nation->Country());
    Subscriptions() +=
        model->_burningAction.Subscribe([this](const std::shared_ptr<GameActions::IGameAction>& burning) {
            if (burning && view_) {
                view_->OnBurning(burning, Rockets::Offenders::RocketsUtility::AddSpread(
                                              view_->Position(), NATION_FIRE_SPREAD, *spread_));
            }
        });
}

void NationFireReactivePresenter::DisposeImpl() {
    if (auto view = std::move(view_)) {
        view->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::NationFire
