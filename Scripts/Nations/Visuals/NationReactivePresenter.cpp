#include "Nations/Visuals/NationReactivePresenter.h"

#include "Countries/CountryState.h"
#include "Countries/Visuals/TileView.h"
#include "GameActions/GameActionExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "di/Container.h"

namespace Quorvel::Nations::Visuals {

using GameActions::GameActionType;
using GameActions::IGameAction;

namespace {

int PlayerSuperpowerId(const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& storage) {
    const auto session = storage ? storage->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

// Subscribes to later changes only: a reactive value's current value at subscription is skipped.
template <class T, class Handler>
Quor::Reactive::Subscription OnChange(Quor::Reactive::IObservable<T>& source, Handler handler) {
    auto first = std::make_shared<bool>(true);
    return source.Subscribe([first, handler](const T&) {
        if (*first) {
            *first = false;
            return;
        }
        handler();
    });
}

}  // namespace

NationReactivePresenter::NationReactivePresenter(const std::shared_ptr<NationModel>& model, Collaborators collaborators)
    : ReactivePresenter(model), _c(std::move(collaborators)) {}

std::shared_ptr<NationReactivePresenter> NationReactivePresenter::Make(Quor::DI::Container& c,
                                                                       const std::shared_ptr<NationModel>& model) {
    Collaborators with;
    with.Pool = c.TryResolve<NationView::Pool>();
    with.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    with.SuperpowerData = c.TryResolve<Superpowers::ISuperpowersReader>();
    with.CountriesViews = c.TryResolve<Globe::ICountriesViewRepository>();
    with.Session = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
    return std::make_shared<NationReactivePresenter>(model, std::move(with));
}

void NationReactivePresenter::BindDataSourceImpl(const std::shared_ptr<NationModel>& model) {
    if (!model) {
        return;
    }
    _country = model->Country();
    _silos = model->Silos();
    if (_c.Pool) {
        BindArsenal(*model);
    }
    if (_c.CountriesViews && _country) {
        _tileView = _c.CountriesViews->GetViewForCountry(model->GraphId());
        const auto owner = _c.SuperpowerData ? _c.SuperpowerData->GetById(model->Owner()) : nullptr;
        if (_tileView && owner) {
            _tileView->SetIdentity(owner->Color(), owner->NightColor(), model->IsCapital());
        }
    }
}

void NationReactivePresenter::BindArsenal(NationModel& nation) {
    const int playerId = PlayerSuperpowerId(_c.Session);
    const auto player = _c.Superpowers ? Superpowers::SuperpowerExtensions::Find(*_c.Superpowers, playerId) : nullptr;
    bool visible = nation.Owner() == playerId || (player && player->Effects().Get<bool>("StatusColoring"));
    _nationView = _c.Pool->Spawn();
    if (!_nationView) {
        return;
    }
    if (!visible && player) {
        std::weak_ptr<Superpowers::ISuperpower> weakPlayer = player;
        _waitForStatusColoring = player->Effects().ValueModified().Subscribe([this, weakPlayer](Superpowers::EffectsBlackboard& b) {
            if (b.Get<bool>("StatusColoring")) {
                _waitForStatusColoring.Dispose();
                if (_nationView) {
                    _nationView->SetActionVisible(true);
                }
            }
        });
    }
    _nationView->SetActionVisible(visible);
    _nationView->SetupForNation(nation);
    Subscriptions().Add(nation.GetProperty<std::shared_ptr<IGameAction>>("Activity").Subscribe(
        [this](const std::shared_ptr<IGameAction>& action) { OnActivity(action); }));

    // Silo display: once now, then on every change of a count or of a research level.
    auto refresh = [this] {
        if (_nationView && _silos) {
            _nationView->OnSiloModified(*_silos);
        }
    };
    if (_silos) {
        for (const auto type : {Rockets::WeaponType::Cruise, Rockets::WeaponType::IRBM, Rockets::WeaponType::ICBM}) {
            auto& silo = _silos->GetRockets(type);
            Subscriptions().Add(OnChange(silo.ReadyCount(), refresh));
            Subscriptions().Add(OnChange(silo.ConstructionCount(), refresh));
            Subscriptions().Add(OnChange(silo.DeconstructionCount(), refresh));
        }
    }
    if (player) {
        for (const char* level : {"CruiseLevel", "IRBMLevel", "ICBMLevel"}) {
            Subscriptions().Add(OnChange(player->GetProperty<int>(level), refresh));
        }
    }
    refresh();
    Subscriptions().Add(nation.GetProperty<int>("SiloCapacity").Subscribe([this](const int& capacity) {
        if (_nationView) {
            _nationView->OnSiloCapacityChanged(capacity);
        }
    }));
}

void NationReactivePresenter::OnActivity(const std::shared_ptr<IGameAction>& action) {
    EndActionHandlers();
    if (!_nationView) {
        return;
    }
    if (!action || (_country && _country->State() == Countries::CountryState::Cobalt)) {
        _nationView->SetActionType(GameActionType::None);
        return;
    }
    _nationView->SetActionType(action->Type());
    _actionHandlers.push_back(action->GetProperty<float>("Progress").Subscribe([this](const float& p) { _nationView->OnProgress(p); }));
    _actionHandlers.push_back(action->GetProperty<GameActions::GameActionState>("State").Subscribe(
        [this](const GameActions::GameActionState& s) { GameActions::GameActionExtensions::ReactToStateChange(*_nationView, s); }));
    _actionHandlers.push_back(action->SubscribeDisposing([this](Quor::MVRP::Model::IModel&) { EndActionHandlers(); }));
}

void NationReactivePresenter::EndActionHandlers() {
    auto ended = std::move(_actionHandlers);
    _actionHandlers.clear();
    for (auto& s : ended) {
        s.Dispose();
    }
}

void NationReactivePresenter::DisposeImpl() {
    _waitForStatusColoring.Dispose();
    EndActionHandlers();
    if (_nationView && _c.Pool) {
        _c.Pool->Despawn(_nationView);
    }
    _nationView = nullptr;
    if (_tileView) {
        _tileView->ToggleBorder(false);
    }
}

}  // namespace Quorvel::Nations::Visuals
