/*
 * Marks the countries the selected nations could expand into and turns a tap on the globe into an
 * expand command. Enter arms the inputs, collects neighbour ids from the globe graph into
 * possibleTargets_ and marks the free ones; subscriptions to the expansion storage and the
 * selection then keep the marks current. OnPassed tests the tapped tile against each selected
 * nation in turn and requests Idle after the first command that runs, or UIOpen if none does. Exit
 * has to follow Enter, since it removes the marks, subscriptions and hotkey.
 */
#include "Game/State/GameSessionExpandState.h"

#include <algorithm>

#include "Globe/TileObject.h"
#include "Hotkeys/ConfigurableCommand.h"

namespace Quorvel::Game::State {

using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;

void GameSessionExpandState::Enter() {
    s_.Input->ExpectInput(
        GlobeInput::ExpectedPositionConstraint::AnyPhysicalObject,
        [this](const GlobeInput::InputSignal& signal) { OnPassed(signal); },
        [this] { Request(GameSessionStateType::UIOpen); });
    s_.UIInput->ExpectInput(GlobeInput::UIOptionConstraint::Nothing, nullptr, nullptr);

    // Exit leaves the ids of the last visit in place, so they are emptied here before the new
    // selection is read.
    possibleTargets_.clear();
    EstablishPossibleTargets();
    // Expansions already stored are accounted for by the pass above; these subscriptions cover the
    // ones that start or end later in the visit.
    expansionAdded_ = s_.ExpansionsStorage->Added().Subscribe(
        [this](const std::shared_ptr<Expanding::IExpansion>& expansion) { OnExpansionAdded(expansion); });
    expansionRemoved_ = s_.ExpansionsStorage->Removed().Subscribe(
        [this](const std::shared_ptr<Expanding::IExpansion>& expansion) { OnExpansionRemoved(expansion); });
    if (const auto match = s_.SessionStorage->Value()) {
        selectedNationsSubscription_ = match->SelectedNations().ObserveCountChanged().Subscribe(
            [this](int count) { OnSelectionCountChanged(count); });
    }
    if (s_.TutorialTrigger) {
        s_.TutorialTrigger->TriggerTutorialSequence(Tutorial::TutorialStepId::Expand1);
    }
    // The command captures this state, so Exit has to unregister it, or the hotkey would go on
    // requesting Idle from a state that has been left.
    if (s_.HotkeyMonitor) {
        s_.HotkeyMonitor->RegisterCommand(
            HotkeyAction::Deselect, HotkeyGroup::Game,
            std::make_shared<Hotkeys::ConfigurableCommand>([this] { Request(GameSessionStateType::Idle); }));
    }
}

void GameSessionExpandState::Exit() {
    s_.UIInput->DropExpectation();
    s_.Input->DropExpectation();
    // Unmark erases from highlightedCountries_, which would invalidate the iterators of a loop
    // over the list itself, so the loop runs over a copy.
    for (const auto& country : std::vector(highlightedCountries_)) {
        Unmark(country);
    }
    expansionAdded_.Dispose();
    expansionRemoved_.Dispose();
    selectedNationsSubscription_.Dispose();
    if (s_.RadialMenu) {
        s_.RadialMenu->HideRings();
    }
    if (s_.HotkeyMonitor) {
        s_.HotkeyMonitor->UnregisterCommand(HotkeyAction::Deselect, HotkeyGroup::Game);
    }
}

void GameSessionExpandState::EstablishPossibleTargets() {
    const auto match = s_.SessionStorage->Value();
    if (!match) {
        return;
    }
    const auto& graph = s_.Globe->Graph();
    for (const auto& nation : match->SelectedNations()) {
        if (const auto country = nation ? nation->Country() : nullptr) {
            // Ids may repeat. If one nation borders 4 and 5 and another borders 5 and 6, the list
            // gets 4, 5, 5, 6; Mark ignores the second 5.
            const auto& neighbours = graph.Adjacent(country->GraphId());
            possibleTargets_.insert(possibleTargets_.end(), neighbours.begin(), neighbours.end());
        }
    }
    for (const int id : possibleTargets_) {
        const auto country = s_.CountryController->GetCountry(id);
        // Unknown and permanently blocked countries, and those that already have a nation, stay in
        // possibleTargets_ but are not marked. Being in that list therefore means "borders the
        // selection", not "free to take".
        if (!country || country->PermanentlyBlocked() || s_.NationsController->GetNationByCountryId(id)) {
            continue;
        }
        // A country that any stored expansion is heading for is not offered again, whichever
        // nation started it. OnExpansionRemoved can mark it later if that expansion goes away.
        const bool targeted = std::any_of(
            s_.ExpansionsStorage->Entities().begin(), s_.ExpansionsStorage->Entities().end(),
            [id](const auto& expansion) { return expansion && expansion->TargetCountryId() == id; });
        if (!targeted) {
            Mark(country);
        }
    }
}

bool GameSessionExpandState::IsPossibleTarget(int countryId) const {
    return std::find(possibleTargets_.begin(), possibleTargets_.end(), countryId) != possibleTargets_.end();
}

// The list and the country's selected flag change together, and only on a real change, so marking
// twice is harmless and one Unmark is enough to undo it.
void GameSessionExpandState::Mark(const std::shared_ptr<Countries::ICountry>& country) {
    if (std::find(highlightedCountries_.begin(), highlightedCountries_.end(), country) ==
        highlightedCountries_.end()) {
        highlightedCountries_.push_back(country);
        country->SetIsSelected(true);
    }
}

void GameSessionExpandState::Unmark(const std::shared_ptr<Countries::ICountry>& country) {
    // A country this state did not mark is left alone, so its selected flag is not cleared by
    // mistake.
    const auto found = std::find(highlightedCountries_.begin(), highlightedCountries_.end(), country);
    if (found != highlightedCountries_.end()) {
        highlightedCountries_.erase(found);
        country->SetIsSelected(false);
    }
}

// The target stays in possibleTargets_ while it loses its mark; OnExpansionRemoved relies on
// finding it there.
void GameSessionExpandState::OnExpansionAdded(const std::shared_ptr<Expanding::IExpansion>& expansion) {
    if (expansion && IsPossibleTarget(expansion->TargetCountryId())) {
        if (const auto country = s_.CountryController->GetCountry(expansion->TargetCountryId())) {
            Unmark(country);
        }
    }
}

void GameSessionExpandState::OnExpansionRemoved(const std::shared_ptr<Expanding::IExpansion>& expansion) {
    // If the target has a nation by now, it is no longer free and stays unmarked. Otherwise it
    // becomes a candidate again.
    if (!expansion || !IsPossibleTarget(expansion->TargetCountryId()) ||
        s_.NationsController->GetNationByCountryId(expansion->TargetCountryId())) {
        return;
    }
    if (const auto country = s_.CountryController->GetCountry(expansion->TargetCountryId())) {
        Mark(country);
    }
}

void GameSessionExpandState::OnSelectionCountChanged(int count) {
    if (count > 0) {
        EstablishPossibleTargets();
    } else {
        Request(GameSessionStateType::Idle);
    }
}

void GameSessionExpandState::OnPassed(const GlobeInput::InputSignal& signal) {
    // The tapped object is turned into a tile index, which is compared below with country graph
    // ids and passed to the expand command as its target.
    const int target = Globe::TileObject::IndexOf(*s_.Globe, signal.Object.get());
    const auto match = s_.SessionStorage->Value();
    if (match) {
        const auto& graph = s_.Globe->Graph();
        // The selection may change while commands run: go over a copy.
        const std::vector<std::shared_ptr<Nations::INation>> selected(match->SelectedNations().begin(),
                                                                      match->SelectedNations().end());
        for (const auto& nation : selected) {
            const auto country = nation ? nation->Country() : nullptr;
            if (!country) {
                continue;
            }
            // A tap on the country of a selected nation is no expansion: the search stops and
            // UIOpen is requested below.
            if (country->GraphId() == target) {
                break;
            }
            const auto& neighbours = graph.Adjacent(country->GraphId());
            // Only a direct neighbour can expand there. With nations on 3 and 7 and a tap on 9,
            // which borders only 7, the nation on 3 is passed over and the one on 7 is asked.
            if (std::find(neighbours.begin(), neighbours.end(), target) == neighbours.end()) {
                continue;
            }
            const auto command = nation->ExpandCommand();
            if (command && command->CanExecute(target)) {
                // One tap starts at most one expansion: the first nation in selection order whose
                // command accepts the target takes it, and the rest are not asked.
                command->Execute(target);
                Request(GameSessionStateType::Idle);
                return;
            }
            Request(GameSessionStateType::UIOpen);
        }
    }
    Request(GameSessionStateType::UIOpen);
}

}  // namespace Quorvel::Game::State
