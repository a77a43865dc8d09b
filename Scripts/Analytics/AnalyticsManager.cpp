#include "Analytics/AnalyticsManager.h"

namespace Quorvel::Analytics {

void AnalyticsManager::TriggerEvent(AnalyticsEventID id) {
    if (api_) {
        api_->TriggerEvent(id);
    }
}

void AnalyticsManager::TriggerGameOverEvent(const Progression::MatchResult& result) {
    switch (result.Result) {
        case Progression::GameResult::Lose:
            TriggerEvent(AnalyticsEventID::GameOverLost);
            break;
        case Progression::GameResult::Win:
            TriggerEvent(AnalyticsEventID::GameOverWon);
            break;
        case Progression::GameResult::TrueWin:
            TriggerEvent(AnalyticsEventID::GameOverTrueEnding);
            break;
        case Progression::GameResult::None:
            break;
    }
}

}  // namespace Quorvel::Analytics
