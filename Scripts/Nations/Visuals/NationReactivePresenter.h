#pragma once

#include <memory>

#include <vector>
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Game/Session/ISession.h"
#include "GameActions/IGameAction.h"
#include "Nations/NationModel.h"
#include "Nations/Visuals/NationView.h"
#include "Superpowers/ISuperpower.h"
#include "Superpowers/ISuperpowersReader.h"
#include "mvrp/Presenter/ReactivePresenter.h"

#include "reactive/Subscription.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::Countries::Visuals {
class TileView;
}

namespace Quorvel::Nations::Visuals {

// Binds one nation to a pooled arsenal view (shown for the player's nations, and for every
// nation once the player has the status colouring research) and gives its tile the owner's
// colours. Without a pool or tile views (a world without the globe scene) those parts are left out.
class NationReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<NationModel> {
public:
    struct Collaborators {
        std::shared_ptr<NationView::Pool> Pool;
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<const Superpowers::ISuperpowersReader> SuperpowerData;
        std::shared_ptr<const Globe::ICountriesViewRepository> CountriesViews;
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> Session;
    };

    NationReactivePresenter(const std::shared_ptr<NationModel>& model, Collaborators collaborators);

    void BindDataSourceImpl(const std::shared_ptr<NationModel>& model) override;

    static std::shared_ptr<NationReactivePresenter> Make(Quor::DI::Container& container,
                                                         const std::shared_ptr<NationModel>& model);

    NationView* View() const { return nationView_; }

protected:
    void DisposeImpl() override;

private:
    void BindArsenal(NationModel& nation);
    void OnActivity(const std::shared_ptr<GameActions::IGameAction>& action);
    void EndActionHandlers();

    Collaborators c_;
    std::shared_ptr<Countries::ICountry> country_;
    std::shared_ptr<NationSilos> silos_;
    NationView* nationView_ = nullptr;
    std::shared_ptr<Countries::Visuals::TileView> tileView_;
    std::vector<Quor::Reactive::Subscription> actionHandlers_;
    Quor::Reactive::Subscription waitForStatusColoring_;
};

}  // namespace Quorvel::Nations::Visuals
