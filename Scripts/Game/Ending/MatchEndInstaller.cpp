#include "Game/Ending/MatchEndInstaller.h"

#include <memory>

#include "Game/Ending/MatchEndTracker.h"
#include "Game/Ending/MatchResultReporter.h"
#include "Game/Match/GameSessionController.h"
#include "Game/Pause/GameplayPauseController.h"
#include "GameActions/GameActionsController.h"

namespace Quorvel::Game::Ending {

using Quor::DI::Container;

void MatchEndInstaller::InstallBindings(Container& container) {
    container.Bind<MatchResultReporter>().As<IMatchResultReporter>().AsSingle([](Container& c) {
        MatchResultReporter::Services s;
        s.Sessions = c.Resolve<MatchEndTracker::SessionStorage>();
        s.Progression = c.TryResolve<Progression::PlayerProgressionTracker>();
        s.Windows = c.TryResolve<UiSystem::IWindowVisibilityManager>();
        s.Announcements = c.TryResolve<UiSystem::IAnnouncementsPresenter>();
        s.UnlockAnnouncer = c.TryResolve<UiSystem::IAnnouncer<std::string>>();
        s.MenuMusic = c.TryResolve<Audio::IMainMenuMusicController>();
        s.HiddenMessage = c.TryResolve<IHiddenMessagePresenter>();
        s.Tutorial = c.TryResolve<Tutorial::ITutorialTrigger>();
        s.Unlocks = c.TryResolve<Achievements::IUnlocksMonitor>();
        s.BotOverrides = c.TryResolve<Bots::IBotOverrides>();
        s.GameSessionController = c.TryResolve<Session::GameSessionController>();
        s.GameActionsController = c.TryResolve<GameActions::GameActionsController>();
        s.SerializationRequest = c.TryResolve<Serialization::SerializationRequest>();
        s.GameplayPauseController = c.TryResolve<Pause::GameplayPauseController>();
        s.Analytics = c.TryResolve<Analytics::AnalyticsManager>();
        if (!s.Analytics) {
            s.Analytics =
                std::make_shared<Analytics::AnalyticsManager>(c.TryResolve<Analytics::IAnalyticsApi>());
        }
        s.Ads = c.TryResolve<Ads::IAdsCommandFactory>();
        return std::make_shared<MatchResultReporter>(std::move(s));
    });
    container.Bind<MatchEndTracker>()
        .As<IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<MatchEndTracker>(c.Resolve<IMatchResultReporter>(),
                                                     c.Resolve<MatchEndTracker::SessionStorage>(),
                                                     c.TryResolve<MatchEndTracker::StateOfWarStorage>(),
                                                     c.TryResolve<MatchEndTracker::GameSaveAccess>(),
                                                     c.Resolve<Quor::QuorTime::Update::ILoopManager>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Game::Ending
