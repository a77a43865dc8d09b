// Checks the shipped data set against the names the game reads: every table (with its exact name,
// leading blanks included), every instance and value exists, and the values parse as their readers
// parse them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Data/MailUnlockables.h"
#include "Data/StaticData.h"
#include "Globe/WorldAssetFormat.h"
#include "Rockets/WeaponType.h"
#include "ShippedDataSet.h"
#include "TestAssets.h"
#include "data-management/Generated/Tables.h"
#include "data-management/NumberParsing.h"
#include "text/Ascii.h"

namespace {

using namespace Quor::DataManagement;
using Quor::DataManagement::Generated::Tables;
using Quorvel::Data::DataAssetsLoader;
using Quorvel::Data::DataRepositoryInstaller;
using Quorvel::Text::ToLowerAscii;
using ::testing::IsEmpty;

// Holds views, not copies: the names must outlive it, as the generated constants do.
struct TableNames {
    std::string_view table;
    std::vector<std::string_view> instances;
    std::vector<std::string_view> headers;
};

// Takes instances and headers from the generated type T. The table's own name is passed
// separately, since it is the exact text the repository is asked for.
template <typename T>
TableNames Names(std::string_view table) {
    return {table,
            {T::Instances::All.begin(), T::Instances::All.end()},
            {T::Headers::All.begin(), T::Headers::All.end()}};
}

// Every table the game reads, by its constant.
std::vector<TableNames> AllTables() {
    // A table the game starts to read has to be added here, or its instances and values are not
    // checked. TypedColumns also looks up headers in this list.
    return {Names<Tables::Construction>(Tables::CONSTRUCTION),
            Names<Tables::Superpowers>(Tables::SUPERPOWERS),
            Names<Tables::Nations>(Tables::NATIONS),
            Names<Tables::Bots>(Tables::BOTS),
            Names<Tables::Input>(Tables::INPUT),
            Names<Tables::Abilities>(Tables::ABILITIES),
            Names<Tables::GameSettings>(Tables::GAME_SETTINGS),
            Names<Tables::Diplomacy>(Tables::DIPLOMACY),
            Names<Tables::InitialValues>(Tables::INITIAL_VALUES),
            Names<Tables::MigrationOthers>(Tables::MIGRATION_OTHERS),
            Names<Tables::Ads>(Tables::ADS),
            Names<Tables::WorldPopulation>(Tables::WORLD_POPULATION),
            Names<Tables::Rockets>(Tables::ROCKETS),
            Names<Tables::Research>(Tables::RESEARCH),
            Names<Tables::Offenders>(Tables::OFFENDERS),
            Names<Tables::Defenders>(Tables::DEFENDERS),
            Names<Tables::Effects>(Tables::EFFECTS),
            Names<Tables::Variables>(Tables::VARIABLES),
            Names<Tables::Irbmchildren>(Tables::IRBMCHILDREN),
            Names<Tables::CobaltBomb>(Tables::COBALT_BOMB),
            Names<Tables::SemeyLauncher>(Tables::SEMEY_LAUNCHER),
            Names<Tables::Infiltrators>(Tables::INFILTRATORS),
            Names<Tables::StealthBomber>(Tables::STEALTH_BOMBER),
            Names<Tables::Tsar>(Tables::TSAR),
            Names<Tables::DirtyBomb>(Tables::DIRTY_BOMB),
            Names<Tables::Hypersonic>(Tables::HYPERSONIC),
            Names<Tables::IronDome>(Tables::IRON_DOME),
            Names<Tables::KaliStorm>(Tables::KALI_STORM),
            Names<Tables::DamascusBurner>(Tables::DAMASCUS_BURNER),
            Names<Tables::Trident>(Tables::TRIDENT),
            Names<Tables::SolarLaser>(Tables::SOLAR_LASER),
            Names<Tables::Tutorial>(Tables::TUTORIAL),
            Names<Tables::Superweapons>(Tables::SUPERWEAPONS),
            Names<Tables::Migrations>(Tables::MIGRATIONS)};
}

// Each kind stands for one way of reading a value in ValuesParseAsTheirReadersParseThem. A new
// kind needs its own case there.
enum class Kind { Float, Int, ULong, FloatList, Text, WeaponName };

// One column of a table; its kind applies to the value in every row of that table.
struct Column {
    std::string_view table;
    std::string_view header;
    Kind kind;
};

// How the readers parse each value. Columns not listed are texts read as they are, possibly empty.
std::vector<Column> TypedColumns() {
    std::vector<Column> columns;
    // Adds all columns of one table, taking its headers from AllTables. With only COUNT listed for
    // IRBMCHILDREN, that column becomes Int and the others Float; an empty list makes them all
    // Float. A table that AllTables does not hold would add nothing, without an error.
    auto single = [&](std::string_view table, std::initializer_list<std::string_view> ints) {
        // Every value of a single-instance table is a number; the listed ones are integers.
        for (const auto& table_names : AllTables()) {
            if (table_names.table != table) {
                continue;
            }
            for (auto header : table_names.headers) {
                bool isInt = std::find(ints.begin(), ints.end(), header) != ints.end();
                columns.push_back({table, header, isInt ? Kind::Int : Kind::Float});
            }
        }
    };
    using S = Tables::Superpowers::Headers;
    using B = Tables::Bots::Headers;
    single(Tables::CONSTRUCTION, {});
    single(Tables::SUPERPOWERS, {S::DEFAULT_ENEMY_SUPERPOWERS, S::MIN_ENEMIES_COUNT, S::MAX_ENEMIES_COUNT,
                                 S::DRAVEL_MIN_ROCKETS, S::MIN_ENEMIES_HARDCORE});
    single(Tables::NATIONS, {Tables::Nations::Headers::MAX_SILO_CAPACITY});
    single(Tables::BOTS, {B::ACTIONS_PER_MINUTE, B::HARDCORE_ACTIONS_PER_MINUTE, B::PERCEPTIONS_PER_MINUTE,
                          B::MIN_AGGRESSIVE_DRAVEL_ROCKETS, B::MIN_DEFENSIVE_DRAVEL_ROCKETS,
                          B::COMMON_SENSE_MIN_NATIONS, B::LATE_GAME_MIN_NATIONS});
    single(Tables::INPUT, {});
    single(Tables::ABILITIES, {});
    single(Tables::GAME_SETTINGS, {});
    single(Tables::DIPLOMACY,
           {Tables::Diplomacy::Headers::MAX_TREATY_MEMBERS, Tables::Diplomacy::Headers::TALKS_DURATION,
            Tables::Diplomacy::Headers::MAX_NATION_DIFFERENCE});
    single(Tables::ADS, {Tables::Ads::Headers::BONUS_RESEARCH_COUNT});
    single(Tables::IRBMCHILDREN, {Tables::Irbmchildren::Headers::COUNT});
    single(Tables::COBALT_BOMB, {});
    single(Tables::SEMEY_LAUNCHER, {Tables::SemeyLauncher::Headers::ROCKET_AMOUNT});
    single(Tables::INFILTRATORS, {});
    single(Tables::STEALTH_BOMBER, {});
    single(Tables::TSAR, {});
    single(Tables::DIRTY_BOMB, {});
    single(Tables::HYPERSONIC, {});
    single(Tables::IRON_DOME, {});
    single(Tables::KALI_STORM, {});
    single(Tables::DAMASCUS_BURNER, {Tables::DamascusBurner::Headers::CHILDREN_COUNT,
                                     Tables::DamascusBurner::Headers::EXPLOSIONS_TO_DESTROY_NATION});
    single(Tables::TRIDENT,
           {Tables::Trident::Headers::ATTACKS_COUNT, Tables::Trident::Headers::DECOYS_COUNT});
    single(Tables::SOLAR_LASER, {});
    // The only column read as an unsigned long.
    columns.push_back(
        {Tables::WORLD_POPULATION, Tables::WorldPopulation::Headers::WORLD_POPULATION, Kind::ULong});
    columns.push_back(
        {Tables::INITIAL_VALUES, Tables::InitialValues::Headers::INITIAL_SUPERPOWERS, Kind::Text});
    columns.push_back({Tables::INITIAL_VALUES, Tables::InitialValues::Headers::MAIL_SUPERPOWERS, Kind::Text});
    // One cell can hold several weapon names, and each of them has to name a weapon type.
    columns.push_back(
        {Tables::INITIAL_VALUES, Tables::InitialValues::Headers::MAIL_SUPERWEAPONS, Kind::WeaponName});
    // For both migration tables, listing a column as Text means no more than that its cells may
    // not be empty.
    for (auto header : Tables::MigrationOthers::Headers::All) {
        columns.push_back({Tables::MIGRATION_OTHERS, header, Kind::Text});
    }
    for (auto header : Tables::Migrations::Headers::All) {
        columns.push_back({Tables::MIGRATIONS, header, Kind::Text});
    }
    using R = Tables::Rockets::Headers;
    columns.push_back({Tables::ROCKETS, R::LOC_KEY, Kind::Text});
    columns.push_back({Tables::ROCKETS, R::COOLDOWN, Kind::Float});
    // A list rather than a single number: build times are given per level, and
    // WeaponRowsNameWeaponTypesWithPathsAndLevels checks that the list is long enough.
    columns.push_back({Tables::ROCKETS, R::BUILD_TIME, Kind::FloatList});
    using O = Tables::Offenders::Headers;
    columns.push_back({Tables::OFFENDERS, O::HIT_POINTS, Kind::Int});
    for (auto header : {O::MIN_GLOBE_RANGE, O::IMPACT_RATIO, O::COUNTRY_DAMAGE, O::EVADE_CHANCE}) {
        columns.push_back({Tables::OFFENDERS, header, Kind::Float});
    }
    // Delivery time and maximum range also depend on the level, unlike the single values above.
    columns.push_back({Tables::OFFENDERS, O::DELIVERY_TIME, Kind::FloatList});
    columns.push_back({Tables::OFFENDERS, O::MAX_GLOBE_RANGE, Kind::FloatList});
    using D = Tables::Defenders::Headers;
    columns.push_back({Tables::DEFENDERS, D::DEFENSE_RANGE, Kind::Float});
    columns.push_back({Tables::DEFENDERS, D::REACTION_TIME, Kind::FloatList});
    columns.push_back({Tables::DEFENDERS, D::ROCKET_DAMAGE, Kind::Float});
    using Re = Tables::Research::Headers;
    columns.push_back({Tables::RESEARCH, Re::DESC, Kind::Text});
    columns.push_back({Tables::RESEARCH, Re::LEVEL, Kind::Int});
    columns.push_back({Tables::RESEARCH, Re::BUTTON_ID, Kind::Int});
    for (auto header : {Re::OFFENSE, Re::DEFENSE, Re::PRODUCTION}) {
        columns.push_back({Tables::RESEARCH, header, Kind::Float});
    }
    // Each superweapon column is a plain float, so a new column in this table is covered without a
    // change here.
    for (auto header : Tables::Superweapons::Headers::All) {
        columns.push_back({Tables::SUPERWEAPONS, header, Kind::Float});
    }
    return columns;
}

// Loads the data set once and shares it between the tests of the suite, while the log is new for
// each test. Many readers return a fallback when a value does not parse, so the tests end by
// requiring that nothing was logged.
class ShippedDataSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This log exists only while the data set loads. Its messages are copied out before it is
        // destroyed, so that the first test can still check them.
        Quorvel::Testing::CapturingLog log;
        repository_ = Quorvel::Testing::ShippedDataSet();
        startupLog_ = log.Messages();
    }
    // Releases the repository when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { repository_.reset(); }

    const std::vector<std::string>& Instances(std::string_view table) {
        return repository_->GetInstances(table);
    }
    DataRecord Read(std::string_view table, std::string_view instance, std::string_view value) {
        return repository_->Read(table, instance, value);
    }

    static std::shared_ptr<DataRepository> repository_;
    static std::vector<std::string> startupLog_;
    // Not static: the framework makes a new fixture object for each test, so a test sees only its
    // own messages, not those of the loading or of another test.
    Quorvel::Testing::CapturingLog log;
};

std::shared_ptr<DataRepository> ShippedDataSet::repository_;
std::vector<std::string> ShippedDataSet::startupLog_;

TEST_F(ShippedDataSet, ParsesWithoutErrorsAndStaticDataReadsEveryValue) {
    // Messages from loading are checked here once; the other tests do not see them.
    EXPECT_THAT(startupLog_, IsEmpty());
    // Constructing these two objects is itself the check: a value they cannot read shows up in the
    // log below.
    Quorvel::Data::StaticData data(*repository_);
    Quorvel::Data::MailUnlockables mail(*repository_);
    EXPECT_THAT(log.Messages(), IsEmpty());
    EXPECT_GT(data.MaxSiloCapacity(), 0);
    EXPECT_GT(data.BotsAPM(), 0);
    // Together with the next line this orders the enemy counts: minimum, default, maximum.
    EXPECT_LE(data.MinEnemiesCount(), data.DefaultEnemiesCount());
    EXPECT_LE(data.DefaultEnemiesCount(), data.MaxEnemiesCount());
    EXPECT_FALSE(mail.SuperweaponsNames().empty());
}

TEST_F(ShippedDataSet, HoldsEveryTableInstanceAndValue) {
    for (const auto& table : AllTables()) {
        SCOPED_TRACE(std::string(table.table));
        // An assertion rather than an expectation, because without the table each read below would
        // fail for the same reason.
        ASSERT_NO_THROW(repository_->GetReadOnlyTable(table.table))
            << "missing table '" << table.table << "'";
        for (auto instance : table.instances) {
            for (auto header : table.headers) {
                // The value is dropped on purpose. Instances and headers are tried in all
                // combinations, and a missing one has to show up in the log checked at the end.
                Read(table.table, instance, header);
            }
        }
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(ShippedDataSet, ValuesParseAsTheirReadersParseThem) {
    for (const auto& column : TypedColumns()) {
        // Goes through the rows the data set really has, not only those the generated constants
        // name, so additional rows must parse too.
        for (const auto& instance : Instances(column.table)) {
            SCOPED_TRACE(std::string(column.table) + " / " + instance + " / " + std::string(column.header));
            DataRecord record = Read(column.table, instance, column.header);
            switch (column.kind) {
                case Kind::Float:
                    // The fallback 0 is not looked at, since 0 can also be a proper value. A
                    // number that cannot be parsed is noticed through the log instead.
                    record.GetFloat(0);
                    break;
                case Kind::Int:
                    record.GetInt(0);
                    break;
                case Kind::ULong:
                    record.GetULong(0);
                    break;
                case Kind::FloatList:
                    // An empty list has nothing to misparse and might pass unnoticed, so at least
                    // one value is required explicitly.
                    EXPECT_FALSE(record.Values().empty());
                    record.GetFloatArray(0);
                    break;
                case Kind::Text:
                    // Any text will do as long as there is some.
                    EXPECT_FALSE(record.Values().empty());
                    break;
                case Kind::WeaponName:
                    // Each name is parsed by itself; an empty list passes.
                    for (const auto& value : record.Values()) {
                        EXPECT_TRUE(Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<
                                        Quorvel::Rockets::WeaponType>(value)
                                        .has_value())
                            << value;
                    }
                    break;
            }
        }
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// Lowers both sides when case is ignored, so "plane" matches "Plane" with true but not with false.
// Only ASCII letters are folded.
bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> names, bool ignoreCase) {
    std::string key = ignoreCase ? ToLowerAscii(text) : text;
    for (auto name : names) {
        if ((ignoreCase ? ToLowerAscii(name) : std::string(name)) == key) {
            return true;
        }
    }
    return false;
}

TEST_F(ShippedDataSet, WeaponRowsNameWeaponTypesWithPathsAndLevels) {
    // In these four tables the row ids themselves are weapon names, so a misspelt row would belong
    // to no weapon.
    for (auto table : {Tables::ROCKETS, Tables::OFFENDERS, Tables::DEFENDERS, Tables::SUPERWEAPONS}) {
        for (const auto& id : Instances(table)) {
            EXPECT_TRUE(
                Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Quorvel::Rockets::WeaponType>(id)
                    .has_value())
                << table << ": " << id;
        }
    }
    for (auto table : {Tables::OFFENDERS, Tables::DEFENDERS}) {
        for (const auto& id : Instances(table)) {
            // The offenders' header constant is used for both tables, so the defenders' path
            // column must have the same name.
            auto trajectory = Read(table, id, Tables::Offenders::Headers::TRAJECTORY).ToString();
            EXPECT_TRUE(IsOneOf(
                trajectory,
                {"OffensiveRocket", "DefensiveRocket", "Spherical", "Straight", "Plane", "Directional"},
                true))
                << id << ": " << trajectory;
        }
    }
    // The per-level lists of the rockets nations build reach the highest level research gives.
    int highest = 1;
    for (const auto& id : Instances(Tables::EFFECTS)) {
        auto key = Read(Tables::EFFECTS, id, Tables::Effects::Headers::KEY).ToString();
        // Effect keys are compared with their exact case.
        if (IsOneOf(key, {"Cruise", "IRBM", "ICBM"}, false)) {
            // One maximum over all three rockets. If Cruise reaches level 3 and the others level
            // 2, the lists of all three still need 3 entries.
            highest = std::max(highest, Read(Tables::EFFECTS, id, Tables::Effects::Headers::VALUE).GetInt(0));
        }
    }
    for (auto rocket : {"Cruise", "IRBM", "ICBM"}) {
        // There must be an entry for each level up to the highest. Longer lists are fine.
        EXPECT_GE(Read(Tables::ROCKETS, rocket, Tables::Rockets::Headers::BUILD_TIME).Values().size(),
                  highest);
        EXPECT_GE(Read(Tables::OFFENDERS, rocket, Tables::Offenders::Headers::DELIVERY_TIME).Values().size(),
                  highest);
        EXPECT_GE(
            Read(Tables::OFFENDERS, rocket, Tables::Offenders::Headers::MAX_GLOBE_RANGE).Values().size(),
            highest);
    }
    // Among the defenders only the Cruise row is held to the research levels; the reaction times
    // of the others may be shorter lists.
    EXPECT_GE(Read(Tables::DEFENDERS, "Cruise", Tables::Defenders::Headers::REACTION_TIME).Values().size(),
              highest);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(ShippedDataSet, ResearchTreeEffectsAndStartingValuesAreConsistent) {
    // Holds the ids of the rows already passed, in table order.
    std::set<std::string> earlier;
    for (const auto& id : Instances(Tables::RESEARCH)) {
        SCOPED_TRACE(id);
        auto tree = Read(Tables::RESEARCH, id, Tables::Research::Headers::TREE).ToString();
        EXPECT_TRUE(IsOneOf(tree, {"None", "Nation", "Recon", "Efficiency", "Missile", "SuperWeapon"}, false))
            << tree;
        for (const auto& requirement :
             Read(Tables::RESEARCH, id, Tables::Research::Headers::REQUIREMENT).Values()) {
            // A requirement has to name a row above its own. As the id is added only after this
            // check, a research can neither require itself nor be part of a circle.
            EXPECT_TRUE(earlier.count(std::string(requirement)))
                << "requirement " << requirement << " must come earlier";
        }
        earlier.insert(id);
        // Research and effects are joined by id: each research needs an effect row of the same
        // name with exactly one key.
        EXPECT_THAT(Read(Tables::EFFECTS, id, Tables::Effects::Headers::KEY).Values(), ::testing::SizeIs(1));
    }
    // The type cell of a row decides how its value cell is read. "int", "float" and "bool" are
    // matched exactly, so "Int" or an empty type is a failure of its own, apart from values that
    // do not parse.
    auto checkTyped = [&](std::string_view table, const std::string& id, std::string_view typeHeader,
                          std::string_view valueHeader) {
        auto type = Read(table, id, typeHeader).ToString();
        auto value = Read(table, id, valueHeader);
        if (type == "int") {
            value.GetInt(0);
        } else if (type == "float") {
            value.GetFloat(0);
        } else if (type == "bool") {
            value.GetBool(false);
        } else {
            ADD_FAILURE() << table << " / " << id << " has the type '" << type << "'";
        }
    };
    for (const auto& id : Instances(Tables::EFFECTS)) {
        checkTyped(Tables::EFFECTS, id, Tables::Effects::Headers::TYPE, Tables::Effects::Headers::VALUE);
    }
    for (const auto& id : Instances(Tables::VARIABLES)) {
        checkTyped(Tables::VARIABLES, id, Tables::Variables::Headers::TYPE,
                   Tables::Variables::Headers::VALUE);
    }
    // The row id is in capitals but the key is not. The comparison is exact, so the key must keep
    // this spelling.
    EXPECT_EQ(Read(Tables::EFFECTS, "SUPERWEAPON_1", Tables::Effects::Headers::KEY).ToString(),
              "Superweapon_1");
    EXPECT_EQ(Read(Tables::EFFECTS, "SUPERWEAPON_2", Tables::Effects::Headers::KEY).ToString(),
              "Superweapon_2");

    const auto& pages = Instances(Tables::TUTORIAL);
    for (const auto& page : pages) {
        // A page may lead to several pages, or to none at the end of a path. Unlike research, the
        // pages may come in any order, so links back are allowed.
        for (const auto& next : Read(Tables::TUTORIAL, page, Tables::Tutorial::Headers::NEXT).Values()) {
            EXPECT_NE(std::find(pages.begin(), pages.end(), next), pages.end()) << page << " -> " << next;
        }
    }
    // The table's name is also the name of its single row, hence the same constant twice.
    for (const auto& value : Read(Tables::INITIAL_VALUES, Tables::INITIAL_VALUES,
                                  Tables::InitialValues::Headers::INITIAL_SUPERWEAPONS)
                                 .Values()) {
        bool known = false;
        for (const auto& entry : Quorvel::Rockets::WeaponTypeNames) {
            // Case is ignored here, unlike in the checks of effect keys and research trees.
            known = known || ToLowerAscii(entry.name) == ToLowerAscii(value);
        }
        EXPECT_TRUE(known) << value;
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// World-space distances only mean what they were authored to mean on a globe of the radius they
// were authored for: the data set states that radius, and it must be the world asset's.
TEST_F(ShippedDataSet, WorldSpaceDistancesAssumeTheWorldAssetsRadius) {
    const auto world =
        Quorvel::Globe::WorldAssetFormat::Load(Quorvel::Testing::AssetsFolder() / "Globe" / "world.qvw");
    // Must stop the test on failure, since world is dereferenced below.
    ASSERT_TRUE(world.has_value());
    // Read by literal names: this table is not in AllTables, so this is the only place where its
    // value is checked.
    const float authoredFor = Read("Globe", "Globe", "Radius").GetFloat(0);
    EXPECT_FLOAT_EQ(authoredFor, world->Radius)
        << "the tables assume a globe radius of " << authoredFor << ", the world asset has " << world->Radius;
    // An interceptor reaches less than across the globe.
    for (const auto& id : Instances(Tables::DEFENDERS)) {
        const float range =
            Read(Tables::DEFENDERS, id, Tables::Defenders::Headers::DEFENSE_RANGE).GetFloat(0);
        // Also catches a range that could not be read, since the fallback is 0.
        EXPECT_GT(range, 0.0f) << id;
        // Twice the radius is the globe's diameter, the longest straight line between two of its
        // points. With a radius of 10, a range of 20 or more would cover the whole globe from
        // anywhere.
        EXPECT_LT(range, 2.0f * world->Radius) << id;
    }
    EXPECT_THAT(log.Messages(), IsEmpty());
}

}  // namespace
