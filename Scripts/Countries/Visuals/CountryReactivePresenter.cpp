/*
 * Feeds one country's observed properties into its tile view. Make gathers the optional services,
 * the constructor looks up the view and the player's superpower id, and BindDataSourceImpl sets up
 * the subscriptions. State changes go straight to the view, while busy, selected and cobalt are
 * joined into one stream for UpdateViewState. The sound follows the same cobalt flag and is also
 * stopped on disposal.
 */
#include "Countries/Visuals/CountryReactivePresenter.h"

#include "Superpowers/SuperpowerExtensions.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "reactive/Operators.h"

namespace Quorvel::Countries::Visuals {

using Quor::Reactive::Borrow;

namespace {

// Storage, session and description may each be absent; a gap anywhere in that chain gives -1.
int PlayerSuperpowerId(
    const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& storage) {
    const auto session = storage ? storage->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

}  // namespace

// The player's superpower id is read once here, so a later change in the session does not reach
// this presenter. A null model leaves the view empty and the graph id at -1.
CountryReactivePresenter::CountryReactivePresenter(const std::shared_ptr<CountryModel>& model,
                                                   Collaborators c)
    : ReactivePresenter(model),
      view_(c.Views && model ? c.Views->GetViewForCountry(model->GraphId()) : nullptr),
      nationsStorage_(std::move(c.Nations)),
      superpowersStorage_(std::move(c.Superpowers)),
      cobaltSoundFactory_(std::move(c.CobaltSound)),
      playerSuperpowerId_(PlayerSuperpowerId(c.Session)),
      graphId_(model ? model->GraphId() : -1) {}

std::shared_ptr<CountryReactivePresenter> CountryReactivePresenter::Make(
    Quor::DI::Container& c, const std::shared_ptr<CountryModel>& model) {
    Collaborators with;
    with.Views = c.TryResolve<Globe::ICountriesViewRepository>();
    with.Nations = c.TryResolve<INationOwners>();
    with.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    with.Session = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
    // The factory itself is copied out of the resolved pointer; when there is none, the function
    // stays empty and StartCobaltSound does nothing.
    if (auto sound = c.TryResolve<CobaltSoundFactory>()) {
        with.CobaltSound = *sound;
    }
    return std::make_shared<CountryReactivePresenter>(model, std::move(with));
}

void CountryReactivePresenter::BindDataSourceImpl(const std::shared_ptr<CountryModel>& model) {
    if (!view_ || !model) {
        return;
    }
    auto& state = model->GetProperty<CountryState>("State");
    Subscriptions().Add(state.Subscribe([this](const CountryState& s) { view_->SetState(s); }));
    // Passes on only changes of the flag: the states Free, Nation, Cobalt, Cobalt give false,
    // true, so a repeated Cobalt does not start a second sound.
    auto isCobalt = Quor::Reactive::DistinctUntilChanged(Quor::Reactive::Select(
        Borrow<CountryState>(state), [](CountryState s) { return s == CountryState::Cobalt; }));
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
    // A change in one input delivers the latest values of all three, so the end of cobalt also
    // brings back a busy or selected look.
    auto combined = Quor::Reactive::CombineLatest(Borrow<bool>(model->GetProperty<bool>("IsBusy")),
                                                  Borrow<bool>(model->GetProperty<bool>("IsSelected")),
                                                  isCobalt, [](bool busy, bool selected, bool stunned) {
                                                      return ViewState{busy, selected, stunned};
                                                  });
    Subscriptions().Add(
        combined->Subscribe([this](const ViewState& v) { UpdateViewState(v.busy, v.selected, v.stunned); }));
}

void CountryReactivePresenter::UpdateViewState(bool busy, bool selected, bool stunned) {
    // SetBusy(true) or SetSelected(true) would replace the cobalt material that SetState has put
    // on the tile.
    if (stunned) {
        return;
    }
    if (DetailsAvailable()) {
        view_->SetBusy(busy);
    }
    // SetSelected swaps the material or redraws the plain state, either of which would wipe out
    // the busy look, so selection waits until busy ends.
    if (!busy) {
        view_->SetSelected(selected);
    }
}

bool CountryReactivePresenter::DetailsAvailable() const {
    auto local = superpowersStorage_
                     ? Superpowers::SuperpowerExtensions::Find(*superpowersStorage_, playerSuperpowerId_)
                     : nullptr;
    if (!local) {
        return true;
    }
    if (local->Effects().Get<bool>("StatusColoring")) {
        return true;
    }
    const auto owner = nationsStorage_ ? nationsStorage_->OwnerOfNationOn(graphId_) : std::nullopt;
    // No nation, or no nation storage, leaves the owner empty and gives false.
    return owner && *owner == playerSuperpowerId_;
}

void CountryReactivePresenter::StartCobaltSound() {
    if (cobaltSoundFactory_) {
        // view_ is set here, because the subscription that leads to this call is made only after
        // the view check in BindDataSourceImpl.
        cobaltSfx_ = cobaltSoundFactory_(view_->GetGameObject().GetTransform().Position());
    }
}

// Clearing the handle makes a second call do nothing, which matters because both the end of cobalt
// and DisposeImpl come here.
void CountryReactivePresenter::StopCobaltSound() {
    if (cobaltSfx_) {
        cobaltSfx_->Dispose();
        cobaltSfx_.reset();
    }
}

void CountryReactivePresenter::DisposeImpl() {
    StopCobaltSound();
}

}  // namespace Quorvel::Countries::Visuals
