/*
 * Turns taps and select-all requests into the match's nation selection, then asks for the UIOpen
 * state. A tap arrives in OnPassed, which either hands the nation to ServeCountrySelection or
 * calls the derived class's OnFailed. The multi-select key is followed from construction until
 * Dispose, while select-all requests are heard only between Enter and Exit. Both paths change the
 * selection before they raise the transition.
 */
#include "Game/State/SelectNationState.h"

#include <utility>

#include "Game/Match/GameSessionExtensions.h"
#include "Globe/TileObject.h"
#include "reactive/Event.h"

namespace Quorvel::Game::State {

std::optional<int> StateServices::LocalSuperpowerId(const SessionStorage& sessions) {
    const auto session = sessions.Value();
    if (!session || !session->GameSessionDescription()) {
        return std::nullopt;
    }
    return session->GameSessionDescription()->SelectedSuperpower();
}

SelectNationState::SelectNationState(std::shared_ptr<TapInput> input, std::shared_ptr<OptionInput> uiInput,
                                     std::shared_ptr<Hotkeys::IMultiselectReporter> multiselect,
                                     std::shared_ptr<const Globe::IGlobeInfo> globe,
                                     std::shared_ptr<MatchStorage> gameSessionStorage,
                                     std::shared_ptr<SessionStorage> sessionStorage,
                                     std::shared_ptr<Nations::INationsController> nationsController)
    : input_(std::move(input)),
      uiInput_(std::move(uiInput)),
      multiselect_(std::move(multiselect)),
      globe_(std::move(globe)),
      gameSessionStorage_(std::move(gameSessionStorage)),
      sessionStorage_(std::move(sessionStorage)),
      nationsController_(std::move(nationsController)) {
    // Subscribing here rather than in Enter means a key already held when the state becomes
    // current still counts. The callback keeps a raw this, so the subscription must not outlive
    // the object.
    if (multiselect_) {
        multiselectChanged_ = multiselect_->MultiselectChanged().Subscribe(
            [this](bool pressed) { OnMultiselectChanged(pressed); });
    }
}

SelectNationState::~SelectNationState() = default;

void SelectNationState::Dispose() {
    multiselectChanged_ = {};
    selectAll_ = {};
}

void SelectNationState::Enter() {
    if (multiselect_) {
        selectAll_ = multiselect_->SelectAllRequested().Subscribe([this] { OnSelectAllRequested(); });
    }
}

void SelectNationState::Exit() {
    selectAll_ = {};
}

void SelectNationState::OnMultiselectChanged(bool pressed) {
    // Stored before the hook runs, so an override that reads CanMultiselect sees the new value.
    canMultiselect_ = pressed;
    OnMultiselectChangedImpl(pressed);
}

void SelectNationState::OnPassed(const GlobeInput::InputSignal& signal) {
    // A negative index skips the lookup and leaves the nation null, so the tap ends in OnFailed.
    const int countryId = Globe::TileObject::IndexOf(*globe_, signal.Object.get());
    auto nation = countryId >= 0 ? nationsController_->GetNationByCountryId(countryId) : nullptr;
    auto match = Match();
    // An active bot override lifts the ownership test, but not the idle test below.
    const bool commandable =
        nation && (nation->Owner() == StateServices::LocalSuperpowerId(*sessionStorage_) ||
                   (botOverrides_ && botOverrides_->Override()));
    if (match && commandable && !nation->Activity()) {
        ServeCountrySelection(*match, nation);
    } else {
        OnFailed();
    }
}

void SelectNationState::ServeCountrySelection(Session::IGameSession& session,
                                              const std::shared_ptr<Nations::INation>& selectedNation) {
    auto& selection = session.SelectedNations();
    // Without the key a tap replaces the selection: with A selected, tapping B leaves only B,
    // while with the key held B joins A.
    if (!canMultiselect_ && !selection.Empty()) {
        selection.Clear();
    }
    selection.Add(selectedNation);
    NotifyTransitionRequested(GameSessionStateType::UIOpen);
}

void SelectNationState::OnSelectAllRequested() {
    if (auto match = Match()) {
        Session::GameSessionExtensions::SelectAllIdleNations(*match);
    }
    // Raised even when there is no match, in which case nothing was selected.
    NotifyTransitionRequested(GameSessionStateType::UIOpen);
}

}  // namespace Quorvel::Game::State
