/*
 * Ties one nation to a view borrowed from a pool and to its map tile. Binding spawns and sets up
 * the view, then subscribes to activity, silo counts, research levels and capacity, so later
 * changes reach it without polling. Handlers of the running action have their own list, because
 * they are replaced whenever the activity changes. Disposal must end them before it lets go of the
 * view, since some use it without a null test.
 */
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

// Gives -1 when the storage, the session or its description is absent.
int PlayerSuperpowerId(
    const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& storage) {
    const auto session = storage ? storage->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

// Subscribes to later changes only: a reactive value's current value at subscription is skipped.
template <class T, class Handler>
Quor::Reactive::Subscription OnChange(Quor::Reactive::IObservable<T>& source, Handler handler) {
    // Shared, so that copies of the handler see one flag and not one each.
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

NationReactivePresenter::NationReactivePresenter(const std::shared_ptr<NationModel>& model,
                                                 Collaborators collaborators)
    : ReactivePresenter(model), c_(std::move(collaborators)) {}

std::shared_ptr<NationReactivePresenter> NationReactivePresenter::Make(
    Quor::DI::Container& c, const std::shared_ptr<NationModel>& model) {
    // Each of these may stay null; they are tested before use, and the part that needs a missing
    // one is left out.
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
    // Both members are set before BindArsenal, because the handlers it installs read them.
    country_ = model->Country();
    silos_ = model->Silos();
    if (c_.Pool) {
        BindArsenal(*model);
    }
    if (c_.CountriesViews && country_) {
        tileView_ = c_.CountriesViews->GetViewForCountry(model->GraphId());
        const auto owner = c_.SuperpowerData ? c_.SuperpowerData->GetById(model->Owner()) : nullptr;
        if (tileView_ && owner) {
            tileView_->SetIdentity(owner->Color(), owner->NightColor(), model->IsCapital());
        }
    }
}

void NationReactivePresenter::BindArsenal(NationModel& nation) {
    const int playerId = PlayerSuperpowerId(c_.Session);
    const auto player =
        c_.Superpowers ? Superpowers::SuperpowerExtensions::Find(*c_.Superpowers, playerId) : nullptr;
    bool visible = nation.Owner() == playerId || (player && player->Effects().Get<bool>("StatusColoring"));
    nationView_ = c_.Pool->Spawn();
    if (!nationView_) {
        return;
    }
    // Only a view that starts hidden waits for the effect. The first modification that finds it
    // set ends the wait and shows the view.
    if (!visible && player) {
        std::weak_ptr<Superpowers::ISuperpower> weakPlayer = player;
        waitForStatusColoring_ = player->Effects().ValueModified().Subscribe(
            [this, weakPlayer](Superpowers::EffectsBlackboard& b) {
                if (b.Get<bool>("StatusColoring")) {
                    waitForStatusColoring_.Dispose();
                    if (nationView_) {
                        nationView_->SetActionVisible(true);
                    }
                }
            });
    }
    nationView_->SetActionVisible(visible);
    nationView_->SetupForNation(nation);
    Subscriptions().Add(
        nation.GetProperty<std::shared_ptr<IGameAction>>("Activity")
            .Subscribe([this](const std::shared_ptr<IGameAction>& action) { OnActivity(action); }));

    // Silo display: once now, then on every change of a count or of a research level.
    auto refresh = [this] {
        if (nationView_ && silos_) {
            nationView_->OnSiloModified(*silos_);
        }
    };
    if (silos_) {
        // Three counts for three weapon types make nine subscriptions, and the levels below add
        // three when the player is known. OnChange keeps them from redrawing the silos twelve
        // times during binding; the single refresh() afterwards does it once.
        for (const auto type :
             {Rockets::WeaponType::Cruise, Rockets::WeaponType::IRBM, Rockets::WeaponType::ICBM}) {
            auto& silo = silos_->GetRockets(type);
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
    // Plain Subscribe, not OnChange: the value delivered at subscription decides which slots show
    // from the start.
    Subscriptions().Add(nation.GetProperty<int>("SiloCapacity").Subscribe([this](const int& capacity) {
        if (nationView_) {
            nationView_->OnSiloCapacityChanged(capacity);
        }
    }));
}

void NationReactivePresenter::OnActivity(const std::shared_ptr<IGameAction>& action) {
    // The previous action's handlers go first, or its progress would keep moving the bar under the
    // new action's icon.
    EndActionHandlers();
    if (!nationView_) {
        return;
    }
    // A Cobalt country shows no action even while one is running, and no handlers are attached on
    // this path.
    if (!action || (country_ && country_->State() == Countries::CountryState::Cobalt)) {
        nationView_->SetActionType(GameActionType::None);
        return;
    }
    // Set before subscribing, so that whatever the state handler does to the view comes after it.
    nationView_->SetActionType(action->Type());
    actionHandlers_.push_back(action->GetProperty<float>("Progress").Subscribe([this](const float& p) {
        nationView_->OnProgress(p);
    }));
    actionHandlers_.push_back(action->GetProperty<GameActions::GameActionState>("State").Subscribe(
        [this](const GameActions::GameActionState& s) {
            GameActions::GameActionExtensions::ReactToStateChange(*nationView_, s);
        }));
    actionHandlers_.push_back(
        action->SubscribeDisposing([this](Quor::MVRP::Model::IModel&) { EndActionHandlers(); }));
}

void NationReactivePresenter::EndActionHandlers() {
    // Moved out before disposing, so a call that comes back here during Dispose finds the list
    // empty.
    auto ended = std::move(actionHandlers_);
    actionHandlers_.clear();
    for (auto& s : ended) {
        s.Dispose();
    }
}

void NationReactivePresenter::DisposeImpl() {
    // This subscription and the action handlers are kept outside Subscriptions(), so they are
    // ended here by hand.
    waitForStatusColoring_.Dispose();
    EndActionHandlers();
    if (nationView_ && c_.Pool) {
        c_.Pool->Despawn(nationView_);
    }
    // From here on the pointer is null, so handlers that test it no longer reach a view the pool
    // may hand to another nation.
    nationView_ = nullptr;
    if (tileView_) {
        tileView_->ToggleBorder(false);
    }
}

}  // namespace Quorvel::Nations::Visuals
