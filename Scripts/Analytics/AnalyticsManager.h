#pragma once

#include <memory>
#include <vector>

#include "Analytics/AnalyticsTypes.h"
#include "Game/Session/IGameSessionDescription.h"
#include "Progression/MatchResult.h"
#include "Superpowers/ISuperpowersReader.h"
#include "analytics/IAnalyticsApi.h"
#include "analytics/IAnalyticsConsent.h"
#include "reactive/Event.h"

namespace Quorvel::Analytics {

// The game's reports, fanned out to every analytics handler in binding order. Nothing is sent
// until the player's consent has started the handlers' sessions.
class AnalyticsManager final : public IAnalyticsApi, public IAnalyticsConsent {
public:
    AnalyticsManager(std::vector<std::shared_ptr<IAnalyticsHandler>> handlers,
                     std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
                     std::shared_ptr<ITrackingAuthorizationHandler> tracking);
    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    void TriggerEvent(AnalyticsEventID id) override;
    void TriggerEventWithGameData(AnalyticsEventID id, const GameEventData& data);
    // The match's superpower name, hardcore flag and opponent count, without a result.
    void TriggerEventWithGameData(AnalyticsEventID id,
                                  const Game::Session::IGameSessionDescription& description);
    // Lose, Win and TrueWin as their game-over events, None as nothing; a result outside them
    // throws std::out_of_range. Without a description the result's own superpower name is sent.
    void TriggerGameOverEvent(const Progression::MatchResult& result,
                              const Game::Session::IGameSessionDescription* description = nullptr);
    void StartSession();
    void StopSession();
    // The consent: refused tracking does nothing; off stops the sessions; on starts them once
    // tracking is authorized (at once, or when the platform's answer arrives).
    void SetAnalyticsActive(bool active) override;

private:
    std::string SuperpowerName(int superpowerId) const;

    std::vector<std::shared_ptr<IAnalyticsHandler>> handlers_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    std::shared_ptr<ITrackingAuthorizationHandler> tracking_;
    std::vector<Quor::Reactive::HandlerId> waiting_;
};

}  // namespace Quorvel::Analytics
