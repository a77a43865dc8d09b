/*
 * Turns three signals into one final match result: the local player's death, the deaths of the
 * opponents, and a timed check of rocket stocks. Init takes the session from the storage, Watch
 * subscribes to each player's IsAlive, and OnUpdate drives the rocket check. The paths meet in
 * Report, which latches ended_, drops the subscriptions and the poll, and hands a filled-in
 * MatchResult to the reporter. Init has to run first, because the other steps read session_
 * without checking it.
 */
#include "Game/Ending/MatchEndTracker.h"

#include <utility>

#include "Nations/INation.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "logging/QuorLog.h"
#include "reactive/Changes.h"

namespace Quorvel::Game::Ending {

using Progression::GameResult;
using Utilities::Logging::QuorLog;

MatchEndTracker::MatchEndTracker(std::shared_ptr<IMatchResultReporter> reporter,
                                 std::shared_ptr<SessionStorage> sessions,
                                 std::shared_ptr<StateOfWarStorage> stateOfWar,
                                 std::shared_ptr<GameSaveAccess> gameSave,
                                 std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : reporter_(std::move(reporter)),
      sessions_(std::move(sessions)),
      stateOfWar_(std::move(stateOfWar)),
      gameSave_(std::move(gameSave)),
      loop_(std::move(loop)) {}

// The loop was given a plain reference to this object, so it has to let go of it here even when
// Dispose was not called before.
MatchEndTracker::~MatchEndTracker() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void MatchEndTracker::Init() {
    session_ = sessions_->Value();
    // Without a session neither the watches nor the poll start, so no result is reported.
    if (!session_) {
        QuorLog::Error("The match end has no match to watch");
        return;
    }
    subscriptions_.Add(session_->Players().ObserveAdd().Subscribe(
        [this](const Quor::Reactive::CollectionAddEvent<std::shared_ptr<Session::IPlayer>>& added) {
            Watch(added.Value);
        }));
    for (const auto& player : session_->Players()) {
        Watch(player);
    }
    polling_ = true;
    loop_->SubscribeTimeDependant(*this);
}

// Counts a living opponent and subscribes to the player's death. Call it once per player: a second
// call would count the same opponent twice, and the win would then not come at the last fall.
void MatchEndTracker::Watch(const std::shared_ptr<Session::IPlayer>& player) {
    const auto power = player ? player->Superpower() : nullptr;
    if (!power) {
        return;
    }
    const auto& description = session_->Description();
    // The local superpower is recognized by its id, not by LocalPlayerIndex: AddLocalPlayer adds
    // the player first and sets the index afterwards, so the index may still be old while the add
    // event runs.
    const bool local = description && power->StaticData() &&
                       power->StaticData()->SuperpowerId() == description->SelectedSuperpower();
    if (!local) {
        // An opponent already dead when first seen is neither counted nor watched.
        if (!power->IsAlive()) {
            return;
        }
        ++livingOpponents_;
    }
    // Held weakly so that the subscription, which lives as long as the match is watched, does not
    // keep the player alive.
    std::weak_ptr<Session::IPlayer> weakPlayer = player;
    subscriptions_.Add(Quor::Reactive::SubscribeToChanges<bool>(power->GetProperty<bool>("IsAlive"),
                                                                [this, weakPlayer](const bool& alive) {
                                                                    if (!alive) {
                                                                        if (auto died = weakPlayer.lock()) {
                                                                            OnPlayerDied(died);
                                                                        }
                                                                    }
                                                                }));
}

void MatchEndTracker::OnPlayerDied(const std::shared_ptr<Session::IPlayer>& player) {
    const auto& players = session_->Players();
    const int index = session_->LocalPlayerIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < players.Count() &&
        players[static_cast<std::size_t>(index)] == player) {
        Report(GameResult::Lose);
        return;
    }
    // The test uses the count before the decrement: with three opponents it sees 3, 2, then 1, and
    // the 1 is the last fall.
    if (livingOpponents_-- == 1) {
        Report(GameResult::Win);
    }
}

void MatchEndTracker::OnUpdate(float deltaTime) {
    pollTimer_ += deltaTime;
    // Checked on each update, before the timer, so a lost chance of peace ends the poll without
    // waiting for the interval.
    if (auto state = stateOfWar_ ? stateOfWar_->Value() : nullptr; state && !state->IsPeacePossible()) {
        StopPolling();
        return;
    }
    if (pollTimer_ <= POLL_INTERVAL) {
        return;
    }
    // Subtracting keeps the remainder: updates of 0.4 reach 1.2, check once and carry 0.2 over. A
    // long update still checks once, and the rest is worked off in the following updates.
    pollTimer_ -= POLL_INTERVAL;
    if (AnySuperpowerHoldsRockets()) {
        return;
    }
    Report(GameResult::TrueWin);
}

bool MatchEndTracker::AnySuperpowerHoldsRockets() const {
    for (const auto& player : session_->Players()) {
        if (auto power = player ? player->Superpower() : nullptr) {
            if (Superpowers::SuperpowerExtensions::GetTotalRocketCount(*power) > 0) {
                return true;
            }
        }
    }
    return false;
}

void MatchEndTracker::StopPolling() {
    // The flag makes repeated calls harmless; OnUpdate, Report and Dispose may each get here.
    if (polling_) {
        polling_ = false;
        loop_->UnsubscribeTimeDependant(*this);
    }
}

void MatchEndTracker::Report(GameResult result) {
    // Game time runs on behind the ending screens: nothing after the first end is an end.
    if (ended_) {
        return;
    }
    // Set before anything else, so that a call coming back in from the steps below returns at once
    // and HasEnded already answers true.
    ended_ = true;
    subscriptions_.Dispose();
    StopPolling();
    Progression::MatchResult match;
    match.Result = result;
    const auto& players = session_->Players();
    const int index = session_->LocalPlayerIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < players.Count()) {
        const auto& local = players[static_cast<std::size_t>(index)];
        if (auto power = local ? local->Superpower() : nullptr; power && power->StaticData()) {
            match.SuperpowerName = power->StaticData()->Name();
        }
    }
    if (const auto& description = session_->Description()) {
        match.IsHardcore = description->HardcoreMode();
        // Counts the bots the match was set up with, not those still alive: a win over five bots
        // gives 5.
        match.OpponentsCount = static_cast<std::int32_t>(description->BotsSetup().size());
    }
    if (gameSave_) {
        // At once: an exit before a deferred write would leave the ended match to continue.
        gameSave_->WriteImmediate(PersistentData::PersistentGameSave());
    }
    reporter_->OnMatchResult(match);
}

void MatchEndTracker::Dispose() {
    subscriptions_.Dispose();
    StopPolling();
}

}  // namespace Quorvel::Game::Ending
