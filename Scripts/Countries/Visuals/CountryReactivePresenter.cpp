#include "Countries/Visuals/CountryReactivePresenter.h"

#include "Superpowers/SuperpowerExtensions.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "reactive/Operators.h"

namespace Quorvel::Countries::Visuals {

using Quor::Reactive::Borrow;

namespace {

int PlayerSuperpowerId(const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& storage) {
    const auto session = storage ? storage->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

}  // namespace

CountryReactivePresenter::CountryReactivePresenter(const std::shared_ptr<CountryModel>& model, Collaborators c)
    : ReactivePresenter(model),
      _view(c.Views && model ? c.Views->GetViewForCountry(model->GraphId()) : nullptr),
      _nationsStorage(std::move(c.Nations)),
      _superpowersStorage(std::move(c.Superpowers)),
      _cobaltSoundFactory(std::move(c.CobaltSound)),
      _playerSuperpowerId(PlayerSuperpowerId(c.Session)),
      _graphId(model ? model->GraphId() : -1) {}

std::shared_ptr<CountryReactivePresenter> CountryReactivePresenter::Make(Quor::DI::Container& c,
                                                                         const std::shared_ptr<CountryModel>& model) {
    Collaborators with;
    with.Views = c.TryResolve<Globe::ICountriesViewRepository>();
    with.Nations = c.TryResolve<INationOwners>();
    with.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    with.Session = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
    if (auto sound = c.TryResolve<CobaltSoundFactory>()) {
        with.CobaltSound = *sound;
    }
    return std::make_shared<CountryReactivePresenter>(model, std::move(with));
}

void CountryReactivePresenter::BindDataSourceImpl(const std::shared_ptr<CountryModel>& model) {
    if (!_view || !model) {
        return;
    }
    auto& state = model->GetProperty<CountryState>("State");
    Subscriptions().Add(state.Subscribe([this](const CountryState& s) { _view->SetState(s); }));
    auto isCobalt = Quor::Reactive::DistinctUntilChanged(
        Quor::Reactive::Select(Borrow<CountryState>(state), [](CountryState s) { return s == CountryState::Cobalt; }));
    Subscriptions().Add(isCobalt->Subscribe([this](const bool& cobalt) {
        if (cobalt) {
            StartCobaltSound();
        } else {
            StopCobaltSound();
        }
    }));
    struct ViewState {
        bool busy, selected, stunned;
    };
    auto combined = Quor::Reactive::CombineLatest(
        Borrow<bool>(model->GetProperty<bool>("IsBusy")), Borrow<bool>(model->GetProperty<bool>("IsSelected")), isCobalt,
        [](bool busy, bool selected, bool stunned) { return ViewState{busy, selected, stunned}; });
    Subscriptions().Add(combined->Subscribe([this](const ViewState& v) { UpdateViewState(v.busy, v.selected, v.stunned); }));
}

void CountryReactivePresenter::UpdateViewState(bool busy, bool selected, bool stunned) {
    if (stunned) {
        return;
    }
    if (DetailsAvailable()) {
        _view->SetBusy(busy);
    }
    if (!busy) {
        _view->SetSelected(selected);
    }
}

bool CountryReactivePresenter::DetailsAvailable() const {
    auto local = _superpowersStorage ? Superpowers::SuperpowerExtensions::Find(*_superpowersStorage, _playerSuperpowerId)
                                     : nullptr;
    if (!local) {
        return true;
    }
    if (local->Effects().Get<bool>("StatusColoring")) {
        return true;
    }
    const auto owner = _nationsStorage ? _nationsStorage->OwnerOfNationOn(_graphId) : std::nullopt;
    return owner && *owner == _playerSuperpowerId;
}

void CountryReactivePresenter::StartCobaltSound() {
    if (_cobaltSoundFactory) {
        _cobaltSfx = _cobaltSoundFactory(_view->GetGameObject().GetTransform().Position());
    }
}

void CountryReactivePresenter::StopCobaltSound() {
    if (_cobaltSfx) {
        _cobaltSfx->Dispose();
        _cobaltSfx.reset();
    }
}

void CountryReactivePresenter::DisposeImpl() { StopCobaltSound(); }

}  // namespace Quorvel::Countries::Visuals
