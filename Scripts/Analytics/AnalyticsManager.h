#pragma once

#include <memory>

#include "Progression/MatchResult.h"
#include "analytics/IAnalyticsApi.h"

namespace Quorvel::Analytics {

// The game's reports to the analytics services. Without services the events are dropped.
class AnalyticsManager {
public:
    explicit AnalyticsManager(std::shared_ptr<IAnalyticsApi> api) : api_(std::move(api)) {}

    void TriggerEvent(AnalyticsEventID id);
    // Lose, Win and TrueWin as their game-over events; None reports nothing.
    void TriggerGameOverEvent(const Progression::MatchResult& result);

private:
    std::shared_ptr<IAnalyticsApi> api_;
};

}  // namespace Quorvel::Analytics
