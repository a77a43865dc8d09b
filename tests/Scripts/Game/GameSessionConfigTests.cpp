/*
 * Exercises the session configuration model, its menu scope and its presenter against small fakes.
 * The helpers build a catalogue, superweapon bindings and a seeded random source, all lined up by
 * index, so a drawn opponent can be checked by id arithmetic. The first tests set the player's
 * superpower, draw opponents and inspect the resulting bots. The menu test starts a container and
 * follows a configuration through disposal to its replacement. The presenter test has its fakes
 * write to one shared list of calls, so the order of updates across windows and camera is checked
 * as well as their content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Game/Config/GameSessionConfigController.h"
#include "Game/Config/GameSessionConfigKind.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestStaticData.h"
#include "di/Container.h"

namespace {

using namespace Quorvel;
using Game::Config::GameSessionConfigModel;
using Game::Config::IGameSessionConfig;
using Rockets::WeaponType;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// Unlock state is whatever names a test puts in the set; an empty set means nothing is unlocked.
// Superweapons always report as locked, so only superpower unlocks can influence a draw.
struct FakeUnlocks final : Achievements::IUnlocksMonitor {
    std::set<std::string> superpowers;
    int UnlockedSuperweaponsCount() const override { return 0; }
    int UnlockedSuperpowersCount() const override { return static_cast<int>(superpowers.size()); }
    bool IsSuperpowerUnlocked(const std::string& name) const override { return superpowers.count(name) > 0; }
    bool IsSuperweaponUnlocked(WeaponType) const override { return false; }
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return unlocked; }
    // Held as a member because the interface hands out a reference to the event.
    Quor::Reactive::Event<const std::string&> unlocked;
};

// Six superpowers "A" to "F" (ids 10 to 15), each bound to its own superweapon.
const std::vector<std::string> Names{"A", "B", "C", "D", "E", "F"};
// The order must match Names: index i in both lists describes the superpower with id 10 + i.
// OwnWeapon and the reverse lookup in the first test depend on that.
const std::vector<WeaponType> Weapons{WeaponType::Tsar,       WeaponType::Trident,
                                      WeaponType::IronDome,   WeaponType::CobaltBomb,
                                      WeaponType::SolarLaser, WeaponType::StealthBomber};

// Takes the first count names, so count must not exceed the six available. A count of 2 yields A
// with id 10 and B with id 11.
std::shared_ptr<Superpowers::SuperpowersInfo> Catalogue(std::size_t count = Names.size()) {
    std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>> entries;
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<Superpowers::SuperpowerData>(10 + static_cast<int>(i));
        entry->SetName(Names[i]);
        // The Nation level equals the index, so the entries differ: A starts at 0, D at 3.
        entry->SetInitialResearchLevel(Research::ResearchType::Nation, static_cast<int>(i));
        entries.push_back(entry);
    }
    return std::make_shared<Superpowers::SuperpowersInfo>(
        entries,
        std::vector<Research::ResearchType>{Research::ResearchType::Nation, Research::ResearchType::Recon});
}

// Binds all six names even when the catalogue is cut shorter, so a test with two superpowers still
// sees six bindings.
std::shared_ptr<Superweapons::SuperweaponsBindingsRepository> Bindings() {
    std::vector<Superweapons::SuperweaponBinding> bindings;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        bindings.push_back({Names[i], Weapons[i]});
    }
    return std::make_shared<Superweapons::SuperweaponsBindingsRepository>(bindings);
}

// Turns an id back into an index: 13 gives index 3, CobaltBomb. Valid only for ids 10 to 15.
WeaponType OwnWeapon(int superpowerId) {
    return Weapons[static_cast<std::size_t>(superpowerId - 10)];
}

// Builds a model with two empty superweapon slots and two zero research bonuses. Each call creates
// its own random source from the seed, so two configurations with equal arguments start from the
// same random state and share nothing.
std::shared_ptr<GameSessionConfigModel> Config(int enemies, std::set<std::string> unlocked, unsigned seed,
                                               std::size_t catalogueSize = Names.size()) {
    auto unlocks = std::make_shared<FakeUnlocks>();
    unlocks->superpowers = std::move(unlocked);
    return std::make_shared<GameSessionConfigModel>(
        0, enemies, std::vector<WeaponType>{WeaponType::None, WeaponType::None}, std::vector<int>{0, 0},
        GameSessionConfigModel::Services{Catalogue(catalogueSize), unlocks, Bindings(),
                                         std::make_shared<Engine::RandomSource>(seed)});
}

// Keeps the bots' order and any duplicates, which lets the caller detect a superpower drawn twice.
std::vector<int> OpponentIds(const IGameSessionConfig& config) {
    std::vector<int> ids;
    for (const auto& bot : config.BotsSetup()) {
        ids.push_back(bot.SuperpowerId);
    }
    return ids;
}

// The draw is random, so the test checks properties that must hold for any outcome, and repeats
// each case over twenty seeds instead of expecting one particular result.
TEST(GameSessionConfig, OpponentsAreTheOtherSuperpowersEachOnceWithTheirOwnAndAnotherUnlockedSuperweapon) {
    const std::set<std::string> allUnlocked(Names.begin(), Names.end());
    struct Case {
        const char* name;
        int enemies;
        std::set<std::string> unlocked;
        std::size_t expectedBots;
    };
    const std::vector<Case> cases{
        {"all other superpowers drawn", 5, allUnlocked, 5},
        {"no opponents", 0, allUnlocked, 0},
        {"more opponents than superpowers: only the others", 9, allUnlocked, 5},
        {"nothing unlocked: the second superweapon comes from every binding", 3, {}, 3},
        {"two unlocked", 4, {"A", "C"}, 4},
    };
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // A new log per run, so the message check at the end of the loop body concerns this
            // draw alone.
            Testing::CapturingLog log;
            auto config = Config(c.enemies, c.unlocked, seed);
            // The selection has to precede the draw, because the draw leaves out the superpower
            // selected at that moment.
            config->SetSelectedSuperpower(10);
            config->SetRandomOpponents();
            const auto ids = OpponentIds(*config);
            ASSERT_EQ(ids.size(), c.expectedBots);
            // A set drops duplicates, so the sizes agree only if no id occurs twice.
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "each drawn once";
            EXPECT_EQ(std::count(ids.begin(), ids.end(), 10), 0)
                << "the player's own superpower is no opponent";
            // Six superpowers minus the player's leave exactly five, so five bots must be ids 11
            // to 15; their order depends on the seed.
            if (c.expectedBots == 5) {
                EXPECT_THAT(ids, UnorderedElementsAreArray({11, 12, 13, 14, 15}));
            }
            for (const auto& bot : config->BotsSetup()) {
                EXPECT_EQ(bot.Superweapon1, OwnWeapon(bot.SuperpowerId));
                EXPECT_NE(bot.Superweapon2, WeaponType::None);
                // Holds in these cases because the pool always offers a weapon besides the bot's
                // own. With A and C unlocked, bot C owns IronDome and so must get Tsar, while B,
                // D, E and F may get either.
                EXPECT_NE(bot.Superweapon2, bot.Superweapon1)
                    << "another superpower's binding is in the pool";
                // With nothing unlocked the pool is every binding, so there is no unlocked owner
                // to look for.
                if (!c.unlocked.empty()) {
                    // The weapon's position in Weapons is its owner's position in Names: IronDome
                    // is at 2, which is C.
                    const auto index =
                        std::find(Weapons.begin(), Weapons.end(), bot.Superweapon2) - Weapons.begin();
                    EXPECT_TRUE(c.unlocked.count(Names[static_cast<std::size_t>(index)]) > 0)
                        << "the second superweapon belongs to an unlocked superpower";
                }
            }
            // Checks both directions: the message appears for 9 opponents and is absent for 5 or
            // fewer.
            EXPECT_EQ(
                log.Contains("The match asks for 9 opponents but only 5 other superpowers exist; drawing 5"),
                c.enemies > 5);
        }
    }
}

TEST(GameSessionConfig, APoolOfOnlyTheOpponentsOwnBindingGivesItTwiceAndTheRollsFollowTheSeed) {
    // Catalogue A, B; the player is B, only A is unlocked: A's pool holds only its own binding.
    auto config = Config(1, {"A"}, 7, 2);
    // With B as the player, A is the only opponent left, so the bot's id and weapons are known
    // whatever the seed.
    config->SetSelectedSuperpower(11);
    config->SetRandomOpponents();
    // An assertion rather than an expectation, since the next line reads the first element.
    ASSERT_EQ(config->BotsSetup().Count(), 1u);
    const auto bot = config->BotsSetup()[0];
    EXPECT_EQ(bot.SuperpowerId, 10);
    EXPECT_EQ(bot.Superweapon1, WeaponType::Tsar);
    // Leaving out the bot's own weapon would empty the pool, so Tsar is used again instead of
    // leaving the slot at None.
    EXPECT_EQ(bot.Superweapon2, WeaponType::Tsar);

    // A second configuration is needed because the first one's random source has already advanced.
    // The comparison covers the whole bot, rolls included.
    auto again = Config(1, {"A"}, 7, 2);
    again->SetSelectedSuperpower(11);
    again->SetRandomOpponents();
    EXPECT_EQ(again->BotsSetup()[0], bot) << "the same seed draws the same rolls";
    EXPECT_GE(bot.PersonalityRoll, 0);
    EXPECT_GE(bot.StrategyRoll, 0);
}

// The menu scope of the configuration: its kind and its controller.
struct MenuScope {
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("Menu");

    // The globals text is the table the configuration's defaults are read from. All bindings are
    // made before Start, since the controller and the objects it resolves depend on them.
    explicit MenuScope(const std::string& globals) {
        root->Bind<Superpowers::ISuperpowersReader>().FromInstance(
            std::shared_ptr<Superpowers::ISuperpowersReader>(Catalogue()));
        root->Bind<Achievements::IUnlocksMonitor>().FromInstance(
            std::shared_ptr<Achievements::IUnlocksMonitor>(std::make_shared<FakeUnlocks>()));
        root->Bind<Superweapons::SuperweaponsBindingsRepository>().FromInstance(Bindings());
        root->Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(
            std::shared_ptr<Quor::DataManagement::IDataRepositoryReader>(
                Testing::TestDataRepository(globals)));
        root->Install(Game::Config::Generated::GameSessionConfigInstallerBase{});
        // No test resolves the controller by name, so it is bound to be created and initialized
        // with the container.
        root->Bind<Game::Config::GameSessionConfigController>()
            .AsSingle([](Quor::DI::Container& c) {
                return std::make_shared<Game::Config::GameSessionConfigController>(
                    c.Resolve<Game::Config::GameSessionConfigFactory>(),
                    c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<IGameSessionConfig>>());
            })
            .As<Quor::DI::IInitializable>()
            .As<Quor::Reactive::IDisposable>()
            .NonLazy();
        root->Start();
    }
    // Asks the storage on every call instead of caching, so after a disposal it returns the
    // replacement.
    std::shared_ptr<IGameSessionConfig> Current() const {
        return root->Resolve<Quor::MVRP::Storage::ISingletonStorage<IGameSessionConfig>>()->Value();
    }
};

TEST(GameSessionConfig, TheMenuKeepsOneConfigurationWithTheInitialValuesAndAFreshOneAfterEachHandOver) {
    MenuScope menu("> Superpowers\nDefault Enemy Superpowers,4\n");
    auto first = menu.Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SelectedSuperpower(), 10);
    EXPECT_EQ(first->EnemiesCount(), 4);
    EXPECT_FALSE(first->HardcoreMode());
    EXPECT_THAT(first->SelectedSuperweapons().Items(), ElementsAre(WeaponType::None, WeaponType::None));
    EXPECT_THAT(first->BonusResearch().Items(), ElementsAre(0, 0)) << "one entry per research path";
    EXPECT_TRUE(first->BotsSetup().Empty());
    EXPECT_FALSE(first->GameSave().has_value());

    // Values that differ from the defaults, so anything leaking into the next configuration would
    // show: 2 against 4 enemies, id 13 against 10.
    first->SetEnemiesCount(2);
    first->SetSelectedSuperpower(13);
    first->SetGameSave("saved");
    // Disposal is the hand-over; the replacement must be in the storage by the time this call
    // returns.
    first->Dispose();
    auto second = menu.Current();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->EnemiesCount(), 4);
    EXPECT_EQ(second->SelectedSuperpower(), 10);
    EXPECT_FALSE(second->GameSave().has_value());
    EXPECT_EQ(first->EnemiesCount(), 2) << "a disposed configuration stays readable";
    EXPECT_EQ(first->SelectedSuperpower(), 13);
    EXPECT_EQ(first->GameSave(), "saved");
    // The disposed configuration has left the storage, so only the replacement is counted.
    EXPECT_EQ(
        menu.root->Resolve<Quor::MVRP::Storage::IEntitiesStorage<IGameSessionConfig>>()->Entities().size(),
        1u);
}

// The fakes keep a reference to this, so it must outlive them; the test declares it first for that
// reason.
struct Trail {
    std::vector<std::string> calls;
};

// Records what the window is told to display and ignores the commands it is given. The test raises
// the entered event by hand to play the end of the opening transition.
struct FakeSuperpowerWindow final : UiSystem::MenuWindows::ISuperpowerSelectionWindow {
    Trail& trail;
    Quor::Reactive::Event<> entered;
    explicit FakeSuperpowerWindow(Trail& t) : trail(t) {}
    void SetNextSuperpowerCommand(CommandPointer) override {}
    void SetPreviousSuperpowerCommand(CommandPointer) override {}
    void SetToggleHardcoreModeCommand(CommandPointer) override {}
    void InitEnemyCountChanging(CommandPointer, CommandPointer) override {}
    void SetWatchAdsCommand(CommandPointer) override {}
    void OnSelectedSuperpowerChanged(const Superpowers::SuperpowerDisplayInfo& selected,
                                     const std::vector<Superpowers::SuperpowerDisplayInfo>& all) override {
        trail.calls.push_back("show " + selected.Name + " of " + std::to_string(all.size()));
    }
    void UpdateCurrentEnemiesCount(int count) override {
        trail.calls.push_back("enemies " + std::to_string(count));
    }
    // Base level and bonus stay separate in the text: index 0, level 3 and bonus 2 read "research
    // 0 3+2".
    void UpdateBonusResearch(int index, int baseLevel, int bonus) override {
        trail.calls.push_back("research " + std::to_string(index) + " " + std::to_string(baseLevel) + "+" +
                              std::to_string(bonus));
    }
    void OnHardcoreModeChanged(bool isOn, const std::string& labelTerm) override {
        trail.calls.push_back(std::string("hardcore ") + (isOn ? "on " : "off ") + labelTerm);
    }
    Quor::Reactive::Event<>& EnterTransitionFinished() override { return entered; }
};

struct FakeSuperweaponWindow final : UiSystem::MenuWindows::ISuperweaponSelectionWindow {
    Trail& trail;
    explicit FakeSuperweaponWindow(Trail& t) : trail(t) {}
    void SetProceedCommand(CommandPointer) override {}
    void SetClearSuperweaponsCommand(CommandPointer) override {}
    void SetWatchAdsCommand(CommandPointer) override {}
    void InitWeaponsSelection(std::shared_ptr<Quor::MVRP::Command::ICommandOf<WeaponType>>,
                              std::function<bool(WeaponType)>) override {}
    // Weapons are written as their enum numbers, which is why the expectations show 206 for Tsar,
    // 200 for Trident and 0 for None.
    void LoadSuperweaponUi(int slot, WeaponType weapon) override {
        trail.calls.push_back("slot " + std::to_string(slot) + " " +
                              std::to_string(static_cast<int>(weapon)));
    }
    void ClearSuperweaponSlot(int slot) override { trail.calls.push_back("clear " + std::to_string(slot)); }
    void UpdateToggles(WeaponType first, WeaponType second) override {
        trail.calls.push_back("toggles " + std::to_string(static_cast<int>(first)) + " " +
                              std::to_string(static_cast<int>(second)));
    }
};

struct FakeCamera final : QuorCamera::ISuperpowerSelectionCamera {
    Trail& trail;
    explicit FakeCamera(Trail& t) : trail(t) {}
    void OnSuperpowerSelected(int id) override { trail.calls.push_back("camera " + std::to_string(id)); }
};

// Uses the same ids and names as the catalogue. The research levels have one entry per path, so D
// carries 3 and 0.
struct FakeDisplayInfo final : UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo {
    std::vector<Superpowers::SuperpowerDisplayInfo> items;
    FakeDisplayInfo() {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            Superpowers::SuperpowerDisplayInfo info;
            info.Id = 10 + static_cast<int>(i);
            info.Name = Names[i];
            info.ResearchLevels = {static_cast<int>(i), 0};
            items.push_back(info);
        }
    }
    const std::vector<Superpowers::SuperpowerDisplayInfo>& Items() const override { return items; }
    // The pointer refers into items, which is filled once in the constructor, so it stays valid as
    // long as this object. An unknown id gives null.
    const Superpowers::SuperpowerDisplayInfo* GetBySuperpowerId(int id) const override {
        for (const auto& item : items) {
            if (item.Id == id) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST(GameSessionConfigPresenter,
     MirrorsTheConfigurationIntoTheSelectionWindowsAndTurnsTheCameraOnChangesOnly) {
    Trail trail;
    auto superpowerWindow = std::make_shared<FakeSuperpowerWindow>(trail);
    auto config = Config(3, {}, 1);
    // Set before binding, so these weapons reach the window through the initial display and not as
    // a change.
    config->SetSelectedSuperweapons({WeaponType::Tsar, WeaponType::None});
    auto presenter = std::make_shared<Game::Config::GameSessionConfigReactivePresenter>(
        config, Game::Config::GameSessionConfigReactivePresenter::Views{
                    superpowerWindow, std::make_shared<FakeSuperweaponWindow>(trail),
                    std::make_shared<FakeCamera>(trail), std::make_shared<FakeDisplayInfo>()});
    // Binding pushes the current state to both windows. The camera gets no call, as nothing has
    // changed yet.
    presenter->BindDataSource();
    EXPECT_THAT(trail.calls, ElementsAre("show A of 6", "enemies 3", "hardcore off Tabellenblatt1/08_TM_Off",
                                         "slot 0 206", "clear 1", "toggles 206 0"));

    // Emptied so that the next expectation covers only what the changes below cause.
    trail.calls.clear();
    config->SetSelectedSuperpower(13);
    config->SetEnemiesCount(4);
    config->SetHardcoreMode(true);
    config->BonusResearch().Set(0, 2);
    // Each slot change updates that slot, then both toggles: "slot 1 200" is followed by "toggles
    // 206 200".
    config->SelectedSuperweapons().Set(1, WeaponType::Trident);
    config->SelectedSuperweapons().Set(0, WeaponType::None);
    // The end of the transition shows the selected superpower again, D, without a second camera
    // call.
    superpowerWindow->entered.Raise();
    EXPECT_THAT(trail.calls,
                ElementsAre("show D of 6", "camera 13", "enemies 4", "hardcore on Tabellenblatt1/08_TM_On",
                            "research 0 3+2", "slot 1 200", "toggles 206 200", "clear 0", "toggles 0 200",
                            "show D of 6"));

    trail.calls.clear();
    // Only the model is disposed; the presenter and the window are still alive, so the silence
    // after the next event shows the subscription itself is gone.
    config->Dispose();
    superpowerWindow->entered.Raise();
    EXPECT_TRUE(trail.calls.empty()) << "disposing the model drops every subscription, the window's included";
}

}  // namespace
