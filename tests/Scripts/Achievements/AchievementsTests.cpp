/*
 * Checks the achievements from their rules up to the installed application. The first test runs
 * the unlock checker alone over a table of cases; most others use Refreshers, which connects the
 * database, checker, unlocks and list providers to one progression container. A write to that
 * container makes the manager grant superpowers and superweapons and makes the providers rebuild
 * their lists, so tests write progression data and then read the results. The remaining tests
 * cover loading the database, both broken and shipped, and the order in which the installer sets
 * the parts up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Achievements/AchievementDatabase.h"
#include "Achievements/AchievementsInstaller.h"
#include "Achievements/AchievementsManagers.h"
#include "CapturingLog.h"
#include "Data/MailUnlockables.h"
#include "Globe/WorldAssetFormat.h"
#include "PersistentData/ProgressionDataManager.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "Superweapons/DefaultSuperweaponsProvider.h"
#include "TestAssets.h"
#include "TestStaticData.h"
#include "di/Container.h"
#include "reactive/Event.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::Achievements;
using Game::PersistentData::PersistentProgressionData;
using Game::PersistentData::ProgressionDataManager;
using Rockets::WeaponType;
using Type = AchievementType;

// Ids follow the position in the list, starting at 1, so {"USA", "Russia"} become 1 and 2.
std::shared_ptr<Superpowers::SuperpowersInfo> Catalogue(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<const Superpowers::ISuperpowerData>> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto entry = std::make_shared<Superpowers::SuperpowerData>(static_cast<int>(i) + 1);
        entry->SetName(names[i]);
        entries.push_back(entry);
    }
    return std::make_shared<Superpowers::SuperpowersInfo>(entries);
}

// Answers superweapon questions from the `weapons` list and reports no superpower as unlocked, so
// a case depends only on the weapons it names. Its event is never raised here.
struct FixedUnlocks final : IUnlocksMonitor {
    std::vector<WeaponType> weapons;
    Quor::Reactive::Event<const std::string&> unlocked;
    int UnlockedSuperweaponsCount() const override { return static_cast<int>(weapons.size()); }
    int UnlockedSuperpowersCount() const override { return 0; }
    bool IsSuperpowerUnlocked(const std::string&) const override { return false; }
    bool IsSuperweaponUnlocked(WeaponType type) const override {
        return std::find(weapons.begin(), weapons.end(), type) != weapons.end();
    }
    Quor::Reactive::Event<const std::string&>& SuperpowerUnlocked() override { return unlocked; }
};

// The cases refer to these entries by position, so a new entry belongs at the end of its list;
// inserting one would shift the indexes that the cases use.
AchievementDatabase::Lists RuleLists() {
    AchievementDatabase::Lists lists;
    lists.WinAchievements = {
        {"Any", true, false, 3},   // 0
        {"USA", true, false, 2},   // 1
        {"USA", false, true, 4},   // 2: hardcore
        {"USA", false, false, 2},  // 3: plays
    };
    lists.WinAgainstAchievements = {5};
    lists.ConquerAchievements = {{"USA", {1, 2}}};
    return lists;
}

// `data` edits a fresh progression for each case. `current` and `required` are checked in every
// case, and both are 0 for rules that report no progress and for indexes that lead nowhere.
struct RuleCase {
    const char* name;
    AchievementIndex index;
    std::function<void(PersistentProgressionData&)> data;
    std::vector<WeaponType> unlockedWeapons;
    bool unlocked;
    int current;
    int required;
};

TEST(AchievementUnlockChecker, EachTypeUnlocksAndProgressesByItsRule) {
    using Stats = Game::PersistentData::SuperpowerPlayStats;
    const RuleCase cases[] = {
        {"Any with ShouldWin counts games played, not won",
         {Type::PlayMatches, 0},
         [](auto& d) { d.GamesPlayed = 3; },
         {},
         true,
         3,
         3},
        {"Any short of its number",
         {Type::PlayMatches, 0},
         [](auto& d) { d.GamesPlayed = 2; },
         {},
         false,
         2,
         3},
        {"no stats entry", {Type::PlayMatches, 1}, [](auto& d) { d.GamesPlayed = 9; }, {}, false, 0, 2},
        {"no stats entry, hardcore", {Type::PlayMatches, 2}, [](auto&) {}, {}, false, 0, 4},
        {"hardcore won",
         {Type::PlayMatches, 2},
         [](auto& d) {
             // The entry's number is 4, yet one hardcore win is enough and the progress reads 1 of
             // 1. Without any stats the same entry reports 0 of 4, as the case above shows.
             d.SuperpowerPlayStats = {Stats{"USA", 1, 1, true}};
         },
         {},
         true,
         1,
         1},
        {"wins counted when it should win",
         {Type::PlayMatches, 1},
         [](auto& d) {
             // Five games played but one won. This entry counts wins and needs two, so the
             // progress is 1 of 2.
             d.SuperpowerPlayStats = {Stats{"USA", 5, 1, false}};
         },
         {},
         false,
         1,
         2},
        {"plays counted, progress held to the number",
         {Type::PlayMatches, 3},
         [](auto& d) {
             // This entry counts games played, so the lack of wins does not matter. Five plays are
             // shown as 2 of 2 because the progress never exceeds the required number.
             d.SuperpowerPlayStats = {Stats{"USA", 5, 0, false}};
         },
         {},
         true,
         2,
         2},
        {"win against reached",
         {Type::WinAgainst, 0},
         [](auto& d) { d.MaxOpponentsBeaten = 5; },
         {},
         true,
         0,
         0},
        {"win against short",
         {Type::WinAgainst, 0},
         [](auto& d) { d.MaxOpponentsBeaten = 4; },
         {},
         false,
         0,
         0},
        {"conquered",
         {Type::ConquerCountries, 0},
         [](auto& d) { d.ConqueringAchievementsUnlocked = {"USA"}; },
         {},
         true,
         0,
         0},
        {"conquered by another",
         {Type::ConquerCountries, 0},
         [](auto& d) { d.ConqueringAchievementsUnlocked = {"Russia"}; },
         {},
         false,
         0,
         0},
        {"one superweapon short",
         {Type::UnlockAllSuperweapons, 0},
         [](auto&) {},
         {WeaponType::Tsar},
         false,
         1,
         2},
        {"every superweapon",
         {Type::UnlockAllSuperweapons, 0},
         [](auto&) {},
         {WeaponType::Tsar, WeaponType::Trident},
         true,
         2,
         2},
        {"a win with every superpower",
         {Type::WinWithEverySuperpower, 0},
         [](auto& d) {
             // Russia played two games and won one; one win for each catalogue name is enough.
             d.SuperpowerPlayStats = {Stats{"USA", 1, 1, false}, Stats{"Russia", 2, 1, false}};
         },
         {},
         true,
         2,
         2},
        {"a superpower without stats",
         {Type::WinWithEverySuperpower, 0},
         [](auto& d) {
             // Russia has no entry at all, which counts the same as having no win.
             d.SuperpowerPlayStats = {Stats{"USA", 1, 1, false}};
         },
         {},
         false,
         1,
         2},
        {"more stats entries than superpowers",
         {Type::WinWithEverySuperpower, 0},
         [](auto& d) {
             // Atlantis is not in the catalogue. The progress reads 2 of 2, yet the achievement
             // stays locked, so a full progress must not be taken as proof that it is unlocked.
             d.SuperpowerPlayStats = {Stats{"USA", 1, 1, false}, Stats{"Russia", 1, 1, false},
                                      Stats{"Atlantis", 1, 1, false}};
         },
         {},
         false,
         2,
         2},
        {"hardcore with every superpower needs hardcore wins",
         {Type::WinHardcoreWithEverySuperpower, 0},
         [](auto& d) {
             // Both superpowers have a win but only the one with USA was hardcore, so the count is
             // 1 of 2.
             d.SuperpowerPlayStats = {Stats{"USA", 1, 1, true}, Stats{"Russia", 1, 1, false}};
         },
         {},
         false,
         1,
         2},
        {"15 letters",
         {Type::DecipherEndGameMessage, 0},
         [](auto& d) { d.CharactersUnlocked = 15; },
         {},
         false,
         0,
         0},
        {"16 letters",
         {Type::DecipherEndGameMessage, 0},
         [](auto& d) { d.CharactersUnlocked = 16; },
         {},
         true,
         0,
         0},
        {"world peace",
         {Type::AchieveWorldPeace, 0},
         [](auto& d) { d.WorldPeaceAchieved = true; },
         {},
         true,
         0,
         0},
        {"a type outside the list",
         {static_cast<Type>(99), 0},
         [](auto& d) { d.GamesPlayed = 100; },
         {},
         false,
         0,
         0},
        {"an index past its list",
         {Type::PlayMatches, 7},
         [](auto& d) { d.GamesPlayed = 100; },
         {},
         false,
         0,
         0},
    };
    for (const auto& row : cases) {
        // Everything is built anew for each row, so no unlock or statistic carries over from one
        // case to the next.
        auto unlocks = std::make_shared<FixedUnlocks>();
        unlocks->weapons = row.unlockedWeapons;
        const AchievementUnlockChecker checker(
            std::make_shared<AchievementDatabase>(RuleLists()), Catalogue({"USA", "Russia"}),
            std::make_shared<Superweapons::DefaultSuperweaponsProvider>(
                std::vector<WeaponType>{WeaponType::Tsar, WeaponType::Trident}),
            unlocks);
        PersistentProgressionData data;
        row.data(data);
        // Starts at -1 for both numbers, so a rule that leaves the progress untouched fails the
        // comparison with 0.
        auto progress = Platform::AchievementProgress(-1, -1);
        EXPECT_EQ(checker.IsAchievementUnlocked(row.index, data, progress), row.unlocked) << row.name;
        EXPECT_EQ(progress.CurrentProgress, row.current) << row.name;
        EXPECT_EQ(progress.RequiredProgress, row.required) << row.name;
    }
}

// The refreshers over one progression container, a catalogue and bindings, as the application
// binds them.
struct Refreshers {
    std::shared_ptr<ProgressionDataManager> progression = std::make_shared<ProgressionDataManager>();
    // Order matters here too: the names get the ids 1 to 4.
    std::shared_ptr<Superpowers::SuperpowersInfo> catalogue =
        Catalogue({"USA", "Russia", "Brasil", "Israel"});
    std::shared_ptr<AchievementDatabase> database;
    std::shared_ptr<UnlocksInfo> unlocks;
    std::shared_ptr<AchievementUnlockChecker> checker;
    std::shared_ptr<AchievementsListProvider> list;
    std::shared_ptr<SuperpowerAchievementsProvider> perSuperpower;
    std::shared_ptr<UnlocksManager> manager;
    std::vector<std::string> announced;

    // `initial` is the text of the data table that UnlocksInfo and the mail unlocks read. The
    // default starts with USA and a lower case "tsar", and leaves Israel and IronDome to the
    // newsletter.
    explicit Refreshers(AchievementDatabase::Lists lists,
                        const std::string& initial =
                            ">InitialValues\nInitialSuperpowers,USA\n"
                            "InitialSuperweapons,tsar\nMailSuperpowers,Israel\n"
                            "MailSuperweapons,IronDome\n") {
        // The container gets its empty starting data before anything that reads it is built,
        // because every part below shares this one object.
        progression->SetData(nullptr);
        database = std::make_shared<AchievementDatabase>(std::move(lists));
        auto tables = Testing::TestDataRepository(initial);
        auto mail = std::make_shared<Data::MailUnlockables>(*tables);
        unlocks = std::make_shared<UnlocksInfo>(*tables, progression, mail);
        checker = std::make_shared<AchievementUnlockChecker>(
            database, catalogue,
            std::make_shared<Superweapons::DefaultSuperweaponsProvider>(
                std::vector<WeaponType>{WeaponType::Tsar}),
            unlocks);
        list = std::make_shared<AchievementsListProvider>(database, progression, checker);
        perSuperpower =
            std::make_shared<SuperpowerAchievementsProvider>(database, progression, checker, catalogue);
        // Unlock achievements refer to these bindings by position: 0 is Brasil, 1 Israel and 2
        // Russia. Reordering them changes what each entry in UnlockLists grants.
        auto bindings = std::make_shared<Superweapons::SuperweaponsBindingsRepository>(
            std::vector<Superweapons::SuperweaponBinding>{{"Brasil", WeaponType::Infiltrators},
                                                          {"Israel", WeaponType::IronDome},
                                                          {"Russia", WeaponType::Trident}});
        manager =
            std::make_shared<UnlocksManager>(database, progression, checker, unlocks, bindings, catalogue);
        // Added before Start, so an announcement made during start-up would be recorded too. The
        // callback captures `this`, so a Refreshers must stay where it was constructed.
        unlocks->SuperpowerUnlocked().Add([this](const std::string& name) { announced.push_back(name); });
    }
    // Kept apart from the constructor so that a test can load or write progression first. The
    // order is the list first and the manager last, as the installer test below expects.
    void Start() {
        list->Initialize();
        perSuperpower->Initialize();
        manager->Initialize();
    }
    // Changes a copy and writes it back whole, so the refreshers react once to the complete change
    // and not to each field.
    void Write(const std::function<void(PersistentProgressionData&)>& change) {
        auto data = progression->Read();
        change(data);
        progression->Write(data);
    }
};

AchievementDatabase::Lists UnlockLists() {
    AchievementDatabase::Lists lists;
    // The indexes below point into this list: 0 is one game with anyone, 1 and 2 are one and three
    // wins as USA, 3 is a hardcore win and 4 is two games as USA.
    lists.WinAchievements = {{"Any", false, false, 1},
                             {"USA", true, false, 1},
                             {"USA", true, false, 3},
                             {"USA", false, true, 1},
                             {"USA", false, false, 2}};
    lists.WinAgainstAchievements = {3};
    // The second number of each entry is a position in the bindings, not a superpower id. Two
    // entries lead to Russia on purpose, to show that it is granted once.
    lists.UnlockAchievements = {{{Type::PlayMatches, 0}, 0},   // Brasil
                                {{Type::WinAgainst, 0}, 1},    // Israel, also the newsletter's
                                {{Type::PlayMatches, 1}, 2},   // Russia
                                {{Type::PlayMatches, 2}, 2}};  // Russia again
    // Makes three titles from one key, such as "First", "First_Locked" and "First_Unlocked". The
    // main list shows the first, and the list per superpower shows one of the other two.
    auto describe = [&](AchievementCategory category, AchievementIndex index, const std::string& key) {
        lists.Descriptions.push_back({"", category, index, {key, key + "_Locked", key + "_Unlocked"}});
    };
    // The order of these calls is part of what is tested. Unlocks comes first and so leads the
    // categories, and WinUSA3 is put before WinUSA1 so that sorting by priority makes a visible
    // difference.
    describe(AchievementCategory::Unlocks, {Type::PlayMatches, 0}, "First");
    describe(AchievementCategory::PlayAs, {Type::PlayMatches, 2}, "WinUSA3");
    describe(AchievementCategory::PlayAs, {Type::PlayMatches, 1}, "WinUSA1");
    describe(AchievementCategory::Unlocks, {Type::WinAgainst, 0}, "Beat3");
    describe(AchievementCategory::HardcoreMode, {Type::PlayMatches, 3}, "HardcoreUSA");
    describe(AchievementCategory::PlayAs, {Type::PlayMatches, 4}, "PlayUSA2");
    // HardcoreMode has no entry here, which is the case of a category that ends up with an empty
    // name.
    lists.CategoryLocalizations = {{AchievementCategory::PlayAs, "Cat/PlayAs"},
                                   {AchievementCategory::Unlocks, "Cat/Unlocks"}};
    return lists;
}

TEST(UnlocksManager, StartUpUnlocksSilentlyAndEveryLaterWriteAnnouncesEachNewSuperpowerOnce) {
    Refreshers r(UnlockLists());
    auto saved = r.progression->Read();  // as loaded at start-up: Brasil is already earned
    saved.GamesPlayed = 1;
    // Set as loaded data and not through Write, since this is the state the game starts from.
    r.progression->SetData(&saved);
    r.Start();
    EXPECT_TRUE(r.unlocks->IsSuperpowerUnlocked("Brasil"));
    EXPECT_TRUE(r.unlocks->IsSuperweaponUnlocked(WeaponType::Infiltrators));
    EXPECT_TRUE(r.unlocks->IsSuperweaponUnlocked(WeaponType::Tsar)) << "initial values parse ignoring case";
    EXPECT_TRUE(r.announced.empty()) << "start-up raises nothing";

    // Two achievements unlock Russia: one announcement.
    r.Write([](auto& d) { d.SuperpowerPlayStats = {{"USA", 3, 3, false}}; });
    // Three wins as USA satisfy both the one win and the three win entry, and both lead to binding
    // 2.
    EXPECT_EQ(r.announced, (std::vector<std::string>{"Russia"}));
    r.Write([](auto& d) { d.GamesPlayed = 5; });
    EXPECT_EQ(r.announced.size(), 1u) << "a known superpower is not announced again";

    // The newsletter unlocks silently; the achievement that unlocks Israel too then raises nothing.
    r.Write([](auto& d) { d.MailSubmitted = true; });
    r.unlocks->AddMailUnlocks();
    EXPECT_TRUE(r.unlocks->IsSuperpowerUnlocked("Israel"));
    EXPECT_TRUE(r.unlocks->IsSuperweaponUnlocked(WeaponType::IronDome));
    // Three opponents beaten satisfies the entry for Israel, which the newsletter has already
    // granted, so nothing new can be announced.
    r.Write([](auto& d) { d.MaxOpponentsBeaten = 3; });
    EXPECT_EQ(r.announced.size(), 1u);
    // USA from the initial values, Brasil from the loaded game, Russia from the wins and Israel
    // from the newsletter.
    EXPECT_EQ(r.unlocks->UnlockedSuperpowersCount(), 4);
}

TEST(UnlocksInfo, AnUnknownInitialSuperweaponIsLoggedAndLeftOut) {
    // Has to exist before the Refreshers, because the initial values are parsed, and the unknown
    // name logged, while that object is being constructed.
    Testing::CapturingLog log;
    Refreshers r(UnlockLists(), ">InitialValues\nInitialSuperpowers,USA\nInitialSuperweapons,Tsar,Ray Gun\n");
    EXPECT_TRUE(log.Contains("Unrecognized superweapon Ray Gun"));
    EXPECT_EQ(r.unlocks->UnlockedSuperweaponsCount(), 1);
}

TEST(UnlocksManager, ProgressionNamesOutsideTheCatalogueAndMissingBindingsAreLoggedAndEarnNothing) {
    Testing::CapturingLog log;
    auto lists = UnlockLists();
    // There are only three bindings, so position 9 leads nowhere. It shares its achievement with
    // the entry for Brasil, which shows that one bad entry does not stop the good one.
    lists.UnlockAchievements.push_back({{Type::PlayMatches, 0}, 9});
    Refreshers r(std::move(lists));
    r.Write([](auto& d) {
        d.GamesPlayed = 1;
        // Atlantis is placed in both the statistics and the conquests, so that logging it once per
        // place would be noticed.
        d.SuperpowerPlayStats = {{"Atlantis", 1, 1, true}};
        d.ConqueringAchievementsUnlocked = {"Atlantis"};
    });
    r.Start();
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), 2u)
        << "the unknown name once, the missing binding once";
    EXPECT_TRUE(r.unlocks->IsSuperpowerUnlocked("Brasil")) << "the other unlocks stand";
    EXPECT_EQ(r.progression->Read().SuperpowerPlayStats.size(), 1u) << "nothing saved is changed";
}

TEST(AchievementsListProvider, CategoriesKeepTheirFirstAppearanceAndProgressIsTheUnlockedShare) {
    Refreshers r(UnlockLists());
    r.Start();
    const auto& categories = r.list->CategorizedAchievements();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].first, "Cat/Unlocks");
    EXPECT_EQ(categories[1].first, "Cat/PlayAs");
    EXPECT_EQ(categories[2].first, "") << "a category without a localization has an empty name";
    // Inside a category the entries keep the order of their descriptions, even though Beat3 was
    // added after two entries of another category.
    EXPECT_EQ(categories[0].second, (std::vector<AchievementInfo>{{"First", false}, {"Beat3", false}}));
    EXPECT_FLOAT_EQ(r.list->AchievementsProgress(), 0.0f);

    r.Write([](auto& d) {
        d.GamesPlayed = 1;
        d.MaxOpponentsBeaten = 3;
    });
    EXPECT_TRUE(r.list->CategorizedAchievements()[0].second[1].IsUnlocked) << "a write refreshes at once";
    // One game played unlocks First and three opponents beaten unlock Beat3, which makes two of
    // the six descriptions.
    EXPECT_FLOAT_EQ(r.list->AchievementsProgress(), 2.0f / 6.0f);
}

TEST(AchievementsListProvider, ProgressWithoutAchievementsIsNothingUnlocked) {
    Refreshers r(AchievementDatabase::Lists{});
    r.Start();
    EXPECT_TRUE(r.list->CategorizedAchievements().empty());
    // Without this rule the share would be 0 / 0, a NaN that compares equal to nothing.
    EXPECT_EQ(r.list->AchievementsProgress(), 0.0f);
}

TEST(SuperpowerAchievementsProvider, ListsByPriorityKeepingEqualPrioritiesInDescriptionOrder) {
    Refreshers r(UnlockLists());
    int updates = 0;
    r.perSuperpower->AchievementsUpdated().Add([&] { ++updates; });
    r.Start();
    EXPECT_EQ(updates, 1);
    // Two games and one win meet the entries for two plays and for a single win. The three win
    // entry is still short, and the win was not hardcore.
    r.Write([](auto& d) { d.SuperpowerPlayStats = {{"USA", 2, 1, false}}; });
    EXPECT_EQ(updates, 2);
    // Plays (1), single win (2), three wins (3), hardcore (10); "Any" has no superpower.
    EXPECT_EQ(r.perSuperpower->GetAchievementsPerSuperpower("USA"),
              (std::vector<AchievementInfo>{{"PlayUSA2_Unlocked", true},
                                            {"WinUSA1_Unlocked", true},
                                            {"WinUSA3_Locked", false},
                                            {"HardcoreUSA_Locked", false}}));

    auto lists = UnlockLists();
    // Twin points at the same achievement as WinUSA1 and so has the same priority. It is described
    // last and must therefore be listed directly after WinUSA1, which only a stable order ensures.
    lists.Descriptions.push_back(
        {"", AchievementCategory::PlayAs, {Type::PlayMatches, 1}, {"Twin", "Twin_L", "Twin_U"}});
    Refreshers twins(std::move(lists));
    twins.Start();
    const auto& list = twins.perSuperpower->GetAchievementsPerSuperpower("USA");
    ASSERT_EQ(list.size(), 5u) << "two achievements of one priority are both listed";
    // The second Refreshers has its own progression without any games, so the locked titles are
    // expected here.
    EXPECT_EQ(list[1].TitleLoc, "WinUSA1_Locked");
    EXPECT_EQ(list[2].TitleLoc, "Twin_L");
}

TEST(SuperpowerAchievementsProvider,
     ASuperpowerWithoutAchievementsGetsAnEmptyListAndAnUnknownNameOneLoggedError) {
    Testing::CapturingLog log;
    Refreshers r(UnlockLists());
    r.Start();
    EXPECT_TRUE(r.perSuperpower->GetAchievementsPerSuperpower("Israel").empty());
    EXPECT_TRUE(log.Messages(Utilities::Logging::LogSeverity::Error).empty())
        << "a catalogue superpower without entries is no fault";
    EXPECT_TRUE(r.perSuperpower->GetAchievementsPerSuperpower("Atlantis").empty());
    // Asked a second time on purpose: the answer is again an empty list, but the error must not be
    // logged twice.
    EXPECT_TRUE(r.perSuperpower->GetAchievementsPerSuperpower("Atlantis").empty());
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error),
              (std::vector<std::string>{"Invalid superpower: Atlantis"}));
}

TEST(AchievementDatabase, UnusableEntriesAreLoggedAndLeftOutAndABrokenDocumentGivesNone) {
    Testing::CapturingLog log;
    // The country map passed at the end knows only CUB, so XXX cannot be resolved. The conquest
    // itself is kept with the one country that remains.
    const auto database = AchievementDatabase::FromJson(R"({
        "winAchievements": [{"superpower": "USA", "number": 1}],
        "conquerAchievements": [{"superpower": "USA", "countries": ["CUB", "XXX"]}],
        "unlocks": [{"type": "ConquerCountries", "dataIndex": 0, "binding": 2},
                    {"type": "PlayMatches", "dataIndex": 4, "binding": 0}],
        "descriptions": [{"type": "PlayMatches", "dataIndex": 0, "category": "PlayAs", "screen": "A"},
                         {"type": "Dance", "category": "PlayAs"},
                         {"type": "WinAgainst", "dataIndex": 0, "category": "Unlocks"}],
        "categories": "none"})",
                                                        {{"CUB", 42}});
    EXPECT_EQ(database.Descriptions().size(), 1u);
    EXPECT_EQ(database.Descriptions()[0].Localizations.AchievementScreenKey, "A");
    ASSERT_EQ(database.ConquerAchievements().size(), 1u);
    EXPECT_EQ(database.ConquerAchievements()[0].CountryIds, std::vector<std::int32_t>{42});
    EXPECT_EQ(database.UnlockAchievements().size(), 1u);
    // The unlock entry for conquest 0 belongs to USA and carries binding 2. A superpower without
    // such an entry gives -1.
    EXPECT_EQ(database.GetBindingIndexForSuperpowerConquer("USA"), 2);
    EXPECT_EQ(database.GetBindingIndexForSuperpowerConquer("Russia"), -1);
    // One error each for the country XXX, the unlock pointing at index 4 of a list with one entry,
    // the unknown type Dance, the WinAgainst description whose list is empty, and the categories
    // given as text.
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), 5u);

    // Comes after the count above, so that anything logged for the unreadable document cannot
    // change it.
    EXPECT_TRUE(AchievementDatabase::FromJson("{not json", {}).Descriptions().empty());
}

TEST(AchievementDatabase, TheShippedDatabaseUsesEveryRuleAndEveryEntryResolves) {
    Testing::CapturingLog log;
    // The database names countries by ISO code, and the world asset supplies the matching graph
    // ids. Without it no conquest could be resolved, hence the assertion.
    const auto world = Globe::WorldAssetFormat::Load(Testing::AssetsFolder() / "Globe" / "world.qvw");
    ASSERT_TRUE(world);
    AchievementDatabase::CountryIds countries;
    for (const auto& [code, id] : world->GraphIdsByIsoCode()) {
        countries.emplace(code, id);
    }
    const auto database =
        AchievementDatabase::Load(Testing::AssetsFolder() / "Achievements" / "Achievements.json", countries);
    EXPECT_TRUE(log.Messages(Utilities::Logging::LogSeverity::Error).empty());
    std::set<Type> types;
    for (const auto& description : database.Descriptions()) {
        types.insert(description.Index.Type);
    }
    // The set holds each type once, so equal sizes mean that every named type has at least one
    // description.
    EXPECT_EQ(types.size(), AchievementTypeNames.size());
    const auto bindings = Superweapons::SuperweaponsBindingsRepository::Load(
        Testing::AssetsFolder() / "Superweapons" / "SuperweaponBindings.json");
    for (const auto& criteria : database.UnlockAchievements()) {
        // A negative index becomes a huge number in the cast, so this single check covers both
        // ends. It is an assertion because the next line indexes with the value.
        ASSERT_LT(static_cast<std::size_t>(criteria.SuperweaponBindingIndex), bindings.Bindings().size());
        EXPECT_NE(bindings.Bindings()[static_cast<std::size_t>(criteria.SuperweaponBindingIndex)].Superpower,
                  "Australia")
            << "the newsletter's superpower";
    }
    for (const auto& conquest : database.ConquerAchievements()) {
        // A country code that could not be resolved would be left out, so three ids also show that
        // none was lost.
        EXPECT_EQ(conquest.CountryIds.size(), 3u) << conquest.SuperpowerName;
    }
}

}  // namespace

namespace {

// Follows one write through the whole chain: beating one opponent grants binding 0, that binding
// unlocks Trident, and Trident completes the set of superweapons that the only description asks
// for. The lists have to show this after the same write. The unnamed namespace is the one opened
// above, which is why WeaponType and Catalogue can be used here.
TEST(AchievementsInstaller, RefreshersInitializeInOrderAndTheListsSeeTheUnlocksOfTheSameWrite) {
    using namespace Quorvel;
    using namespace Quorvel::Achievements;
    auto progression = std::make_shared<Game::PersistentData::ProgressionDataManager>();
    progression->SetData(nullptr);
    AchievementDatabase::Lists lists;
    lists.WinAgainstAchievements = {1};
    lists.UnlockAchievements = {{{AchievementType::WinAgainst, 0}, 0}};
    lists.Descriptions = {
        {"", AchievementCategory::Unlocks, {AchievementType::UnlockAllSuperweapons, 0}, {"All", "", ""}}};
    auto root = Quor::DI::Container::CreateRoot("Root");
    // The pointers are converted to the bound interface by hand, so that each instance has exactly
    // the type its binding is declared with.
    root->Bind<UnlocksInfo::ProgressionAccess>().FromInstance(
        std::shared_ptr<UnlocksInfo::ProgressionAccess>(progression));
    root->Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(
        std::shared_ptr<Quor::DataManagement::IDataRepositoryReader>(Testing::TestDataRepository(
            ">InitialValues\nInitialSuperpowers,USA\nInitialSuperweapons,Tsar\n")));
    root->Bind<Superpowers::ISuperpowersReader>().FromInstance(
        std::shared_ptr<Superpowers::ISuperpowersReader>(Catalogue({"USA", "Russia"})));
    root->Bind<Superweapons::ISuperweaponsProvider>().FromInstance(
        std::shared_ptr<Superweapons::ISuperweaponsProvider>(
            std::make_shared<Superweapons::DefaultSuperweaponsProvider>(
                std::vector<WeaponType>{WeaponType::Tsar, WeaponType::Trident})));
    root->Install(AchievementsInstaller(std::make_shared<AchievementDatabase>(std::move(lists)),
                                        {{"Russia", WeaponType::Trident}}));
    root->Start();
    auto late = root->ResolveAll<AsyncLoading::ILateInitializable>();
    ASSERT_EQ(late.size(), 3u);
    // The list interface does not itself lead to ILateInitializable, so the comparison goes
    // through the concrete object with a dynamic cast. The manager is resolved by its own class
    // and needs only a static one.
    EXPECT_EQ(late[0].get(), dynamic_cast<AsyncLoading::ILateInitializable*>(
                                 root->Resolve<IAchievementsListProvider>().get()));
    EXPECT_EQ(late[2].get(),
              static_cast<AsyncLoading::ILateInitializable*>(root->Resolve<UnlocksManager>().get()));
    // The test does the late initialization itself, in the order the container returned, before
    // any progression is written.
    for (const auto& initializer : late) {
        initializer->Initialize();
    }
    auto list = root->Resolve<IAchievementsListProvider>();
    // Only Tsar comes from the initial values, so one of the two superweapons is still locked.
    EXPECT_FALSE(list->CategorizedAchievements()[0].second[0].IsUnlocked);

    auto data = progression->Read();
    data.MaxOpponentsBeaten = 1;
    progression->Write(data);
    EXPECT_TRUE(root->Resolve<IUnlocksMonitor>()->IsSuperweaponUnlocked(WeaponType::Trident));
    EXPECT_TRUE(list->CategorizedAchievements()[0].second[0].IsUnlocked) << "refreshed after the unlocks";
    // The single description is now unlocked, so the share is 1 of 1.
    EXPECT_FLOAT_EQ(list->AchievementsProgress(), 1.0f);
    root->Dispose();
}

}  // namespace
