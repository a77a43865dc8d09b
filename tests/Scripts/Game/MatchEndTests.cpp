/*
 * Tests how a match ends and what follows. The tracker turns falls of superpowers and polls for
 * remaining rockets into one result; the reporter then stops the match, shows any ready
 * advertisement, submits the progression and opens the ending window. Further tests cover the
 * figures in that window, the hidden message with its letters, and the replay of impacts. The
 * fakes around the reporter append to one shared Trail, so the tests can compare the order of
 * calls across services and not just whether each was made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Constructions/IConstructionController.h"
#include "Game/Ending/GameEndingImpactsPresenter.h"
#include "Game/Ending/GameEndingProperties.h"
#include "Game/Ending/HiddenMessagePresenter.h"
#include "Game/Ending/MatchEndTracker.h"
#include "Game/Ending/MatchResultReporter.h"
#include "Game/Ending/MatchStatistics.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IPlayer.h"
#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/ISession.h"
#include "MatchWorld.h"
#include "Superpowers/SuperpowerData.h"
#include "UiSystem/HiddenMessage.h"
#include "engine/Frame/FrameLoop.h"
#include "mvrp/Command/Command.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using namespace Quorvel;
using Game::Ending::MatchEndTracker;
using Progression::GameResult;
using Progression::MatchResult;
using Rockets::WeaponType;
using ::testing::ElementsAre;

// `data` is the record, `file` what its container file holds: Write and Clear reach the file
// only at a later flush, WriteImmediate at once.
template <class TData>
struct MemoryAccess final : Quorvel::PersistentData::IPersistentDataAccess<TData> {
    TData data;
    TData file;
    // Counts every way of writing, since WriteImmediate and Clear both go through Write. One
    // immediate clear therefore adds exactly 1.
    int writes = 0;
    std::uint64_t AddDataUpdated(
        typename Quorvel::PersistentData::IPersistentDataAccess<TData>::UpdatedHandler) override {
        return 0;
    }
    void RemoveDataUpdated(std::uint64_t) override {}
    TData Read() const override { return data; }
    void Write(const TData& value) override {
        data = value;
        ++writes;
    }
    void WriteImmediate(const TData& value) override {
        Write(value);
        file = value;
    }
    // Empties the record but leaves `file` as it was, which is how a test can tell a clear that
    // waits for a flush from one written at once.
    void Clear() override { Write(TData()); }
};

struct RecordingReporter final : Game::Ending::IMatchResultReporter {
    std::vector<MatchResult> results;
    void OnMatchResult(const MatchResult& result) override { results.push_back(result); }
};

// A match of three superpowers on the octant globe: the local one (1) and two opponents (2, 3),
// each on two countries with `rockets` ready Cruise rockets in its capital. The superpowers at
// `fallen` (indices) have fallen before the tracker starts, as in a continued match.
struct EndWorld {
    explicit EndWorld(int rockets = 0, const std::vector<std::size_t>& fallen = {}) {
        auto description =
            world.root->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()
                ->Value()
                ->GameSessionDescription();
        // The opponents are described before their superpowers and players exist, with the same
        // ids 2 and 3 that the loop below uses.
        description->SetBotsSetup(
            {Game::Session::RemotePlayerSetup(2, WeaponType::Tsar, WeaponType::Tsar, 0, 0),
             Game::Session::RemotePlayerSetup(3, WeaponType::Tsar, WeaponType::Tsar, 0, 0)});
        for (int id : {1, 2, 3}) {
            auto entry = std::make_shared<Superpowers::SuperpowerData>(id);
            entry->SetName("Power" + std::to_string(id));
            // Superpower id gets countries 2 * (id - 1) and the one after it: 0 and 1 for id 1, 2
            // and 3 for id 2, 4 and 5 for id 3. The rockets all go to the first of the two.
            entry->AddCountry({2 * (id - 1), rockets, 0, 0});
            entry->AddCountry({2 * (id - 1) + 1, 0, 0, 0});
            // The entry goes into the catalogue before AddSuperpower, which is called with an
            // empty country list here.
            world.catalogue->AddSuperpower(entry);
            powers.push_back(world.AddSuperpower(id, {}));
        }
        session =
            world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        auto players = world.scene->Resolve<Quor::MVRP::Model::IModelFactory<
            Game::Session::IPlayer, std::shared_ptr<Superpowers::ISuperpower>>>();
        for (const auto& power : powers) {
            // Players are added in the order of `powers`, so index 0 is superpower 1 in both
            // lists, and the local player index set below refers to it.
            session->Players().Add(players->Create(power));
        }
        session->SetLocalPlayerIndex(0);
        // These superpowers fall before the tracker is created, so it meets them already dead and
        // never sees the change. This is the situation after loading a match.
        for (const std::size_t power : fallen) {
            powers[power]->SetIsAlive(false);
        }
        tracker = std::make_shared<MatchEndTracker>(
            reporter, world.scene->Resolve<MatchEndTracker::SessionStorage>(),
            world.scene->Resolve<MatchEndTracker::StateOfWarStorage>(), gameSave, world.loop);
        tracker->Init();
    }
    // The body of a destructor runs before the members are destroyed, so the tracker is disposed
    // while the world and the session it watches still exist.
    ~EndWorld() { tracker->Dispose(); }

    // Takes an index into `powers`, not a superpower id: Cruise(2) is the silo of superpower 3.
    Rockets::Silo& Cruise(int power) {
        return world.NationsOf(*powers[static_cast<std::size_t>(power)])[0]->Silos()->GetRockets(
            WeaponType::Cruise);
    }

    Testing::MatchWorld world{Testing::OctantGlobe(), Testing::TestStaticData(), true, Testing::TestRockets(),
                              1};
    std::vector<std::shared_ptr<Superpowers::ISuperpower>> powers;
    std::shared_ptr<Game::Session::IGameSession> session;
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    // Starts with a saved match in both the record and the file, so clearing either one can be
    // seen separately.
    std::shared_ptr<MemoryAccess<Game::PersistentData::PersistentGameSave>> gameSave = [] {
        auto access = std::make_shared<MemoryAccess<Game::PersistentData::PersistentGameSave>>();
        access->data.Base64GameData = "saved";
        access->file = access->data;
        return access;
    }();
    std::shared_ptr<MatchEndTracker> tracker;
};

TEST(MatchEndTracker, TheLastOpponentsFallIsAWinAndTheLocalFallALossEachWithTheMatchsFigures) {
    {
        // Three rockets in each capital keep the peaceful ending out of reach, leaving falls as
        // the only way to end this match.
        EndWorld w(3);
        EXPECT_EQ(w.tracker->LivingOpponents(), 2);
        w.powers[1]->SetIsAlive(false);
        EXPECT_TRUE(w.reporter->results.empty()) << "one opponent is still alive";
        w.powers[2]->SetIsAlive(false);
        ASSERT_EQ(w.reporter->results.size(), 1u);
        const auto& win = w.reporter->results[0];
        EXPECT_EQ(win.Result, GameResult::Win);
        EXPECT_EQ(win.SuperpowerName, "Power1");
        EXPECT_FALSE(win.IsHardcore);
        EXPECT_EQ(win.OpponentsCount, 2);
        EXPECT_FALSE(w.gameSave->data.Base64GameData.has_value()) << "the saved match is cleared";
        EXPECT_FALSE(w.gameSave->file.Base64GameData.has_value())
            << "the file is cleared at once: an exit before a flush leaves no ended match to continue";
    }
    {
        EndWorld w(3);
        // The local fall ends the match at once, with both opponents still living.
        w.powers[0]->SetIsAlive(false);
        ASSERT_EQ(w.reporter->results.size(), 1u);
        EXPECT_EQ(w.reporter->results[0].Result, GameResult::Lose) << "with every opponent alive";
    }
}

TEST(MatchEndTracker, AnOpponentFallenBeforeAContinueIsNotCountedSoTheOtherOnesFallIsTheWin) {
    // The 1 is an index, so superpower 2 has already fallen. Of two opponents one is left, and the
    // fall of index 2 completes the win.
    EndWorld w(3, {1});
    EXPECT_EQ(w.tracker->LivingOpponents(), 1);
    w.powers[2]->SetIsAlive(false);
    ASSERT_EQ(w.reporter->results.size(), 1u);
    EXPECT_EQ(w.reporter->results[0].Result, GameResult::Win);
}

TEST(MatchEndTracker, TheEndIsReportedOnceAndNothingWatchedAfterwardsReportsAgain) {
    EndWorld w(3);
    w.powers[1]->SetIsAlive(false);
    w.powers[2]->SetIsAlive(false);
    ASSERT_EQ(w.reporter->results.size(), 1u);
    // Game time runs on after the end: the rockets are all gone, the local superpower falls.
    w.Cruise(0).ModifyReadyCount(-3);
    w.powers[0]->SetIsAlive(false);
    // Five seconds are enough for several polls, had polling gone on. The single result and the
    // single write to the save show that neither the polls nor the later local fall are acted on.
    w.world.Run(5.0f);
    EXPECT_THAT(w.reporter->results, ::testing::SizeIs(1));
    EXPECT_EQ(w.reporter->results[0].Result, GameResult::Win);
    EXPECT_EQ(w.gameSave->writes, 1);
}

// Each case leaves one silo holding a single rocket in one of three conditions, and each condition
// alone must hold back the peaceful ending. When the silo is emptied, the next poll has to report
// it, once.
TEST(MatchEndTracker, TrueWinAtTheFirstPollWithNoRocketReadyBuildingOrDismantling) {
    struct Case {
        const char* name;
        void (*hold)(Rockets::Silo&);
    };
    const std::vector<Case> cases{
        {"a rocket under construction", [](Rockets::Silo& s) { s.ModifyConstructionCount(1); }},
        {"a rocket being dismantled", [](Rockets::Silo& s) { s.ModifyDeconstructionCount(1); }},
        {"a ready rocket", [](Rockets::Silo& s) { s.ModifyReadyCount(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndWorld w(0);
        // The rocket is placed before any game time runs, so the first poll already finds it.
        c.hold(w.Cruise(2));
        w.world.Run(3.0f);
        EXPECT_TRUE(w.reporter->results.empty()) << "one superpower still holds a rocket";

        // Subtracting each current count brings all three to zero whichever case set one up. For
        // the two that are already zero the change is 0.
        w.Cruise(2).ModifyConstructionCount(-w.Cruise(2).UnderConstruction());
        w.Cruise(2).ModifyDeconstructionCount(-w.Cruise(2).UnderDeconstruction());
        w.Cruise(2).ModifyReadyCount(-w.Cruise(2).Ready());
        // The next poll, at most a little over a second of game time later, finds none.
        float waited = 0.0f;
        // Advances in quarter seconds to measure the delay. The limit of 1.25 allows five steps;
        // if no result comes, the loop gives up at 3 seconds and the checks below fail.
        while (w.reporter->results.empty() && waited < 3.0f) {
            w.world.Run(0.25f);
            waited += 0.25f;
        }
        EXPECT_LE(waited, 1.25f);
        ASSERT_EQ(w.reporter->results.size(), 1u);
        EXPECT_EQ(w.reporter->results[0].Result, GameResult::TrueWin);
        w.world.Run(3.0f);
        EXPECT_EQ(w.reporter->results.size(), 1u);
    }
}

TEST(MatchEndTracker, OnceABuildHasEndedThePeaceNoTrueWinComesForTheRestOfTheMatch) {
    EndWorld w(1);
    auto constructions = w.world.scene->Resolve<Constructions::IConstructionController>();
    auto capital = Testing::MatchWorld::NationsOf(*w.powers[1])[0];
    // Starting a build, not finishing it, is what rules out peace, as the next check runs before
    // any time passes.
    ASSERT_NE(constructions->StartConstruction(*w.powers[1], capital, WeaponType::Cruise), nullptr);
    EXPECT_FALSE(w.world.StateOfWar()->IsPeacePossible()) << "building ends the possibility of peace";
    // Long enough for the build to finish, which the loop confirms by finding nothing under
    // construction. Emptying the silos then meets the rocket condition of a peaceful ending, so
    // the absence of a result comes from the build alone.
    w.world.Run(120.0f);
    for (int power = 0; power < 3; ++power) {
        EXPECT_EQ(w.Cruise(power).UnderConstruction(), 0);
        w.Cruise(power).ModifyReadyCount(-w.Cruise(power).Ready());
    }
    // Even were peace possible again, the poll has stopped for good.
    w.world.StateOfWar()->SetIsPeacePossible(true);
    w.world.Run(5.0f);
    EXPECT_TRUE(w.reporter->results.empty());
}

// One list shared by reference between the fakes, so calls to different services end up in a
// single order.
struct Trail {
    std::vector<std::string> calls;
};

struct FakeUnlocks final : Achievements::IUnlocksMonitor {
    // The tests raise this by hand to play an unlock; the queries of this fake answer with fixed
    // values.
    Quor::Reactive::Event<const std::string&> unlocked;
    int UnlockedSuperweaponsCount() const override { return 0; }
    int UnlockedSuperpowersCount() const override { return 0; }
    bool IsSuperpowerUnlocked(const std::string&) const override { return false; }
    bool IsSuperweaponUnlocked(WeaponType) const override { return false; }
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return unlocked; }
};

struct FakeWindows final : UiSystem::IWindowVisibilityManager {
    Trail& trail;
    explicit FakeWindows(Trail& t) : trail(t) {}
    void OpenWindow(const std::string& id,
                    std::shared_ptr<const UiSystem::IWindowProperties> properties) override {
        // Only the properties of an ending carry a result, so the cast decides the entry: a window
        // opened with them gives "open Ending Win", for example, and one without gives just "open
        // TrueEnding".
        auto ending = std::dynamic_pointer_cast<const Game::Ending::GameEndingProperties>(properties);
        trail.calls.push_back("open " + id +
                              (ending
                                   ? " " + std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(
                                               ending->Result().Result))
                                   : ""));
    }
    void CloseAllWindows() override { trail.calls.push_back("close all"); }
    void CloseWindow(const std::string& id) override { trail.calls.push_back("close " + id); }
};

// Records its name when disposed or called.
struct Recorder final : UiSystem::IAnnouncementsPresenter,
                        UiSystem::IAnnouncer<std::string>,
                        Audio::IMainMenuMusicController,
                        Game::Ending::IHiddenMessagePresenter,
                        Tutorial::ITutorialTrigger {
    Trail& trail;
    std::string name;
    Recorder(Trail& t, std::string n) : trail(t), name(std::move(n)) {}
    void Dispose() override { trail.calls.push_back(name); }
    void Post(const std::string& data) override { trail.calls.push_back(name + " " + data); }
    void OnGameplayFinished() override { trail.calls.push_back(name); }
    void OnGameFinished(const MatchResult&) override { trail.calls.push_back(name); }
    void TriggerTutorialSequence(Tutorial::TutorialStepId step) override {
        trail.calls.push_back(name + " " +
                              std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(step)));
    }
};

struct FakeAnalytics final : Analytics::IAnalyticsHandler {
    Trail& trail;
    explicit FakeAnalytics(Trail& t) : trail(t) {}
    void TriggerEvent(Analytics::AnalyticsEventID id) override {
        trail.calls.push_back("analytics " +
                              std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(id)));
    }
    // Drops the game data and records the same entry as the plain event, so the trail shows which
    // event was sent but not which of the two calls sent it.
    void TriggerEventWithGameData(Analytics::AnalyticsEventID id, const Analytics::GameEventData&) override {
        TriggerEvent(id);
    }
    void StartSession() override {}
    void StopSession() override {}
};

// Executing it only records "ad". It never calls the callbacks itself, so a test decides when the
// advertisement ends or pays its reward. `trail` has to be set before Execute, which uses it
// unchecked.
struct FakeAd final : Quor::MVRP::Command::ICommand {
    bool ready = false;
    Ads::AdsCallbacks callbacks;
    Trail* trail = nullptr;
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        return {};
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
    bool CanExecute() override { return ready; }
    void Execute() override { trail->calls.push_back("ad"); }
};

// Hands out the same advertisement on every call and keeps the latest callbacks in it. A test can
// thus set readiness before the command is asked for and fire the callbacks later.
struct FakeAdsFactory final : Ads::IAdsCommandFactory {
    std::shared_ptr<FakeAd> ad = std::make_shared<FakeAd>();
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Analytics::AnalyticsEventID,
                                                          Ads::AdsCallbacks c) override {
        return Create(std::move(c));
    }
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Ads::AdsCallbacks c) override {
        ad->callbacks = std::move(c);
        return ad;
    }
};

struct ReporterWorld {
    explicit ReporterWorld(bool adReady) {
        ads->ad->ready = adReady;
        ads->ad->trail = &trail;
        // Raises an unlock from inside the progression update, as a result that earns something
        // would. It must be announced as "Power9" between the progression entry and the closing of
        // the windows.
        progression->AddProgressionUpdated([this] {
            trail.calls.push_back("progression");
            unlocks->unlocked.Raise("Power9");
        });
        // The root session gets a description that still holds a saved match, so the test can see
        // the reporter drop it.
        world.root->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()
            ->Value()
            ->SetGameSessionDescription(description);
        auto rec = [this](const char* name) { return std::make_shared<Recorder>(trail, name); };
        Game::Ending::MatchResultReporter::Services services;
        services.Sessions = world.scene->Resolve<MatchEndTracker::SessionStorage>();
        services.Progression = progression;
        services.Windows = std::make_shared<FakeWindows>(trail);
        services.Announcements = rec("announcements disposed");
        services.UnlockAnnouncer = rec("unlock announced");
        services.MenuMusic = rec("ending music");
        services.HiddenMessage = rec("hidden message");
        services.Tutorial = rec("tutorial");
        services.Unlocks = unlocks;
        services.BotOverrides = bots;
        services.GameSessionController = rec("session controller disposed");
        services.GameActionsController = rec("actions disposed");
        services.SerializationRequest = saves;
        services.GameplayPauseController = rec("pause disposed");
        services.Analytics = std::make_shared<Analytics::AnalyticsManager>(
            std::vector<std::shared_ptr<Analytics::IAnalyticsHandler>>{
                std::make_shared<FakeAnalytics>(trail)},
            nullptr, nullptr);
        services.Ads = ads;
        // The match session is created before the reporter is built, so the session storage handed
        // over in the services already has its value.
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        reporter = std::make_shared<Game::Ending::MatchResultReporter>(services);
        // Makes a save request visible in the trail. The test notifies after the end of the match
        // and expects no such entry.
        saves->SerializationRequested().Add([this] { trail.calls.push_back("saved"); });
    }

    // Declared first and so destroyed last, because the fakes and the callbacks hold references to
    // it.
    Trail trail;
    Testing::MatchWorld world{Testing::OctantGlobe(), Testing::TestStaticData()};
    std::shared_ptr<Game::Session::IGameSessionDescription> description =
        std::make_shared<Game::Session::GameSessionDescription>(
            1, false, std::vector<Game::Session::RemotePlayerSetup>{}, "saved", std::vector<int>{},
            std::vector<WeaponType>{}, glm::vec3(0.0f));
    std::shared_ptr<MemoryAccess<Game::PersistentData::PersistentProgressionData>> progressionData =
        std::make_shared<MemoryAccess<Game::PersistentData::PersistentProgressionData>>();
    std::shared_ptr<Progression::PlayerProgressionTracker> progression =
        std::make_shared<Progression::PlayerProgressionTracker>(progressionData);
    std::shared_ptr<FakeUnlocks> unlocks = std::make_shared<FakeUnlocks>();
    std::shared_ptr<Bots::BotOverrides> bots = std::make_shared<Bots::BotOverrides>();
    std::shared_ptr<Serialization::SerializationRequest> saves =
        std::make_shared<Serialization::SerializationRequest>();
    std::shared_ptr<FakeAdsFactory> ads = std::make_shared<FakeAdsFactory>();
    std::shared_ptr<Game::Ending::MatchResultReporter> reporter;

    FakeAd& ad() { return *ads->ad; }
};

// Builds the calls expected once any advertisement is over. A peaceful end opens its own window
// and skips the hidden message; the other two tell the hidden message first and then open the
// ending window with the result. The analytics event comes last in each case.
std::vector<std::string> Ending(GameResult result) {
    const bool trueWin = result == GameResult::TrueWin;
    std::vector<std::string> calls{"session controller disposed", "announcements disposed", "progression",
                                   "unlock announced Power9", "close all"};
    if (trueWin) {
        calls.push_back("open TrueEnding");
    } else {
        calls.push_back("hidden message");
        calls.push_back(std::string("open Ending ") +
                        std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(result)));
    }
    for (const char* call : {"ending music", "pause disposed", "tutorial Unlockables"}) {
        calls.push_back(call);
    }
    calls.push_back(result == GameResult::Lose  ? "analytics GameOverLost"
                    : result == GameResult::Win ? "analytics GameOverWon"
                                                : "analytics GameOverTrueEnding");
    return calls;
}

TEST(MatchResultReporter, StopsTheMatchThenEndsItInOrderAfterAnyReadyAdvertisement) {
    for (const auto result : {GameResult::Lose, GameResult::Win, GameResult::TrueWin}) {
        for (const bool adReady : {false, true}) {
            SCOPED_TRACE(std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(result)) +
                         (adReady ? ", advertisement ready" : ", no advertisement"));
            ReporterWorld w(adReady);
            w.reporter->OnMatchResult(MatchResult{result, "Power1", false, 2});
            // Checked before any advertisement has finished, so freezing the bots and dropping the
            // saved match must not wait for it.
            EXPECT_TRUE(w.bots->Freeze());
            EXPECT_FALSE(w.description->GameSave().has_value());
            std::vector<std::string> expected{"actions disposed"};
            if (adReady) {
                expected.push_back("ad");
                EXPECT_EQ(w.trail.calls, expected) << "the rest waits for the advertisement";
                // The advertisement ends in failure here, and the rest of the ending must run all
                // the same. A player never gets stuck on an advertisement that could not be shown.
                w.ad().callbacks.AdsFinish(Ads::AdsFinishStatus::Failure);
            }
            const auto ending = Ending(result);
            expected.insert(expected.end(), ending.begin(), ending.end());
            EXPECT_EQ(w.trail.calls, expected);

            // From here the trail must stay empty. A save request, another unlock and a second
            // finish, this time with success, try the three ways in which an ended match could act
            // again.
            w.trail.calls.clear();
            w.saves->Notify();
            w.unlocks->unlocked.Raise("Power8");
            if (adReady) {
                w.ad().callbacks.AdsFinish(Ads::AdsFinishStatus::Ok);
            }
            EXPECT_TRUE(w.trail.calls.empty()) << "nothing saves, announces or ends the match again";
            EXPECT_EQ(w.progressionData->writes, 1) << "the progression is submitted once";
        }
    }
}

using Game::Ending::MatchStatistics;
using UiSystem::HiddenMessage;
using UiSystem::StatisticsRow;

TEST(MatchStatistics, RowsFromTheMatchsCounts) {
    struct Case {
        const char* what;
        StatisticsRow row;
        StatisticsRow expected;
    };
    // Casualties are the population times the destroyed share, in millions: 1 of 4 of 50 million
    // is 12.5, shown as 12, while 13.5 becomes 14, so halves go to the even number. Three impacts
    // give 45 megatons, 15 each, and the fraction 0.01 is 3 out of 300, twice the 150 countries. A
    // total of zero gives 0 and 0.0 rather than a division by zero.
    const std::vector<Case> cases{
        {"3 impacts on 150 countries", MatchStatistics::Megatons(3, 150), {45, 0.01f}},
        {"no impact", MatchStatistics::Megatons(0, 150), {0, 0.0f}},
        {"12.5 million casualties", MatchStatistics::Casualties(1, 4, 50'000'000), {12, 0.25f}},
        {"13.5 million casualties", MatchStatistics::Casualties(1, 1, 13'500'000), {14, 1.0f}},
        {"a destroyed half of 8 billion",
         MatchStatistics::Casualties(50, 100, 8'000'000'000ull),
         {4000, 0.5f}},
        {"cities without population", MatchStatistics::Casualties(0, 0, 8'000'000'000ull), {0, 0.0f}},
        {"2 of 8 nations destroyed", MatchStatistics::NationsDestroyed(2, 8), {2, 0.25f}},
        {"no countries", MatchStatistics::NationsDestroyed(0, 0), {0, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.row.Value, c.expected.Value);
        EXPECT_FLOAT_EQ(c.row.Fraction, c.expected.Fraction);
    }
}

TEST(MatchStatistics, TimePlayedShowsTheHoursOfTheDayAndTheUnlockShareRoundsHalvesToEven) {
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, which is dropped, then an hour, a minute
    // and a second.
    EXPECT_EQ(MatchStatistics::TimePlayed(90'061.0f), "01:01:01") << "the day is not shown";
    EXPECT_EQ(MatchStatistics::TimePlayed(0.0f), "00:00:00");
    // Part seconds are cut off, not rounded, or this would read 01:00:00. A negative time below
    // counts as zero.
    EXPECT_EQ(MatchStatistics::TimePlayed(3599.9f), "00:59:59");
    EXPECT_EQ(MatchStatistics::TimePlayed(-5.0f), "00:00:00");
    // 0.125 is 12.5 percent and goes down to 12, while 0.375 is 37.5 and goes up to 38: both land
    // on the even neighbour. The two inputs are exact in binary, so they are true halves.
    EXPECT_EQ(MatchStatistics::UnlockPercentage(0.125f), 12);
    EXPECT_EQ(MatchStatistics::UnlockPercentage(0.375f), 38);
    EXPECT_EQ(MatchStatistics::UnlockPercentage(1.0f), 100);
}

TEST(HiddenMessage, TheDecodingOrderIsOneFixedPermutationAndEachCountShowsThatManyLettersInClear) {
    const auto order = HiddenMessage::DecodingOrder();
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < HiddenMessage::NUMBERS_TO_UNLOCK; ++i) {
        // Sorted, the order must read 0, 1, 2 and so on, which proves that each letter position
        // appears exactly once and none is skipped.
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(HiddenMessage::DecodingOrder(), order) << "the same order every time";
    // Pinned, so a change of the generator (which would scramble every player's message) shows.
    EXPECT_EQ(order, (std::array<int, 16>{4, 7, 5, 3, 11, 12, 0, 1, 13, 14, 8, 6, 2, 15, 9, 10}));

    // Lists which of the message's letters can be read in a text, in the order of LETTERS and not
    // of the text. Its length is therefore the number of letters already decoded.
    const auto inClear = [](const std::string& text) {
        std::string letters;
        for (const char letter : HiddenMessage::LETTERS) {
            if (text.find(letter) != std::string::npos) {
                letters += letter;
            }
        }
        return letters;
    };
    EXPECT_EQ(inClear(HiddenMessage::Text(0)), "");
    // The first entry of the order is 4, so the first letter revealed is the one at index 4 of
    // LETTERS. Counts start at 1 while the order starts at 0.
    const char first = HiddenMessage::LETTERS[static_cast<std::size_t>(order[0])];
    EXPECT_EQ(HiddenMessage::LetterRevealedBy(1), first);
    EXPECT_EQ(inClear(HiddenMessage::Text(1)), std::string(1, first)) << "exactly the first letter";
    EXPECT_EQ(inClear(HiddenMessage::Text(15)).size(), 15u);
    EXPECT_EQ(HiddenMessage::Text(16), HiddenMessage::MESSAGE);
    // Counts beyond 16 are valid input: the text stays complete, and there is no further letter,
    // which is reported as a null character.
    EXPECT_EQ(HiddenMessage::Text(17), HiddenMessage::MESSAGE);
    EXPECT_EQ(HiddenMessage::LetterRevealedBy(17), '\0');
}

// What the ending window's hidden message was told.
struct HiddenMessageRecord final : UiSystem::IGameEndingView, UiSystem::IHiddenMessageView {
    void ShowStatistics(const UiSystem::EndingStatistics& s) override { statistics = s; }
    void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        watchAds = std::move(command);
    }
    UiSystem::IHiddenMessageView* HiddenMessage() override { return this; }
    Quor::Reactive::Event<>& Entered() override { return entered; }
    Quor::Reactive::Event<>& Exited() override { return exited; }
    void ShowLetterUnlocked(int count) override { calls.push_back("reveal " + std::to_string(count)); }
    void HideUnlockMessage(int count) override { calls.push_back("show " + std::to_string(count)); }

    UiSystem::EndingStatistics statistics;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds;
    Quor::Reactive::Event<> entered;
    Quor::Reactive::Event<> exited;
    std::vector<std::string> calls;
};

struct HiddenMessageWorld {
    // The body runs after the members, so the presenter already exists when the letter count and
    // the readiness are set. It must read both when they are needed, not when it is constructed.
    explicit HiddenMessageWorld(int revealed) {
        progression->data.CharactersUnlocked = revealed;
        ads->ad->ready = true;
        ads->ad->trail = &trail;
    }
    Trail trail;
    std::shared_ptr<MemoryAccess<Game::PersistentData::PersistentProgressionData>> progression =
        std::make_shared<MemoryAccess<Game::PersistentData::PersistentProgressionData>>();
    std::shared_ptr<FakeAdsFactory> ads = std::make_shared<FakeAdsFactory>();
    std::shared_ptr<HiddenMessageRecord> window = std::make_shared<HiddenMessageRecord>();
    // Declared last because it is built from the three members above it.
    Game::Ending::HiddenMessagePresenter presenter{progression, window, ads};
};

TEST(HiddenMessagePresenter, AWinAnnouncesItsLetterUpToTheSixteenthAndALossOrLaterWinsOnlyShowTheMessage) {
    struct Case {
        GameResult result;
        int revealed;
        const char* shown;
    };
    // The count already includes the letter won by this match, so a win with 1 announces letter 1.
    // The sixteenth is the last to announce; with 17 there is nothing new and a win is treated
    // like a loss.
    for (const auto& c : std::vector<Case>{{GameResult::Win, 1, "reveal 1"},
                                           {GameResult::Lose, 5, "show 5"},
                                           {GameResult::Win, 16, "reveal 16"},
                                           {GameResult::Win, 17, "show 17"}}) {
        HiddenMessageWorld w(c.revealed);
        w.presenter.OnGameFinished(MatchResult{c.result, "Power1", false, 1});
        EXPECT_EQ(w.window->calls, std::vector<std::string>{c.shown});
    }
}

TEST(HiddenMessagePresenter, TheAdvertisementRevealsOneMoreLetterUntilAllSixteenAre) {
    HiddenMessageWorld w(15);
    // The presenter gives its command to the window during construction, before any match has
    // finished.
    ASSERT_EQ(w.window->watchAds, w.presenter.UnlockCommand());
    ASSERT_TRUE(w.window->watchAds->CanExecute());
    w.window->watchAds->Execute();
    EXPECT_EQ(w.trail.calls, std::vector<std::string>{"ad"});
    // Executing the command has only started the advertisement. The letter is granted by the
    // reward callback, which raises the stored count from 15 to 16 and announces it.
    w.ads->ad->callbacks.AdsReward();
    EXPECT_EQ(w.progression->Read().CharactersUnlocked, 16);
    EXPECT_EQ(w.window->calls, std::vector<std::string>{"reveal 16"});
    EXPECT_FALSE(w.window->watchAds->CanExecute()) << "nothing is left to reveal";

    // The two refusals are tried apart: all letters known with an advertisement ready, then
    // letters still hidden with none ready. In the second world readiness changes after
    // construction, so CanExecute has to ask the advertisement each time.
    HiddenMessageWorld all(16);
    EXPECT_FALSE(all.window->watchAds->CanExecute());
    HiddenMessageWorld noAd(3);
    noAd.ads->ad->ready = false;
    EXPECT_FALSE(noAd.window->watchAds->CanExecute());
}

TEST(GameEndingImpactsPresenter, ReplaysTheImpactsWithASphereInOrderOneEveryIntervalAndStopsWhenAsked) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto routines = std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    // Keeps only the x of each impact, which serves as its number in the lists below.
    std::vector<float> spawned;
    Game::Ending::GameEndingImpactsPresenter impacts(
        [&](const Rockets::Offenders::HitHistoryEntry& impact) { spawned.push_back(impact.Point.x); }, 1.0f,
        routines);
    impacts.PresentImpacts({});
    frames->StepFrames(5, 0.5f);
    EXPECT_TRUE(spawned.empty()) << "no hits replay nothing";
    impacts.PresentImpacts({{glm::vec3(1, 0, 0), 0.1f, true},
                            {glm::vec3(2, 0, 0), 0.1f, false},
                            {glm::vec3(3, 0, 0), 0.1f, true},
                            {glm::vec3(4, 0, 0), 0.1f, true}});
    // No frame has run since the call, so the first impact appears at once and the interval
    // applies only between impacts.
    EXPECT_EQ(spawned, std::vector<float>{1.0f});
    // Three frames of 0.5 make 1.5 seconds, enough for one interval of 1 second but not two. The
    // next impact is 3, not 2, so a skipped impact does not use up an interval either.
    frames->StepFrames(3, 0.5f);
    EXPECT_EQ(spawned, (std::vector<float>{1.0f, 3.0f})) << "the impact without a sphere is skipped";
    impacts.StopPresentingImpacts();
    // Five more seconds would be plenty for the fourth impact, so its absence shows that stopping
    // ends the replay for good.
    frames->StepFrames(10, 0.5f);
    EXPECT_EQ(spawned, (std::vector<float>{1.0f, 3.0f}));
}

}  // namespace
