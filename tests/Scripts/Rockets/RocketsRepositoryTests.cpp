/*
 * Checks how the rocket tables become lookups by weapon type, and what is logged and used instead
 * when a cell is bad. Small CSV texts go through DataRepositoryInstaller into a data repository,
 * from which RocketsRepository or IRBMChildrenData is read. Tests that look at messages build a
 * CapturingLog before that read, because faults are reported while the tables load. One test sends
 * the shipped tables down the same path and expects no error, and the last one pins the equality
 * and hash of WeaponTypeLevel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataRepositoryInstaller.h"
#include "Rockets/IRBMChildrenData.h"
#include "Rockets/RocketsRepository.h"
#include "Rockets/WeaponTypeLevel.h"
#include "ShippedDataSet.h"
#include "data-management/Generated/Tables.h"
#include "logging/LogSeverity.h"

namespace {

using namespace Quorvel::Rockets;
using Quorvel::Data::DataRepositoryInstaller;
using Quorvel::Data::TextAsset;
using Quorvel::Testing::CapturingLog;
using Quorvel::Trajectories::TrajectoryType;
using Quorvel::Utilities::Logging::LogSeverity;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds a data repository from in-memory tables. Tests that make a RocketsRepository from the
// result keep it in a local for as long as that repository is used.
std::shared_ptr<Quor::DataManagement::DataRepository> Data(std::vector<TextAsset> documents) {
    return DataRepositoryInstaller(std::move(documents)).Initialize();
}

// One of each fault a table can hold, beside rows that read cleanly.
std::vector<TextAsset> FaultyTables() {
    // A row with an empty Id continues the row above it and adds an entry to the per-level columns
    // it fills: Cruise's MaxGlobeRange of 0.15 followed by 0.2 becomes {0.15, 0.2}. Tsar has no
    // such row, so its columns stay at one entry.
    return {
        {"Rockets", "Id,LocKey,Cooldown,BuildTime\nCruise,CruiseName,4,6\n,,,5\n"},
        {"Offenders",
         "Id,HitPoints,MinGlobeRange,ImpactRatio,CountryDamage,DeliveryTime,MaxGlobeRange,EvadeChance,"
         "Trajectory\n"
         "Cruise,3,0.05,10,0.5,8,0.15,0.2,offensiverocket\n"
         ",,,,,7,0.2,,\n"
         "IRBM,2.5,0,4,0.6,14,0.35,0.25,Sideways\n"
         ",,,,,12,0.4,,\n"
         "icbm,3,0.1,6,0.8,25,1,0.35,OffensiveRocket\n"
         "Tsar,6,0.05,12,1.2,30,1,0.3,Plane\n"},
        {"Defenders",
         "Id,DefenseRange,ReactionTime,RocketDamage,Trajectory\nCruise,1.75,3,1,Nowhere\n,,2.5,,\n"},
    };
}

TEST(RocketsRepositoryTest, ReadsRowsAndLogsEachFaultWithItsDefault) {
    const auto data = Data(FaultyTables());
    CapturingLog log;
    // The 2 is the number of research levels that the per-level columns are checked against.
    const RocketsRepository repository(*data, 2);

    const auto& cruise = repository.GetOffenderData(WeaponType::Cruise);
    EXPECT_EQ(cruise.Type(), WeaponType::Cruise);
    // ImpactRatio is in degrees in the table and comes out in radians: 10 * pi / 180 = 0.17453292.
    EXPECT_NEAR(cruise.ImpactRadius(), 0.17453292f, 1e-7f);
    EXPECT_FLOAT_EQ(cruise.HitPoints(), 3.0f);
    EXPECT_EQ(cruise.Trajectory(), TrajectoryType::OffensiveRocket);
    EXPECT_FLOAT_EQ(cruise.MinGlobeRange(), 0.05f);
    EXPECT_THAT(cruise.MaxGlobeRange(), ElementsAre(FloatEq(0.15f), FloatEq(0.2f)));
    EXPECT_THAT(cruise.DeliveryTime(), ElementsAre(FloatEq(8.0f), FloatEq(7.0f)));
    EXPECT_FLOAT_EQ(cruise.EvadeChance(), 0.2f);
    EXPECT_FLOAT_EQ(cruise.CountryDamage(), 0.5f);

    // Hit points are whole numbers: 2.5 is no integer and reads as 0.
    const auto& irbm = repository.GetOffenderData(WeaponType::IRBM);
    EXPECT_FLOAT_EQ(irbm.HitPoints(), 0.0f);
    EXPECT_TRUE(log.Contains("Data doesn't contain an integer. Record State: 2.5"));
    EXPECT_EQ(irbm.Trajectory(), TrajectoryType::OffensiveRocket);
    EXPECT_TRUE(
        log.Contains("No valid trajectory type specified for offender: IRBM. Trajectory type: Sideways!"));

    // Row ids are exact: "icbm" names no weapon.
    EXPECT_TRUE(log.Contains("Failed to parse rocket type icbm"));
    // A row whose id fails to parse is dropped, not stored under some default type, so IsOffender
    // is false and the getter throws. Code that may hold a type without a row can ask IsOffender
    // first.
    EXPECT_FALSE(repository.IsOffender(WeaponType::ICBM));
    EXPECT_THROW((void)repository.GetOffenderData(WeaponType::ICBM), std::out_of_range);

    // A bad defender path falls back to the offensive one as well.
    const auto& defender = repository.GetDefenderData(WeaponType::Cruise);
    EXPECT_EQ(defender.Trajectory(), TrajectoryType::OffensiveRocket);
    EXPECT_TRUE(
        log.Contains("No valid trajectory type specified for defender: Cruise. Trajectory type: Nowhere!"));
    EXPECT_FLOAT_EQ(defender.DefenseRange(), 1.75f);
    EXPECT_THAT(defender.ReactionTime(), ElementsAre(FloatEq(3.0f), FloatEq(2.5f)));
    EXPECT_FLOAT_EQ(defender.RocketDamage(), 1.0f);
    EXPECT_FALSE(repository.IsDefender(WeaponType::IronDome_CHILD));

    const auto& rocket = repository.GetByType(WeaponType::Cruise);
    EXPECT_EQ(rocket.LocKey(), "CruiseName");
    EXPECT_THAT(rocket.BuildTime(), ElementsAre(FloatEq(6.0f), FloatEq(5.0f)));
    EXPECT_FLOAT_EQ(rocket.Cooldown(), 4.0f);
    // Tsar has an Offenders row but none in Rockets. The tables are looked up separately, so a
    // type known to one getter can still throw from another.
    EXPECT_THROW((void)repository.GetByType(WeaponType::Tsar), std::out_of_range);
}

// A level index can ask for any research level: a column shorter than the highest one is logged
// when the tables load, and reading past its end gives its last entry rather than failing mid-match.
TEST(RocketsRepositoryTest, ShortPerLevelColumnsAreLoggedAndReadTheirLastEntry) {
    const auto data = Data(FaultyTables());
    CapturingLog log;
    const RocketsRepository repository(*data, 2);

    const auto errors = log.Messages(LogSeverity::Error);
    // The icbm row also has a single entry in both per-level columns, but its id does not parse,
    // so it adds nothing to the count.
    const auto shortColumns = std::count_if(errors.begin(), errors.end(), [](const std::string& message) {
        return message.find("research levels") != std::string::npos;
    });
    // Tsar's "MaxGlobeRange" and "DeliveryTime"; every other column holds two entries.
    EXPECT_EQ(shortColumns, 2);
    EXPECT_TRUE(
        log.Contains("\"Offenders\" row Tsar: \"DeliveryTime\" holds 1 entries for 2 research levels; the "
                     "higher levels use the "
                     "last one"));

    const auto& tsar = repository.GetOffenderData(WeaponType::Tsar);
    // Levels are zero-based indexes: Tsar's DeliveryTime is {30}, so level 1 is already past the
    // end and gives entry 0.
    EXPECT_FLOAT_EQ(tsar.DeliveryTimeAt(1), 30.0f);
    const auto& cruise = repository.GetOffenderData(WeaponType::Cruise);
    // With two entries, 1 is the last valid index, 2 the first one past the end and 7 far beyond
    // it; the three must agree.
    for (const int level : {1, 2, 7}) {
        EXPECT_FLOAT_EQ(cruise.MaxGlobeRangeAt(level), 0.2f) << level;
        EXPECT_FLOAT_EQ(cruise.DeliveryTimeAt(level), 7.0f) << level;
        EXPECT_FLOAT_EQ(repository.GetByType(WeaponType::Cruise).BuildTimeAt(level), 5.0f) << level;
        EXPECT_FLOAT_EQ(repository.GetDefenderData(WeaponType::Cruise).ReactionTimeAt(level), 2.5f) << level;
    }
    // A negative level is clamped to the first entry, and a column with no entries gives 0 instead
    // of indexing an empty list.
    EXPECT_FLOAT_EQ(cruise.MaxGlobeRangeAt(-1), 0.15f);
    EXPECT_FLOAT_EQ(OffenderData({.Type = WeaponType::Cruise}).MaxGlobeRangeAt(0), 0.0f);
}

TEST(RocketsRepositoryTest, HighestRocketLevelIsTheLargestLevelTheResearchGivesARocket) {
    // SiloCapacity holds 9 and 7, both above the expected 3, so a row that names no rocket must
    // not count. Variables names the rocket in Id, while Effects names it in Key and uses Id as a
    // mere label.
    const auto data = Data({
        {"Variables", "Id,Type,Value\nCruise,int,1\nSiloCapacity,int,9\nIRBM,int,0\n"},
        {"Effects", "Id,Key,Type,Value\nA,IRBM,int,2\nB,SiloCapacity,int,7\nC,icbm,int,3\n"},
    });
    EXPECT_EQ(RocketsRepository::HighestRocketLevel(*data), 3);
    // With neither table present the answer is 1, not 0 and not an exception.
    EXPECT_EQ(RocketsRepository::HighestRocketLevel(*Data({})), 1);
}

// The shipped tables: every row the game names is there, every per-level column covers every
// research level, and nothing is logged.
TEST(RocketsRepositoryTest, ShippedTablesReadWithoutErrors) {
    using Tables = Quor::DataManagement::Generated::Tables;
    namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;
    const auto data = Quorvel::Testing::ShippedDataSet();
    CapturingLog log;
    const RocketsRepository repository(*data);
    // Read before the log is checked, since this read reports errors of its own.
    const IRBMChildrenData children = IRBMChildrenData::Read(*data);
    EXPECT_THAT(log.Messages(LogSeverity::Error), IsEmpty());
    EXPECT_EQ(RocketsRepository::HighestRocketLevel(*data), 2);

    // The ids come from the generated table list, so a row that is missing from the data or
    // misspelt there fails here with its id printed.
    for (const auto& id : Tables::Offenders::Instances::All) {
        EXPECT_TRUE(repository.IsOffender(*EnumUtils::TryParse<WeaponType>(id.Text()))) << id.Text();
    }
    for (const auto& id : Tables::Defenders::Instances::All) {
        EXPECT_TRUE(repository.IsDefender(*EnumUtils::TryParse<WeaponType>(id.Text()))) << id.Text();
    }
    for (const auto& id : Tables::Rockets::Instances::All) {
        EXPECT_NO_THROW((void)repository.GetByType(*EnumUtils::TryParse<WeaponType>(id.Text()))) << id.Text();
    }
    EXPECT_FALSE(repository.IsOffender(WeaponType::IronDome));
    EXPECT_THROW((void)repository.GetOffenderData(WeaponType::IronDome), std::out_of_range);
    // The split needs at least one child and must come before the flight ends at progress 1.
    EXPECT_GE(children.Count, 1);
    EXPECT_LT(children.TriggerPoint, 1.0f);
}

// A split at the end of the flight would let the IRBM both hit and split.
TEST(IRBMChildrenDataTest, TriggerPointOutsideTheFlightIsLoggedAndClamped) {
    struct Case {
        const char* text;
        float expected;
        bool logged;
    };
    // Results stay within 0 to 0.99. 0 is valid and is not logged; 1 and 3.5 are logged and become
    // 0.99; -0.5 is logged and becomes 0.
    for (const Case& c : {Case{"0.6", 0.6f, false}, Case{"0", 0.0f, false}, Case{"1", 0.99f, true},
                          Case{"3.5", 0.99f, true}, Case{"-0.5", 0.0f, true}}) {
        const auto data = Data({{"Globals", std::string("> IRBMChildren\nCount,4\nTrigger Point,") + c.text +
                                                "\nSpread Degrees,5\n"}});
        CapturingLog log;
        const auto children = IRBMChildrenData::Read(*data);
        // Count and spread must survive a bad trigger point: the clamp touches that one value, not
        // the whole section.
        EXPECT_EQ(children.Count, 4) << c.text;
        EXPECT_FLOAT_EQ(children.SpreadDegrees, 5.0f) << c.text;
        EXPECT_FLOAT_EQ(children.TriggerPoint, c.expected) << c.text;
        EXPECT_EQ(!log.Messages(LogSeverity::Error).empty(), c.logged) << c.text;
    }
}

TEST(WeaponTypeLevelTest, EqualityAndHash) {
    EXPECT_EQ((WeaponTypeLevel{WeaponType::Cruise, 1}), (WeaponTypeLevel{WeaponType::Cruise, 1}));
    EXPECT_NE((WeaponTypeLevel{WeaponType::Cruise, 1}), (WeaponTypeLevel{WeaponType::Cruise, 0}));
    EXPECT_NE((WeaponTypeLevel{WeaponType::Cruise, 1}), (WeaponTypeLevel{WeaponType::IRBM, 1}));
    // The hash is the type's number times 397, xor the level: Cruise is 1, so 397 ^ 1 = 396, and
    // Damascus is 211, so 83767 ^ 2 = 83765. Renumbering either enumerator changes these results.
    EXPECT_EQ((WeaponTypeLevel{WeaponType::Cruise, 1}).GetHashCode(), 396);
    EXPECT_EQ((WeaponTypeLevel{WeaponType::Damascus, 2}).GetHashCode(), (211 * 397) ^ 2);
}

}  // namespace
