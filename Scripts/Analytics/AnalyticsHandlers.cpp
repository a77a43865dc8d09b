/*
 * Translates game event ids into calls on three analytics SDKs, one handler for each. The first
 * handler looks ids up in a token map built by its constructor, while the other two ask the shared
 * tables. An event goes out only if its id has an entry and the handler's session is active;
 * otherwise it is dropped, not queued for a later session. A handler given a null SDK never
 * becomes active, so the active check also keeps the trigger methods from dereferencing a null
 * pointer.
 */
#include "Analytics/AnalyticsHandlers.h"

#include <exception>

#include "logging/QuorLog.h"

namespace Quorvel::Analytics {

using Utilities::Logging::QuorLog;

AdjustAnalyticsHandler::AdjustAnalyticsHandler(AdjustTokenData tokens,
                                               std::shared_ptr<IAttributionOneSdk> sdk)
    : sdk_(std::move(sdk)) {
    for (auto& event : tokens.Events) {
        Record record{std::move(event.EventToken), {}};
        for (auto& superpower : event.SuperpowerTokens) {
            record.SuperpowerTokens.emplace(std::move(superpower.SuperpowerID),
                                            std::move(superpower.EventToken));
        }
        // Emplace keeps the first record for an id: if two list entries share an EventID, the
        // later one is dropped along with its superpower tokens. The superpower tokens above
        // follow the same rule.
        records_.emplace(event.EventID, std::move(record));
    }
    config_.AppToken = std::move(tokens.AppToken);
    // Tells only that an SDK is present, not that it has been started; Start runs again at each
    // StartSession.
    initialized_ = sdk_ != nullptr;
}

void AdjustAnalyticsHandler::StartSession() {
    if (initialized_) {
        sdk_->Start(config_);
        sdk_->SetEnabled(true);
        active_ = true;
    }
}

void AdjustAnalyticsHandler::StopSession() {
    if (initialized_) {
        sdk_->SetEnabled(false);
        active_ = false;
    }
}

void AdjustAnalyticsHandler::Track(const std::string& token) {
    // A standard exception from the SDK is logged and goes no further, so a failed event token
    // does not keep the superpower's token from being sent after it.
    try {
        sdk_->TrackEvent(token);
    } catch (const std::exception& e) {
        QuorLog::Error(e.what());
    }
}

void AdjustAnalyticsHandler::TriggerEvent(AnalyticsEventID id) {
    const auto record = records_.find(id);
    if (record != records_.end() && active_) {
        Track(record->second.EventToken);
    }
}

void AdjustAnalyticsHandler::TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) {
    const auto record = records_.find(id);
    if (record == records_.end() || !active_) {
        return;
    }
    Track(record->second.EventToken);
    // A superpower without a token of its own sends the event's token alone.
    const auto superpower = record->second.SuperpowerTokens.find(data.SuperpowerId);
    if (superpower != record->second.SuperpowerTokens.end()) {
        Track(superpower->second);
    }
}

AppsFlyerAnalyticsHandler::AppsFlyerAnalyticsHandler(std::string developerKey,
                                                     std::shared_ptr<IAttributionTwoSdk> sdk)
    : sdk_(std::move(sdk)) {
    if (sdk_) {
        sdk_->Init(developerKey, std::string());
        initialized_ = true;
    }
}

void AppsFlyerAnalyticsHandler::StartSession() {
    if (initialized_) {
        sdk_->Start();
        active_ = true;
    }
}

void AppsFlyerAnalyticsHandler::StopSession() {
    if (initialized_) {
        sdk_->Stop(true);
        active_ = false;
    }
}

void AppsFlyerAnalyticsHandler::TriggerEvent(AnalyticsEventID id) {
    const auto name = AppsFlyerEventName(id);
    if (name && active_) {
        sdk_->SendEvent(std::string(*name));
    }
}

void AppsFlyerAnalyticsHandler::TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) {
    const auto name = AppsFlyerEventName(id);
    if (name && active_) {
        sdk_->SendEvent(std::string(*name));
        // Sent in addition to the plain name: for a table name "win" and the superpower "France",
        // the service gets "win" and then "win_France".
        sdk_->SendEvent(std::string(*name) + "_" + data.SuperpowerId);
    }
}

FirebaseAnalyticsHandler::FirebaseAnalyticsHandler(std::shared_ptr<IAnalyticsSdk> sdk)
    : sdk_(std::move(sdk)) {}

void FirebaseAnalyticsHandler::StartSession() {
    if (!sdk_) {
        return;
    }
    // Once a dependency check has succeeded, later sessions skip it and become active before this
    // call returns. After a failed check the flag stays false, so the next StartSession checks
    // again.
    if (state_->initialized) {
        sdk_->SetCollectionEnabled(true);
        state_->active = true;
        return;
    }
    // Its continuation only enables collection and sets the two flags, wherever it runs.
    sdk_->CheckAndFixDependencies([state = state_, sdk = sdk_](IAnalyticsSdk::DependencyStatus status) {
        if (status == IAnalyticsSdk::DependencyStatus::Available) {
            sdk->SetCollectionEnabled(true);
            state->active = true;
            state->initialized = true;
        } else {
            QuorLog::Error("Could not resolve all Firebase dependencies: Unavailable");
        }
    });
}

void FirebaseAnalyticsHandler::StopSession() {
    if (state_->initialized) {
        sdk_->SetCollectionEnabled(false);
        state_->active = false;
    }
}

void FirebaseAnalyticsHandler::TriggerEvent(AnalyticsEventID id) {
    const auto event = FirebaseEvent(id);
    if (event && state_->active) {
        sdk_->LogEvent(std::string(event->Name), std::string(event->ParameterName),
                       std::string(event->ParameterValue));
    }
}

}  // namespace Quorvel::Analytics
