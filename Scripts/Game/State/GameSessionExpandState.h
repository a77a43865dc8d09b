/*
 * Declares the state in which the player picks an expansion target. It keeps two lists: the ids
 * that border the selection and the countries it has itself marked, the second being what must be
 * undone on leaving. Callbacks for taps, storage changes, selection changes and the deselect
 * hotkey all run on this object and end in a mark, an unmark or a raised transition request. The
 * state does not switch itself; whoever listens to TransitionRequested has to do that and call
 * Exit.
 */
#pragma once

#include <memory>
#include <vector>

#include "Countries/ICountry.h"
#include "Countries/ICountryController.h"
#include "Expanding/IExpansion.h"
#include "Game/State/SelectNationState.h"
#include "GlobeInput/IRadialMenu.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Tutorial/ITutorialTrigger.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::State {

// Choosing where the selected nations expand: the free neighbours of their countries are
// marked, and a tap on one of them starts that expansion.
class GameSessionExpandState final : public IGameSessionState, public Quor::Reactive::IDisposable {
public:
    using ExpansionStorage = Quor::MVRP::Storage::IEntitiesStorage<Expanding::IExpansion>;
    struct Services {
        std::shared_ptr<StateServices::TapInput> Input;
        std::shared_ptr<StateServices::OptionInput> UIInput;
        // The storage itself is required, but its value may be empty; then nothing is marked, and
        // a tap on the globe only leads to UIOpen.
        std::shared_ptr<StateServices::MatchStorage> SessionStorage;
        // Its graph supplies the adjacency used both for marking and for checking a tap, so the
        // two agree on what a neighbour is.
        std::shared_ptr<const Globe::IGlobeInfo> Globe;
        std::shared_ptr<Nations::INationsController> NationsController;
        std::shared_ptr<Countries::ICountryController> CountryController;
        std::shared_ptr<ExpansionStorage> ExpansionsStorage;
        // Optional, as the radial menu.
        std::shared_ptr<Tutorial::ITutorialTrigger> TutorialTrigger;
        std::shared_ptr<GlobeInput::IRadialMenu> RadialMenu;
        // May be null too: Enter and Exit test it before use.
        std::shared_ptr<Hotkeys::IHotkeyMonitor> HotkeyMonitor;
    };

    explicit GameSessionExpandState(Services services) : s_(std::move(services)) {}
    ~GameSessionExpandState() override { Dispose(); }
    // Not copyable, because the registered callbacks capture this: those of a copied state would
    // still act on the first object.
    GameSessionExpandState(const GameSessionExpandState&) = delete;
    GameSessionExpandState& operator=(const GameSessionExpandState&) = delete;

    GameSessionStateType Type() const override { return GameSessionStateType::ExpandPending; }
    void Enter() override;
    void Exit() override;
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override {
        return transitionRequested_;
    }
    void Dispose() override { selectedNationsSubscription_.Dispose(); }

private:
    void EstablishPossibleTargets();
    bool IsPossibleTarget(int countryId) const;
    void Mark(const std::shared_ptr<Countries::ICountry>& country);
    void Unmark(const std::shared_ptr<Countries::ICountry>& country);
    void OnExpansionAdded(const std::shared_ptr<Expanding::IExpansion>& expansion);
    void OnExpansionRemoved(const std::shared_ptr<Expanding::IExpansion>& expansion);
    void OnSelectionCountChanged(int count);
    void OnPassed(const GlobeInput::InputSignal& signal);
    void Request(GameSessionStateType type) { transitionRequested_.Raise(type); }

    Services s_;
    // Graph ids of the selection's neighbours, possibly repeated and including ones that are not
    // free.
    std::vector<int> possibleTargets_;
    // Countries whose selected flag this state has set, each at most once; Exit clears the flag on
    // exactly these.
    std::vector<std::shared_ptr<Countries::ICountry>> highlightedCountries_;
    Quor::Reactive::Subscription selectedNationsSubscription_;
    Quor::Reactive::Subscription expansionAdded_;
    Quor::Reactive::Subscription expansionRemoved_;
    Quor::Reactive::Event<GameSessionStateType> transitionRequested_;
};

}  // namespace Quorvel::Game::State
