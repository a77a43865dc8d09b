/*
 * Hands game reports to the handlers in list order and decides when their sessions start and stop.
 * Reports with game data meet in the overload that takes GameEventData; the other entry points
 * first build that data from a session description or a match result. The manager does not hold
 * events back itself but leaves it to the handlers to drop them outside a session. Consent enters
 * through SetAnalyticsActive(), which weighs it against the platform's tracking status.
 */
#include "Analytics/AnalyticsManager.h"

#include <stdexcept>

namespace Quorvel::Analytics {

AnalyticsManager::AnalyticsManager(std::vector<std::shared_ptr<IAnalyticsHandler>> handlers,
                                   std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
                                   std::shared_ptr<ITrackingAuthorizationHandler> tracking)
    : handlers_(std::move(handlers)), superpowers_(std::move(superpowers)), tracking_(std::move(tracking)) {}

AnalyticsManager::~AnalyticsManager() {
    // The waiting callbacks capture this, so they are removed before the manager goes; a late
    // answer would otherwise call StartSession() on a destroyed object.
    if (tracking_) {
        for (const auto id : waiting_) {
            tracking_->OnPositiveTrackingAuthorizationReceived().Remove(id);
        }
    }
}

void AnalyticsManager::TriggerEvent(AnalyticsEventID id) {
    for (const auto& handler : handlers_) {
        handler->TriggerEvent(id);
    }
}

void AnalyticsManager::TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) {
    for (const auto& handler : handlers_) {
        handler->TriggerEventWithGameData(id, data);
    }
}

std::string AnalyticsManager::SuperpowerName(int superpowerId) const {
    // Both the reader and the entry it returns may be null; the name is then empty.
    const auto data = superpowers_ ? superpowers_->GetById(superpowerId) : nullptr;
    return data ? data->Name() : std::string();
}

void AnalyticsManager::TriggerEventWithGameData(AnalyticsEventID id,
                                                const Game::Session::IGameSessionDescription& description) {
    // The description holds a numeric superpower id, while the handlers use text, as a key to a
    // token or as the end of an event name, so it is turned into a name here.
    TriggerEventWithGameData(
        id,
        GameEventData{Progression::GameResult::None, SuperpowerName(description.SelectedSuperpower()),
                      description.HardcoreMode(), static_cast<std::int32_t>(description.BotsSetup().size())});
}

void AnalyticsManager::TriggerGameOverEvent(const Progression::MatchResult& result,
                                            const Game::Session::IGameSessionDescription* description) {
    // A description replaces only the superpower name, even if its lookup gives an empty one; the
    // hardcore flag and the opponent count come from the result either way.
    const GameEventData data{
        result.Result,
        description ? SuperpowerName(description->SelectedSuperpower()) : result.SuperpowerName,
        result.IsHardcore, result.OpponentsCount};
    switch (result.Result) {
        case Progression::GameResult::None:
            return;
        case Progression::GameResult::Lose:
            TriggerEventWithGameData(AnalyticsEventID::GameOverLost, data);
            return;
        case Progression::GameResult::Win:
            TriggerEventWithGameData(AnalyticsEventID::GameOverWon, data);
            return;
        case Progression::GameResult::TrueWin:
            TriggerEventWithGameData(AnalyticsEventID::GameOverTrueEnding, data);
            return;
    }
    // Reached only by a value that is none of the four cases, such as a number cast to the enum.
    // The switch has no default label, which lets compilers warn when an enumerator is added but
    // not handled.
    throw std::out_of_range("No game-over event for the result " +
                            std::to_string(static_cast<std::int32_t>(result.Result)));
}

void AnalyticsManager::StartSession() {
    for (const auto& handler : handlers_) {
        handler->StartSession();
    }
}

void AnalyticsManager::StopSession() {
    for (const auto& handler : handlers_) {
        handler->StopSession();
    }
}

void AnalyticsManager::SetAnalyticsActive(bool active) {
    // Without a tracking handler there is no platform status to respect, so the player's choice
    // alone decides.
    const auto status = tracking_ ? tracking_->CurrentTrackingAuthorizationStatus()
                                  : TrackingAuthorizationStatus::StatusAuthorized;
    // Tested before `active` is looked at, so under a refusal a call with false returns here as
    // well and does not reach StopSession().
    if (status == TrackingAuthorizationStatus::StatusRestricted ||
        status == TrackingAuthorizationStatus::StatusDenied) {
        return;
    }
    if (!active) {
        StopSession();
    } else if (status == TrackingAuthorizationStatus::StatusAuthorized) {
        StartSession();
    } else if (tracking_) {
        // Each call waits once more: two calls start the sessions twice when the answer comes.
        waiting_.push_back(
            tracking_->OnPositiveTrackingAuthorizationReceived().Add([this] { StartSession(); }));
    }
}

}  // namespace Quorvel::Analytics
