#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Progression/MatchResult.h"
#include "analytics/AnalyticsEventID.h"
#include "reactive/Event.h"

namespace Quorvel::Analytics {

// What a match event tells besides its id. SuperpowerId is the local superpower's name.
struct GameEventData {
    Progression::GameResult Result = Progression::GameResult::None;
    std::string SuperpowerId;
    bool IsHardcore = false;
    std::int32_t OpponentsCount = 0;
    friend bool operator==(const GameEventData&, const GameEventData&) = default;
};

enum class TrackingAuthorizationStatus : std::int32_t {
    NotDetermined = 0,
    StatusRestricted = 1,
    StatusDenied = 2,
    StatusAuthorized = 3,
};

// One analytics service: it translates the ids it knows and ignores the rest. Events reach the
// service only while a session runs.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void TriggerEvent(AnalyticsEventID id) = 0;
    virtual void TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) = 0;
    virtual void StartSession() = 0;
    virtual void StopSession() = 0;
};

// Whether the platform lets the game track the player.
class ITrackingAuthorizationHandler {
public:
    virtual ~ITrackingAuthorizationHandler() = default;
    virtual Quor::Reactive::Event<>& OnPositiveTrackingAuthorizationReceived() = 0;
    virtual TrackingAuthorizationStatus CurrentTrackingAuthorizationStatus() const = 0;
};

// A platform without a tracking prompt: always authorized, never asks.
class NullTrackingAuthorizationHandler final : public ITrackingAuthorizationHandler {
public:
    Quor::Reactive::Event<>& OnPositiveTrackingAuthorizationReceived() override { return received_; }
    TrackingAuthorizationStatus CurrentTrackingAuthorizationStatus() const override {
        return TrackingAuthorizationStatus::StatusAuthorized;
    }

private:
    Quor::Reactive::Event<> received_;
};

}  // namespace Quorvel::Analytics
