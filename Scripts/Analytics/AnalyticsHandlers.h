#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsTables.h"
#include "Analytics/AnalyticsTypes.h"

namespace Quorvel::Analytics {

// The services' SDKs as the handlers drive them. This build binds the null ones: nothing leaves
// the machine.
class IAttributionOneSdk {
public:
    struct Config {
        std::string AppToken;
        bool Production = true;
    };
    virtual ~IAttributionOneSdk() = default;
    virtual void Start(const Config& config) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

class IAttributionTwoSdk {
public:
    virtual ~IAttributionTwoSdk() = default;
    virtual void Init(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void Start() = 0;
    virtual void Stop(bool stopped) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

class IAnalyticsSdk {
public:
    enum class DependencyStatus { Available, Unavailable };
    virtual ~IAnalyticsSdk() = default;
    // The answer may come later, on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
};

struct NullAttributionOneSdk final : IAttributionOneSdk {
    void Start(const Config&) override {}
    void SetEnabled(bool) override {}
    void TrackEvent(const std::string&) override {}
};
struct NullAttributionTwoSdk final : IAttributionTwoSdk {
    void Init(const std::string&, const std::string&) override {}
    void Start() override {}
    void Stop(bool) override {}
    void SendEvent(const std::string&) override {}
};
struct NullAnalyticsSdk final : IAnalyticsSdk {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

// The first attribution service's tokens: one per event, optionally one per superpower.
struct AdjustSuperpowerEventToken {
    std::string Label;
    std::string SuperpowerID;
    std::string EventToken;
};
struct AdjustEventToken {
    std::string Label;
    AnalyticsEventID EventID = AnalyticsEventID::MarketingNewsletter;
    std::string EventToken;
    std::vector<AdjustSuperpowerEventToken> SuperpowerTokens;
};
struct AdjustTokenData {
    std::string AppToken;
    std::vector<AdjustEventToken> Events;
};

// Sends the events its token list names; with game data also the superpower's token.
class AdjustAnalyticsHandler final : public IAnalyticsHandler {
public:
    AdjustAnalyticsHandler(AdjustTokenData tokens, std::shared_ptr<IAttributionOneSdk> sdk);

    void TriggerEvent(AnalyticsEventID id) override;
    void TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) override;
    void StartSession() override;
    void StopSession() override;
    bool IsActive() const { return active_; }

private:
    struct Record {
        std::string EventToken;
        std::map<std::string, std::string, std::less<>> SuperpowerTokens;
    };
    void Track(const std::string& token);

    std::map<AnalyticsEventID, Record> records_;
    IAttributionOneSdk::Config config_;
    std::shared_ptr<IAttributionOneSdk> sdk_;
    bool initialized_ = false;
    bool active_ = false;
};

// Sends the table's event names; with game data also "<name>_<superpower>".
class AppsFlyerAnalyticsHandler final : public IAnalyticsHandler {
public:
    // The developer key is a setting (empty in this build).
    AppsFlyerAnalyticsHandler(std::string developerKey, std::shared_ptr<IAttributionTwoSdk> sdk);

    void TriggerEvent(AnalyticsEventID id) override;
    void TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data) override;
    void StartSession() override;
    void StopSession() override;
    bool IsActive() const { return active_; }

private:
    std::shared_ptr<IAttributionTwoSdk> sdk_;
    bool initialized_ = false;
    bool active_ = false;
};

// Logs the table's events with their parameter; game data is not sent.
class FirebaseAnalyticsHandler final : public IAnalyticsHandler {
public:
    explicit FirebaseAnalyticsHandler(std::shared_ptr<IAnalyticsSdk> sdk);

    void TriggerEvent(AnalyticsEventID id) override;
    void TriggerEventWithGameData(AnalyticsEventID id, const GameEventData&) override { TriggerEvent(id); }
    void StartSession() override;
    void StopSession() override;
    bool IsActive() const { return state_->active; }

private:
    // Set by the dependency check, which may answer on another thread and after the handler is
    // gone: the answer holds this state, not the handler.
    struct State {
        std::atomic<bool> initialized = false;
        std::atomic<bool> active = false;
    };
    std::shared_ptr<IAnalyticsSdk> sdk_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Quorvel::Analytics
