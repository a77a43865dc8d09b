/*
 * Registers the objects that handle the end of a match: the tracker, the reporter it tells, the
 * hidden message and the ending window's presenter. Each factory collects its services from the
 * container when it runs. Resolve is used for what the object needs, TryResolve for what may be
 * absent and is then passed on as null. The tracker pulls in the reporter, which in turn asks for
 * the hidden message, so those two need no NonLazy of their own.
 */
#include "Game/Ending/MatchEndInstaller.h"

#include <memory>

#include "Achievements/IAchievementsListProvider.h"
#include "Game/Ending/GameEndingPresenter.h"
#include "Game/Ending/HiddenMessagePresenter.h"
#include "Game/Ending/MatchEndTracker.h"
#include "Game/Ending/MatchResultReporter.h"
#include "Game/Match/GameSessionController.h"
#include "Game/Pause/GameplayPauseController.h"
#include "GameActions/GameActionsController.h"
#include "data-management/IDataRepositoryReader.h"
#include "logging/QuorLog.h"

#include <charconv>

namespace Quorvel::Game::Ending {

using Quor::DI::Container;

namespace {

// The " WorldPopulation" value the casualties are a share of; 0 (logged) when it does not parse.
std::uint64_t WorldPopulation(Container& c) {
    auto data = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
    // A missing repository gives 0 without a log entry; only a record that is present but
    // unreadable is reported.
    if (!data) {
        return 0;
    }
    const auto record = data->Read("WorldPopulation", "WorldPopulation");
    std::uint64_t value = 0;
    const auto values = record.Values();
    // The empty check comes first because values[0] is read next. from_chars takes no leading
    // blank or sign and stops at the first character that is not a digit, so "12 000" reads as 12,
    // while a number too large for 64 bits counts as unreadable.
    if (values.empty() ||
        std::from_chars(values[0].data(), values[0].data() + values[0].size(), value).ec != std::errc()) {
        Utilities::Logging::QuorLog::Error("The world population cannot be read; the casualties show 0");
        return 0;
    }
    return value;
}

}  // namespace

void MatchEndInstaller::InstallBindings(Container& container) {
    container.Bind<MatchResultReporter>().As<IMatchResultReporter>().AsSingle([](Container& c) {
        MatchResultReporter::Services s;
        s.Sessions = c.Resolve<MatchEndTracker::SessionStorage>();
        s.Progression = c.TryResolve<Progression::PlayerProgressionTracker>();
        s.Windows = c.TryResolve<UiSystem::IWindowVisibilityManager>();
        s.Announcements = c.TryResolve<UiSystem::IAnnouncementsPresenter>();
        s.UnlockAnnouncer = c.TryResolve<UiSystem::IAnnouncer<std::string>>();
        s.MenuMusic = c.TryResolve<Audio::IMainMenuMusicController>();
        // Bound further down in InstallBindings, so this factory must not run before that binding
        // is made, or the reporter would be built without the hidden message.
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
            // Without the run's analytics the results go nowhere.
            s.Analytics = std::make_shared<Analytics::AnalyticsManager>(
                std::vector<std::shared_ptr<Analytics::IAnalyticsHandler>>{}, nullptr, nullptr);
        }
        s.Ads = c.TryResolve<Ads::IAdsCommandFactory>();
        return std::make_shared<MatchResultReporter>(std::move(s));
    });
    // Nothing in this installer asks for the tracker, hence NonLazy. It is offered under both
    // interfaces so that it can be initialized and disposed along with the others bound to them.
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
    // Any of the three may be null: without progression or ads the presenter makes no unlock
    // command, and without a window it has no widget to update.
    container.Bind<HiddenMessagePresenter>().As<IHiddenMessagePresenter>().AsSingle([](Container& c) {
        return std::make_shared<HiddenMessagePresenter>(c.TryResolve<ProgressionAccess>(),
                                                        c.TryResolve<UiSystem::IGameEndingView>(),
                                                        c.TryResolve<Ads::IAdsCommandFactory>());
    });
    // Works through the window events it subscribes to in its constructor, so it has to exist
    // before the window enters; no other binding here would create it.
    container.Bind<GameEndingPresenter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            GameEndingPresenter::Services s;
            s.Window = c.TryResolve<UiSystem::IGameEndingView>();
            s.Cities = c.TryResolve<GameEndingPresenter::Storage<Cities::ICity>>();
            s.Countries = c.TryResolve<GameEndingPresenter::Storage<Countries::ICountry>>();
            s.CitiesData = c.TryResolve<Cities::CitiesData>();
            s.HitHistory =
                c.TryResolve<GameEndingPresenter::Singleton<Rockets::Offenders::IOffendersHitHistory>>();
            s.PlayTime = c.TryResolve<GameEndingPresenter::Singleton<PlayTime::IPlayTime>>();
            s.Impacts = c.TryResolve<GameEndingImpactsPresenter>();
            // The same session storage that the tracker and the reporter get, so the statistics
            // describe the match they are following.
            s.Matches = c.TryResolve<MatchEndTracker::SessionStorage>();
            s.Superpowers = c.TryResolve<Superpowers::ISuperpowersReader>();
            // Read once, when the presenter is built; later changes to the record do not reach the
            // casualties.
            s.WorldPopulation = WorldPopulation(c);
            // The lambda shares ownership of the provider and asks it each time statistics are
            // made, so achievements unlocked during the match are included. Without a provider the
            // function stays empty and the progress is taken as 0.
            if (auto achievements = c.TryResolve<Achievements::IAchievementsListProvider>()) {
                s.AchievementsProgress = [achievements] { return achievements->AchievementsProgress(); };
            }
            return std::make_shared<GameEndingPresenter>(std::move(s));
        })
        .NonLazy();
}

}  // namespace Quorvel::Game::Ending
