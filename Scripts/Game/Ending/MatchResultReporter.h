#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Achievements/IUnlocksMonitor.h"
#include "Analytics/AnalyticsManager.h"
#include "Audio/IMainMenuMusicController.h"
#include "Bots/BotOverrides.h"
#include "Game/Ending/IHiddenMessagePresenter.h"
#include "Game/Ending/IMatchResultReporter.h"
#include "Game/Match/IGameSession.h"
#include "Progression/PlayerProgressionTracker.h"
#include "Serialization/SerializationRequest.h"
#include "Tutorial/ITutorialTrigger.h"
#include "UiSystem/IAnnouncementsPresenter.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/IWindowVisibilityManager.h"
#include "ads/IAdsCommandFactory.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Game::Ending {

// Stops a match that has ended, may show an advertisement, submits the result to the
// progression, opens the ending screen and reports the end.
class MatchResultReporter final : public IMatchResultReporter {
public:
    static constexpr const char* ENDING_WINDOW = "Ending";
    static constexpr const char* TRUE_ENDING_WINDOW = "TrueEnding";

    // The match's services it stops and the screens it drives. Every one but the match
    // storage may be absent (a match without screens, bots, audio or progression).
    struct Services {
        std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Session::IGameSession>> Sessions;
        std::shared_ptr<Progression::PlayerProgressionTracker> Progression;
        std::shared_ptr<UiSystem::IWindowVisibilityManager> Windows;
        std::shared_ptr<UiSystem::IAnnouncementsPresenter> Announcements;
        // Posts the name of each superpower the result unlocks.
        std::shared_ptr<UiSystem::IAnnouncer<std::string>> UnlockAnnouncer;
        std::shared_ptr<Audio::IMainMenuMusicController> MenuMusic;
        std::shared_ptr<IHiddenMessagePresenter> HiddenMessage;
        std::shared_ptr<Tutorial::ITutorialTrigger> Tutorial;
        std::shared_ptr<Achievements::IUnlocksMonitor> Unlocks;
        std::shared_ptr<Bots::IBotOverrides> BotOverrides;
        std::shared_ptr<Quor::Reactive::IDisposable> GameSessionController;
        std::shared_ptr<Quor::Reactive::IDisposable> GameActionsController;
        std::shared_ptr<Serialization::SerializationRequest> SerializationRequest;
        std::shared_ptr<Quor::Reactive::IDisposable> GameplayPauseController;
        std::shared_ptr<Analytics::AnalyticsManager> Analytics;
        std::shared_ptr<Ads::IAdsCommandFactory> Ads;
    };

    explicit MatchResultReporter(Services services);

    // Freezes the bots, stops the timed actions, forgets the saved match and every save
    // request, then shows an advertisement when one is ready and ends the match once it has
    // finished (whatever its outcome), or at once.
    void OnMatchResult(const Progression::MatchResult& result) override;

private:
    void HandlePendingResult();

    Services services_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds_;
    std::optional<Progression::MatchResult> pending_;
};

}  // namespace Quorvel::Game::Ending
