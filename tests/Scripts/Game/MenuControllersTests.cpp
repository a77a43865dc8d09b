#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Data/StaticData.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Game/WindowControllers/GameSessionConfigInstaller.h"
#include "Game/WindowControllers/MainMenuController.h"
#include "Game/WindowControllers/SuperpowerSelectionController.h"
#include "Game/WindowControllers/SuperpowerSelectionDisplayInfo.h"
#include "Game/WindowControllers/SuperweaponSelectionController.h"
#include "Progression/IProgressionNotifier.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestStaticData.h"

namespace {

using namespace Quorvel;
using Game::Config::IGameSessionConfig;
using Game::WindowControllers::MainMenuController;
using Game::WindowControllers::SuperpowerSelectionController;
using Game::WindowControllers::SuperweaponSelectionController;
using Rockets::WeaponType;
using ::testing::ElementsAre;

// This list and `Weapons` run in parallel, and the index also gives the id. Index 2, for example,
// is "C" with id 12 and IronDome. Reordering either list changes the ids and pairings the tests
// spell out.
const std::vector<std::string> Names{"A", "B", "C", "D", "E", "F"};
const std::vector<WeaponType> Weapons{WeaponType::Tsar,       WeaponType::Trident,
                                      WeaponType::IronDome,   WeaponType::CobaltBomb,
                                      WeaponType::SolarLaser, WeaponType::StealthBomber};

// Both sets can be edited after the scope has started, and the next query sees the change. Editing
// them raises no event, so a test that wants listeners to react has to raise one itself.
struct FakeUnlocks final : Achievements::IUnlocksMonitor {
    std::set<std::string> superpowers;
    std::set<WeaponType> superweapons;
    Quor::Reactive::Event<const std::string&> unlocked;
    int UnlockedSuperweaponsCount() const override { return 0; }
    int UnlockedSuperpowersCount() const override { return static_cast<int>(superpowers.size()); }
    bool IsSuperpowerUnlocked(const std::string& name) const override { return superpowers.count(name) > 0; }
    bool IsSuperweaponUnlocked(WeaponType type) const override { return superweapons.count(type) > 0; }
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return unlocked; }
};

struct FakeNotifier final : Progression::IProgressionNotifier {
    Quor::Reactive::Event<> updated;
    Quor::Reactive::HandlerId AddProgressionUpdated(std::function<void()> handler) override {
        // The handler is moved into a lambda that owns it, and the event's own id is handed back.
        // `RemoveProgressionUpdated` can therefore pass that id straight on, and `updated.Count()`
        // shows how many followers remain.
        return updated.Add([handler = std::move(handler)] { handler(); });
    }
    void RemoveProgressionUpdated(Quor::Reactive::HandlerId id) override { updated.Remove(id); }
};

struct FakeAchievements final : Achievements::ISuperpowerAchievementsProvider {
    std::map<std::string, std::vector<Achievements::AchievementInfo>, std::less<>> lists;
    // Stands in for a superpower without a list. The getter returns a reference, so the empty
    // result has to be an object that outlives the call.
    std::vector<Achievements::AchievementInfo> none;
    Quor::Reactive::Event<> updated;
    const std::vector<Achievements::AchievementInfo>& GetAchievementsPerSuperpower(
        const std::string& name) override {
        const auto found = lists.find(name);
        // Both branches are lvalues of the same type, so this yields a reference to a member and
        // makes no temporary copy that would dangle on return.
        return found == lists.end() ? none : found->second;
    }
    Quor::Reactive::Event<>& AchievementsUpdated() override { return updated; }
};

// Starting a game here just records the configuration. Holding the shared pointer keeps it
// readable after the menu has let go of it.
struct FakeApplication final : Application::IApplicationController {
    std::vector<std::shared_ptr<const IGameSessionConfig>> started;
    void StartGame(std::shared_ptr<const IGameSessionConfig> config) override { started.push_back(config); }
};

// Keeps the save in a plain field that a test can set directly. Handlers are not stored, so a
// changed `data` is noticed when somebody calls `Read`, not by notification.
struct GameSaveMemory final : MainMenuController::GameSaveAccess {
    Game::PersistentData::PersistentGameSave data;
    std::uint64_t AddDataUpdated(UpdatedHandler) override { return 0; }
    void RemoveDataUpdated(std::uint64_t) override {}
    Game::PersistentData::PersistentGameSave Read() const override { return data; }
    void Write(const Game::PersistentData::PersistentGameSave& value) override { data = value; }
    void WriteImmediate(const Game::PersistentData::PersistentGameSave& value) override { data = value; }
    void Clear() override { data = {}; }
};

// An advertisement that is over as soon as it is executed. The reward comes first and needs an Ok
// status; the finish callback follows with whatever status was set. Everything has happened by the
// time `Execute` returns, so tests need no waiting.
struct InstantAd final : Quor::MVRP::Command::ICommand {
    Ads::AdsCallbacks callbacks;
    // Set this before `Execute` to play a failed advertisement: with Failure the reward is skipped
    // and the finish callback still runs.
    Ads::AdsFinishStatus status = Ads::AdsFinishStatus::Ok;
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        return {};
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
    bool CanExecute() override { return true; }
    void Execute() override {
        if (callbacks.AdsReward && status == Ads::AdsFinishStatus::Ok) {
            callbacks.AdsReward();
        }
        if (callbacks.AdsFinish) {
            callbacks.AdsFinish(status);
        }
    }
};

// Remembers the latest command created for each event id so that a test can play the advertisement
// a controller asked for. Looking one up with `at` throws if none was requested, which fails the
// test.
struct FakeAds final : Ads::IAdsCommandFactory {
    std::map<Analytics::AnalyticsEventID, std::shared_ptr<InstantAd>> ads;
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Analytics::AnalyticsEventID id,
                                                          Ads::AdsCallbacks c) override {
        auto ad = std::make_shared<InstantAd>();
        ad->callbacks = std::move(c);
        ads[id] = ad;
        return ad;
    }
    // Without an id the command is filed under AdsShow, so it shares that entry with commands
    // created under AdsShow explicitly.
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Ads::AdsCallbacks c) override {
        return Create(Analytics::AnalyticsEventID::AdsShow, std::move(c));
    }
};

// The menu scope over six superpowers "A" to "F" (ids 10 to 15, each with its own superweapon),
// of which "F" is unlocked by the newsletter sign-up.
struct Menu {
    // The fakes declared further down already exist here, because member initialisers run before
    // this body. The defaults give a table maximum of six enemies and a starting count of three.
    explicit Menu(std::set<std::string> unlocked, int maxEnemies = 6, int defaultEnemies = 3) {
        unlocks->superpowers = std::move(unlocked);
        std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>> entries;
        std::vector<Superweapons::SuperweaponBinding> bindings;
        for (std::size_t i = 0; i < Names.size(); ++i) {
            // Ids start at 10 rather than 0, so an id mistaken for an index gives a visibly wrong
            // result: "A" is 10 and "F" is 15.
            auto entry = std::make_shared<Superpowers::SuperpowerData>(10 + static_cast<int>(i));
            entry->SetName(Names[i]);
            entries.push_back(entry);
            bindings.push_back({Names[i], Weapons[i]});
        }
        // The limits the tests count on come from this text: at least one enemy, three for
        // hardcore, two bonus research levels, and "F" and Trident as the newsletter's items.
        // Changing a number here changes the expected values below.
        auto tables = Testing::TestDataRepository(
            "> Superpowers\nDefault Enemy Superpowers," + std::to_string(defaultEnemies) +
            "\nMin Enemies Count,1\nMax Enemies Count," + std::to_string(maxEnemies) +
            "\nMin Enemies Hardcore,3\n>Ads\nBonusResearchCount,2\n" +
            ">InitialValues\nMailSuperpowers,F\nMailSuperweapons,Trident\n");
        // The concrete pointer is converted to the interface's shared pointer before binding, as
        // with the other interfaces below. The three research types match the three bonus entries
        // that the tests read back.
        root->Bind<Superpowers::ISuperpowersReader>().FromInstance(
            std::shared_ptr<Superpowers::ISuperpowersReader>(std::make_shared<Superpowers::SuperpowersInfo>(
                entries, std::vector<Research::ResearchType>{Research::ResearchType::Nation,
                                                             Research::ResearchType::Recon,
                                                             Research::ResearchType::Missile})));
        root->Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(
            std::shared_ptr<Quor::DataManagement::IDataRepositoryReader>(tables));
        root->Bind<Data::StaticData>().FromInstance(std::make_shared<Data::StaticData>(*tables));
        root->Bind<Achievements::IUnlocksMonitor>().FromInstance(
            std::shared_ptr<Achievements::IUnlocksMonitor>(unlocks));
        root->Bind<Application::IApplicationController>().FromInstance(
            std::shared_ptr<Application::IApplicationController>(application));
        root->Bind<MainMenuController::GameSaveAccess>().FromInstance(
            std::shared_ptr<MainMenuController::GameSaveAccess>(gameSave));
        root->Bind<Ads::IAdsCommandFactory>().FromInstance(std::shared_ptr<Ads::IAdsCommandFactory>(ads));
        root->Bind<Progression::IProgressionNotifier>().FromInstance(
            std::shared_ptr<Progression::IProgressionNotifier>(notifier));
        root->Bind<Engine::IRandomSource>().FromInstance(
            std::shared_ptr<Engine::IRandomSource>(std::make_shared<Engine::RandomSource>(3)));
        root->Bind<Achievements::ISuperpowerAchievementsProvider>().FromInstance(
            std::shared_ptr<Achievements::ISuperpowerAchievementsProvider>(achievements));
        // A fixed camera position with three different coordinates, so that a swapped or default
        // value would show in the started configuration.
        Game::WindowControllers::GameSessionConfigInstaller::MenuViews views;
        views.MenuCameraPosition = [] { return glm::vec3(1.0f, 2.0f, 3.0f); };
        // The bindings above must be in place before the installer's objects are created, so the
        // install and the start come last.
        root->Install(Game::WindowControllers::GameSessionConfigInstaller(views, bindings));
        root->Start();
    }

    // Reads the storage anew on each call. After a match has started this returns the fresh
    // configuration, while a pointer taken earlier still refers to the one handed over.
    std::shared_ptr<IGameSessionConfig> Config() const {
        return root->Resolve<Quor::MVRP::Storage::ISingletonStorage<IGameSessionConfig>>()->Value();
    }
    std::shared_ptr<SuperpowerSelectionController> Superpowers() const {
        return root->Resolve<SuperpowerSelectionController>();
    }
    std::shared_ptr<SuperweaponSelectionController> Superweapons() const {
        return root->Resolve<SuperweaponSelectionController>();
    }
    std::shared_ptr<MainMenuController> MainMenu() const { return root->Resolve<MainMenuController>(); }

    // The fakes are held here as well as bound in the container, so a test can alter them or look
    // at what they recorded at any time.
    std::shared_ptr<FakeUnlocks> unlocks = std::make_shared<FakeUnlocks>();
    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    std::shared_ptr<GameSaveMemory> gameSave = std::make_shared<GameSaveMemory>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
    std::shared_ptr<FakeAchievements> achievements = std::make_shared<FakeAchievements>();
    // Declared last and so destroyed first: the container lets go of its objects while the fakes
    // above still exist.
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("MainMenu");
};

// Each case starts from a superpower's id, takes one step and checks two effects: where the
// selection lands, and that the bonus research is back to zero.
TEST(SuperpowerSelectionController, StepsThroughSelectableSuperpowersAndDropsTheBonusResearch) {
    struct Case {
        const char* name;
        std::set<std::string> unlocked;
        int from;
        int offset;
        int expected;
    };
    // With "A" and "D" unlocked, a step forward from 10 passes 11 and 12 and stops at 13. A step
    // back from 10 wraps round to 15, which is selectable through the newsletter although it is
    // not in the set. In the last case the search goes all the way round and ends where it began.
    const std::vector<Case> cases{
        {"next skips the locked", {"A", "D"}, 10, 1, 13},
        {"previous wraps to the newsletter's, locked as it is", {"A", "D"}, 10, -1, 15},
        {"the newsletter's superpower can be browsed though locked", {"B"}, 11, 1, 15},
        {"only the current one selectable: it stays", {}, 15, 1, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A scope of its own for each case, so no selection or unlock carries over.
        Menu menu(c.unlocked);
        auto config = menu.Config();
        config->SetSelectedSuperpower(c.from);
        // A bonus is planted first; otherwise the zeros checked below would prove nothing. They
        // are expected in the last case too, where the selected superpower stays the same.
        config->BonusResearch().Set(1, 2);
        (c.offset > 0 ? menu.Superpowers()->NextSuperpowerCommand()
                      : menu.Superpowers()->PreviousSuperpowerCommand())
            ->Execute();
        EXPECT_EQ(config->SelectedSuperpower(), c.expected);
        EXPECT_THAT(config->BonusResearch().Items(), ElementsAre(0, 0, 0));
    }
}

// The upper limit is the smallest of several: two unlocked superpowers plus two give four, which
// is below the table's six. The count runs 3, 4, a refused 5, then down through 3 and 2 to 1.
TEST(SuperpowerSelectionController, EnemiesStayWithinTheUnlockedSuperpowersAndHardcoreNeedsEnough) {
    Menu menu({"A", "B"}, 6);
    auto config = menu.Config();
    auto controller = menu.Superpowers();
    // The commands are taken by reference, so `controller` has to stay alive as long as they are
    // used.
    auto& increase = *controller->IncreaseEnemyCountCommand();
    auto& decrease = *controller->DecreaseEnemyCountCommand();
    auto& hardcore = *controller->ToggleHardcoreCommand();
    ASSERT_EQ(config->EnemiesCount(), 3);
    // Three enemies is exactly the hardcore minimum, so the boundary itself is allowed.
    hardcore.Execute();
    EXPECT_TRUE(config->HardcoreMode());
    increase.Execute();
    EXPECT_EQ(config->EnemiesCount(), 4);
    EXPECT_FALSE(increase.CanExecute())
        << "two unlocked superpowers allow four enemies, below the table's six";
    // Executed although `CanExecute` is false: the command has to hold the limit itself and not
    // rely on its caller asking first.
    increase.Execute();
    EXPECT_EQ(config->EnemiesCount(), 4);
    EXPECT_TRUE(config->HardcoreMode());

    // From four to three hardcore may stay on; the second step to two falls below the minimum of
    // three and switches it off.
    decrease.Execute();
    decrease.Execute();
    EXPECT_EQ(config->EnemiesCount(), 2);
    EXPECT_FALSE(config->HardcoreMode()) << "below the hardcore minimum hardcore is switched off";
    EXPECT_FALSE(hardcore.CanExecute());
    decrease.Execute();
    EXPECT_FALSE(decrease.CanExecute()) << "the table's minimum is one";
    EXPECT_EQ(config->EnemiesCount(), 1);
}

TEST(SuperpowerSelectionController, TheEnemyCountNeverExceedsTheOtherSuperpowersOfTheCatalogue) {
    // Six superpowers, all unlocked, and tables that would allow seven: five others to face.
    Menu menu({"A", "B", "C", "D", "E", "F"}, 7, 7);
    // The default of seven meets three limits: seven from the table, 6 + 2 = 8 from the unlocks
    // and 6 - 1 = 5 from the catalogue. The smallest wins.
    auto config = menu.Config();
    auto controller = menu.Superpowers();
    EXPECT_EQ(config->EnemiesCount(), 5) << "the tables' default is clamped as well";
    EXPECT_EQ(controller->EnemiesCountRange(), std::make_pair(1, 5));
    EXPECT_FALSE(controller->IncreaseEnemyCountCommand()->CanExecute());
    // Going down to four and up again shows that the limit also holds after a change, not just for
    // the initial clamped value.
    controller->DecreaseEnemyCountCommand()->Execute();
    controller->IncreaseEnemyCountCommand()->Execute();
    EXPECT_EQ(config->EnemiesCount(), 5);
    EXPECT_FALSE(controller->IncreaseEnemyCountCommand()->CanExecute());
}

// The records are a snapshot. Changing the unlocks or the achievements leaves them as they were
// until the progress notifier raises its event. Ids 11, 12 and 15 are "B", "C" and "F".
TEST(SuperpowerSelectionDisplayInfo, TheRecordsAreMadeAgainWhenTheProgressChanges) {
    Menu menu({"A"});
    auto info = menu.root->Resolve<Game::WindowControllers::SuperpowerSelectionDisplayInfo>();
    ASSERT_EQ(info->Items().size(), 6u);
    EXPECT_FALSE(info->GetBySuperpowerId(12)->IsUnlocked);
    EXPECT_TRUE(info->GetBySuperpowerId(15)->RequiresMail);
    EXPECT_TRUE(info->GetBySuperpowerId(12)->Achievements.empty());
    // Both sources are changed before the event is raised, so a single update has to pick up the
    // unlock and the achievement list together.
    menu.unlocks->superpowers.insert("C");
    const std::vector<Achievements::AchievementInfo> earned{{"Win_C", true}, {"Beat_3", false}};
    menu.achievements->lists["C"] = earned;
    EXPECT_FALSE(info->GetBySuperpowerId(12)->IsUnlocked) << "not before the progress says so";
    menu.notifier->updated.Raise();
    // The record is looked up again instead of being kept from before, since the update makes the
    // records anew.
    EXPECT_TRUE(info->GetBySuperpowerId(12)->IsUnlocked);
    EXPECT_EQ(info->GetBySuperpowerId(12)->Achievements, earned);
    EXPECT_TRUE(info->GetBySuperpowerId(11)->Achievements.empty());
    // The notifier is also held by `menu`, so it outlives the scope, and its handler count can
    // show that the subscription was removed.
    menu.root->Dispose();
    EXPECT_EQ(menu.notifier->updated.Count(), 0u) << "the scope's end stops the following";
}

TEST(SuperpowerSelectionController, AnAdvertisementGrantsTheTablesBonusResearchAnew) {
    Menu menu({"A"});
    auto config = menu.Config();
    // The planted five tells the outcomes apart: a dropped bonus leaves a total of 2, a kept one
    // would give 7.
    config->BonusResearch().Set(0, 5);
    // The command is already in the map although this test resolves no selection controller
    // itself.
    auto ad = menu.ads->ads.at(Analytics::AnalyticsEventID::AdsBonusResearch);
    ad->Execute();
    int total = 0;
    // The sum is checked instead of the single entries, because the levels are drawn at random
    // over the research types.
    for (int bonus : config->BonusResearch()) {
        total += bonus;
    }
    EXPECT_EQ(total, 2) << "the old bonus is dropped and two levels are drawn";
}

// Follows the two slots through picking, refusing, clearing and refilling, then starts the match
// and looks at both the old and the new configuration.
TEST(SuperweaponSelectionController, TwoSlotsToggleAndTheMatchStartsOnlyWithBoth) {
    Menu menu({"A", "B", "C", "D", "E", "F"});
    auto config = menu.Config();
    auto controller = menu.Superweapons();
    auto& select = *controller->SelectSuperweaponCommand();
    select.Execute(WeaponType::Tsar);
    EXPECT_FALSE(controller->ProceedCommand()->CanExecute());
    select.Execute(WeaponType::Trident);
    select.Execute(WeaponType::IronDome);
    EXPECT_THAT(config->SelectedSuperweapons().Items(), ElementsAre(WeaponType::Tsar, WeaponType::Trident))
        << "a third changes nothing";
    // Selecting a chosen weapon again clears its slot in place. Trident stays in the second slot,
    // and the next pick fills the gap in the first.
    select.Execute(WeaponType::Tsar);
    EXPECT_THAT(config->SelectedSuperweapons().Items(), ElementsAre(WeaponType::None, WeaponType::Trident));
    select.Execute(WeaponType::CobaltBomb);
    EXPECT_THAT(config->SelectedSuperweapons().Items(),
                ElementsAre(WeaponType::CobaltBomb, WeaponType::Trident));

    controller->ProceedCommand()->Execute();
    ASSERT_EQ(menu.application->started.size(), 1u);
    const auto& started = menu.application->started[0];
    // The application receives the very object the menu was editing, not a copy. It is disposed by
    // then, but the shared pointer keeps its values readable for the checks that follow.
    EXPECT_EQ(started, config);
    EXPECT_TRUE(started->IsDisposing()) << "the configuration is disposed once handed over";
    EXPECT_EQ(started->BotsSetup().Count(), 3u) << "the opponents are drawn";
    EXPECT_EQ(started->CameraPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // `config` is still held, so the new object cannot have reused its address and the comparison
    // is reliable.
    ASSERT_NE(menu.Config(), config) << "a fresh configuration waits for the next visit";
    EXPECT_THAT(menu.Config()->SelectedSuperweapons().Items(),
                ElementsAre(WeaponType::None, WeaponType::None));
}

// Five of the six superweapons are unlocked, so the locked one the advertisement grants can only
// be StealthBomber. Its companion is drawn at random, so the test checks just that it differs.
TEST(SuperweaponSelectionController, AnAdvertisementGrantsTheLastLockedSuperweaponAndAnUnlockedOne) {
    Menu menu({"A"});
    menu.unlocks->superweapons = {WeaponType::Tsar, WeaponType::Trident, WeaponType::IronDome,
                                  WeaponType::CobaltBomb, WeaponType::SolarLaser};
    auto controller = menu.Superweapons();
    EXPECT_FALSE(controller->IsUsable(WeaponType::StealthBomber));
    menu.ads->ads.at(Analytics::AnalyticsEventID::AdsRandomSuperweapon)->Execute();
    const auto granted = controller->AdsUnlockedWeapons();
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0], WeaponType::StealthBomber);
    EXPECT_NE(granted[1], WeaponType::StealthBomber);
    EXPECT_TRUE(controller->IsUsable(WeaponType::StealthBomber));
    EXPECT_THAT(menu.Config()->SelectedSuperweapons().Items(), ElementsAre(granted[0], granted[1]));
    // Clearing empties the slots and also takes back the advertisement's grant, so the locked
    // weapon is no longer usable.
    controller->ClearSuperweaponsCommand()->Execute();
    EXPECT_FALSE(controller->IsUsable(WeaponType::StealthBomber));
    EXPECT_THAT(menu.Config()->SelectedSuperweapons().Items(),
                ElementsAre(WeaponType::None, WeaponType::None));
}

// Continuing needs a saved text that is present and not empty. Each case checks what the command
// offers and then what really starts.
TEST(MainMenuController, ContinuesOnlyASavedMatchAndAfterAnyAdvertisement) {
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        bool viaAd;
        bool continues;
    };
    const std::vector<Case> cases{
        {"no saved match", std::nullopt, false, false},
        {"an empty saved text is no saved match", std::string(), false, false},
        {"a saved match", std::string("c2F2ZWQ="), false, true},
        {"after an advertisement that failed", std::string("c2F2ZWQ="), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu({"A"});
        menu.gameSave->data.Base64GameData = c.saved;
        // Fetched before continuing, because the checks at the end are about the configuration
        // that was handed over.
        auto config = menu.Config();
        auto controller = menu.MainMenu();
        EXPECT_EQ(controller->ContinueGameCommand()->CanExecute(), c.continues);
        if (c.viaAd) {
            auto ad = menu.ads->ads.at(Analytics::AnalyticsEventID::AdsContinueGame);
            // With Failure the fake skips the reward and calls the finish callback alone. The
            // match starting anyway shows that continuing hangs on the end of the advertisement
            // and not on its reward.
            ad->status = Ads::AdsFinishStatus::Failure;
            ad->Execute();
        } else {
            // Also executed in the cases without a save, where the command must start nothing even
            // when called directly.
            controller->ContinueGameCommand()->Execute();
        }
        ASSERT_EQ(menu.application->started.size(), c.continues ? 1u : 0u);
        if (c.continues) {
            EXPECT_EQ(config->GameSave(), c.saved);
            EXPECT_TRUE(config->BotsSetup().Empty()) << "the saved match brings its opponents";
            EXPECT_EQ(config->CameraPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
            EXPECT_TRUE(config->IsDisposing());
        }
    }
}

}  // namespace
