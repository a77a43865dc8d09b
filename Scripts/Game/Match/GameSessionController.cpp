/*
 * Runs the match's state machine and keeps the countries' selection flags in step with the
 * session's selected nations. Start hooks up the selection events and enters Idle; from then on
 * transitions come from callers, from the current state's own requests, or from the selection
 * becoming empty. TransitionToState serializes them, Transition swaps the states, and selected_
 * holds the controller's own record of what it has flagged. After Dispose, transition requests are
 * ignored.
 */
#include "Game/Match/GameSessionController.h"

#include <string>
#include <utility>

#include "logging/QuorLog.h"
#include "reactive/Event.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Game::Session {

using State::GameSessionStateType;
using Utilities::Logging::QuorLog;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;

GameSessionController::GameSessionController(std::shared_ptr<SessionStorage> sessions,
                                             std::shared_ptr<State::GameSessionStateRepository> states,
                                             std::shared_ptr<State::WeaponTypeToSessionStateMapping> mapping)
    : sessions_(std::move(sessions)), states_(std::move(states)), mapping_(std::move(mapping)) {
    if (auto session = sessions_->Value()) {
        Start(session);
        return;
    }
    waitingForSession_ = sessions_->Added().Subscribe([this](const std::shared_ptr<IGameSession>& session) {
        // Ends the wait first, so a session added later does not start the controller again.
        waitingForSession_ = {};
        Start(session);
    });
}

GameSessionController::~GameSessionController() {
    Dispose();
}

void GameSessionController::Start(const std::shared_ptr<IGameSession>& session) {
    session_ = session;
    auto& selection = session_->SelectedNations();
    selection_.Add(selection.ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Nations::INation>>& e) {
            OnSelected(e.Value);
        }));
    selection_.Add(selection.ObserveRemove().Subscribe(
        [this](const Quor::Reactive::CollectionRemoveEvent<std::shared_ptr<Nations::INation>>& e) {
            if (e.Value) {
                OnDeselected(*e.Value);
            }
        }));
    selection_.Add(
        selection.ObserveReset().Subscribe([this](const Quor::Reactive::Unit&) { OnSelectionCleared(); }));
    // Comes last, so that selection changes made while Idle is entered are already mirrored.
    TransitionToState(GameSessionStateType::Idle);
}

// Needs a session in the storage. The new player sits at the end of the list, so the third one
// added gets index 2.
void GameSessionController::AddLocalPlayer(std::shared_ptr<IPlayer> player) {
    auto& players = sessions_->Value()->Players();
    players.Add(std::move(player));
    sessions_->Value()->SetLocalPlayerIndex(static_cast<int>(players.Count()) - 1);
}

void GameSessionController::AddRemotePlayer(std::shared_ptr<IPlayer> player) {
    sessions_->Value()->Players().Add(std::move(player));
}

void GameSessionController::TransitionToState(GameSessionStateType target) {
    if (disposed_) {
        return;
    }
    // If A's Enter asks for B, B waits here until A has become the current state, and is then
    // entered from the loop below. Running it at once would nest one swap inside another.
    if (transitioning_) {
        queued_.push_back(target);
        return;
    }
    transitioning_ = true;
    try {
        Transition(target);
        while (!queued_.empty() && !disposed_) {
            const auto next = queued_.front();
            queued_.pop_front();
            Transition(next);
        }
    } catch (...) {
        // The flag must be reset on failure, or later requests would be queued and not run.
        transitioning_ = false;
        queued_.clear();
        throw;
    }
    transitioning_ = false;
    queued_.clear();
}

// Exits the old state before looking up the new one, so when the repository has no such state the
// controller is left with no current state. Asking for the current type changes nothing: neither
// Exit nor Enter runs.
void GameSessionController::Transition(GameSessionStateType target) {
    const auto& current = currentState_.Value();
    if (current && current->Type() == target) {
        QuorLog::Warning("Trying to re-enter the same state: " + EnumUtils::NameOrNumber(target));
        return;
    }
    QuorLog::Debug("Entering GameSessionStateType: " + EnumUtils::NameOrNumber(target));
    DropCurrentState();
    std::shared_ptr<State::IGameSessionState> next;
    try {
        next = states_->Get(target);
    } catch (const std::out_of_range& e) {
        QuorLog::Error(e.what());
        return;
    }
    // Subscribed before Enter, so that a request made inside Enter is heard and queued.
    // currentState_ is still null during Enter and is published after it.
    currentRequests_ =
        next->TransitionRequested().Subscribe([this](GameSessionStateType type) { TransitionToState(type); });
    next->Enter();
    currentState_.SetValue(std::move(next));
}

void GameSessionController::DropCurrentState() {
    auto current = currentState_.Value();
    if (!current) {
        return;
    }
    // Unsubscribed before Exit, so the leaving state can no longer ask for a transition through
    // its event.
    currentRequests_ = {};
    current->Exit();
    currentState_.SetValue(nullptr);
}

void GameSessionController::TransitionToSuperweaponState(Rockets::WeaponType weapon) {
    if (auto session = sessions_->Value()) {
        // Stored before the transition, so the entered state can read the weapon. It is stored
        // even when the mapped state is already current and is not entered again.
        session->SetSelectedSuperweapon(weapon);
    }
    TransitionToState(mapping_->GetSessionStateForWeapon(weapon));
}

// A nation whose graph id is already recorded is ignored, which keeps one record and one disposal
// watch per id.
void GameSessionController::OnSelected(const std::shared_ptr<Nations::INation>& nation) {
    if (!nation || selected_.contains(nation->GraphId())) {
        return;
    }
    const int graphId = nation->GraphId();
    if (auto country = nation->Country()) {
        country->SetIsSelected(true);
    }
    selected_.emplace(graphId, nation);
    // A nation disposed while selected is dropped from the record as if it had been deselected.
    disposalWatches_.At(graphId).Add(nation->SubscribeDisposing([this](Quor::MVRP::Model::IModel& model) {
        if (auto* disposed = dynamic_cast<Nations::INation*>(&model)) {
            OnDeselected(*disposed);
        }
    }));
}

void GameSessionController::OnDeselected(const Nations::INation& nation) {
    // Found by identity: a nation being disposed may no longer know its country.
    auto it = selected_.begin();
    while (it != selected_.end() && it->second.get() != &nation) {
        ++it;
    }
    if (it == selected_.end()) {
        return;
    }
    // The id and the nation are taken out before the erase, which invalidates the iterator; the
    // nation is still needed to clear its country's flag.
    const int graphId = it->first;
    auto deselected = std::move(it->second);
    selected_.erase(it);
    disposalWatches_.End(graphId);
    if (auto country = deselected->Country()) {
        country->SetIsSelected(false);
    }
    if (selected_.empty()) {
        TransitionToState(GameSessionStateType::Idle);
    }
}

// Unlike the removal of the last nation, a reset does not go to Idle, so clearing and refilling
// the selection keeps the current state.
void GameSessionController::OnSelectionCleared() {
    for (auto& [graphId, nation] : selected_) {
        if (auto country = nation->Country()) {
            country->SetIsSelected(false);
        }
    }
    selected_.clear();
    disposalWatches_.Clear();
}

// Safe to repeat: the result reporter disposes this at the match's end and the destructor calls it
// again. The current state is exited first, while currentState_ can still publish the null.
void GameSessionController::Dispose() {
    if (disposed_) {
        return;
    }
    DropCurrentState();
    disposed_ = true;
    waitingForSession_ = {};
    selection_.Dispose();
    selected_.clear();
    disposalWatches_.Clear();
    currentState_.Dispose();
}

}  // namespace Quorvel::Game::Session
