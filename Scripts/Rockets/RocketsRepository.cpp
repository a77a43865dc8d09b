/*
 * Reads the weapon tables of a data repository into typed rows and answers lookups by weapon type.
 * Building from a reader first finds the highest rocket research level, then parses rockets,
 * offenders and defenders in turn, measuring per-level columns against that level. Bad rows are
 * logged and reading goes on. Rockets stay in a vector in table order with an index of positions
 * beside it, while offenders and defenders sit directly in maps. A lookup of a type without a row
 * throws std::out_of_range, so a caller unsure of a type asks IsOffender or IsDefender first.
 */
#include "Rockets/RocketsRepository.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Rockets/WeaponTypeUtility.h"
#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Rockets {

namespace {

using Quor::DataManagement::DataName;
using Quor::DataManagement::IDataRepositoryReader;
using Quorvel::Trajectories::TrajectoryType;
using Tables = Quor::DataManagement::Generated::Tables;
using Utilities::Logging::QuorLog;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;

// The instance ids of a table; a table the data set lacks is logged and read as empty.
const std::vector<std::string>& InstancesOf(const IDataRepositoryReader& reader, DataName table) {
    // Static because a reference to it is returned; a local vector would be gone by the time the
    // caller loops over it.
    static const std::vector<std::string> none;
    try {
        return reader.GetInstances(table);
    } catch (const std::out_of_range&) {
        QuorLog::Error(fmt::format("The data set has no table \"{0}\"; it has no weapon rows", table.Text()));
        return none;
    }
}

// An empty result tells the parse loops to skip the row, so a misspelt id costs its own row and
// not the table.
std::optional<WeaponType> ParseRowId(const std::string& id) {
    auto type = EnumUtils::TryParse<WeaponType>(id);
    if (!type) {
        QuorLog::Error("Failed to parse rocket type " + id);
    }
    return type;
}

// A trajectory name ignoring letter case (or one of the kinds' numbers).
std::optional<TrajectoryType> ParseTrajectory(std::string_view text) {
    const auto trimmed = Text::Trim(text);
    for (const auto& entry : Trajectories::TrajectoryTypeNames) {
        if (Text::EqualsIgnoreCase(entry.name, trimmed)) {
            return entry.value;
        }
    }
    return EnumUtils::TryParse<TrajectoryType>(trimmed);
}

// An unreadable trajectory does not drop the row: it is logged and the offensive rocket path
// stands in, for a defender's row as well as an offender's. `kind` only words the log line.
TrajectoryType ReadTrajectory(const IDataRepositoryReader& reader, DataName table, const std::string& id,
                              DataName column, WeaponType type, std::string_view kind) {
    const std::string text = reader.Read(table, id, column).ToString();
    if (auto trajectory = ParseTrajectory(text)) {
        return *trajectory;
    }
    QuorLog::Error(fmt::format("No valid trajectory type specified for {0}: {1}. Trajectory type: {2}!", kind,
                               EnumUtils::NameOf(type), text));
    return TrajectoryType::OffensiveRocket;
}

// A per-level column with every entry a level index can ask for.
std::vector<float> ReadPerLevel(const IDataRepositoryReader& reader, DataName table, const std::string& id,
                                DataName column, int highestLevel) {
    auto values = reader.Read(table, id, column).GetFloatArray(0.0f);
    // A short column is logged but returned at its own length, without padding. With 3 entries and
    // a highest level of 5 the caller gets those 3, so code that indexes by level has to hold the
    // index to the last entry. A longer column passes without a log.
    if (static_cast<int>(values.size()) < highestLevel) {
        QuorLog::Error(
            fmt::format("\"{0}\" row {1}: \"{2}\" holds {3} entries for {4} research levels; the higher "
                        "levels use the last one",
                        table.Text(), id, column.Text(), values.size(), highestLevel));
    }
    return values;
}

// Keeps the first row of a type. try_emplace leaves both the map and the passed row untouched when
// the key is taken, so a later duplicate is logged and discarded.
template <class Map, class Row>
void Store(Map& map, DataName table, Row row) {
    const WeaponType type = row.Type();
    if (!map.try_emplace(type, std::move(row)).second) {
        QuorLog::Error(fmt::format("\"{0}\" has a second row for {1}; the first one is kept", table.Text(),
                                   EnumUtils::NameOf(type)));
    }
}

// The row of a type; a type without one throws std::out_of_range.
template <class Map>
const typename Map::mapped_type& RowOf(const Map& map, WeaponType type, DataName table) {
    const auto found = map.find(type);
    if (found == map.end()) {
        throw std::out_of_range(
            fmt::format("No \"{0}\" row for weapon {1}", table.Text(), EnumUtils::NameOrNumber(type)));
    }
    return found->second;
}

}  // namespace

RocketsRepository::RocketsRepository(const IDataRepositoryReader& reader)
    : RocketsRepository(reader, HighestRocketLevel(reader)) {}

// The three parses do not depend on each other's rows. An offender or defender without a "Rockets"
// row is accepted here, and only GetByType throws for it later.
RocketsRepository::RocketsRepository(const IDataRepositoryReader& reader, int highestLevel) {
    ParseRockets(reader, highestLevel);
    ParseOffenders(reader, highestLevel);
    ParseDefenders(reader, highestLevel);
}

// Repeated types are still logged and left out of the lookups, since the rows go through the same
// Store and IndexRockets as parsed ones; column lengths are taken as given. The vectors are passed
// by value, so moving rows out of them leaves a caller's own copies intact.
RocketsRepository::RocketsRepository(std::vector<RocketStaticData> rockets,
                                     std::vector<OffenderData> offenders, std::vector<DefenderData> defenders)
    : rockets_(std::move(rockets)) {
    IndexRockets();
    for (auto& row : offenders) {
        Store(offenders_, Tables::OFFENDERS, std::move(row));
    }
    for (auto& row : defenders) {
        Store(defenders_, Tables::DEFENDERS, std::move(row));
    }
}

// Takes the maximum over two tables that name the rocket differently: in "Variables" the row id is
// the rocket's name, in "Effects" the key column holds it. If the first gives 2 and the second has
// rows of 3 and 4, the result is 4.
int RocketsRepository::HighestRocketLevel(const IDataRepositoryReader& reader) {
    const auto isRocket = [](std::string_view key) {
        const auto trimmed = Text::Trim(key);
        return std::any_of(
            WeaponTypeUtility::RegularRockets.begin(), WeaponTypeUtility::RegularRockets.end(),
            [&](WeaponType type) { return Text::EqualsIgnoreCase(EnumUtils::NameOf(type), trimmed); });
    };
    // Starting from 1 gives a data set without either table one level, and a value of 0 or below
    // cannot pull the result down.
    int highest = 1;
    const auto readTable = [&](DataName table, auto&& levelOf) {
        try {
            const auto& rows = reader.GetReadOnlyTable(table);
            for (const auto& id : rows.Instances()) {
                if (const auto level = levelOf(rows, id)) {
                    highest = std::max(highest, *level);
                }
            }
        } catch (const std::out_of_range&) {
            // No such table in the data set: it raises no level.
        }
    };
    readTable(Tables::VARIABLES, [&](const auto& rows, const std::string& id) -> std::optional<int> {
        if (!isRocket(id)) {
            return std::nullopt;
        }
        return rows.ReadValues(id, Tables::Variables::Headers::VALUE).GetInt(0);
    });
    readTable(Tables::EFFECTS, [&](const auto& rows, const std::string& id) -> std::optional<int> {
        const auto key = rows.ReadValues(id, Tables::Effects::Headers::KEY).Values();
        // Only the first key of the cell counts, and the empty check has to come before front(),
        // which is undefined on an empty container.
        if (key.empty() || !isRocket(key.front())) {
            return std::nullopt;
        }
        return rows.ReadValues(id, Tables::Effects::Headers::VALUE).GetInt(0);
    });
    return highest;
}

void RocketsRepository::ParseRockets(const IDataRepositoryReader& reader, int highestLevel) {
    using Headers = Tables::Rockets::Headers;
    const DataName table = Tables::ROCKETS;
    for (const std::string& id : InstancesOf(reader, table)) {
        const auto type = ParseRowId(id);
        if (!type) {
            continue;
        }
        const auto locKey = reader.Read(table, id, Headers::LOC_KEY).Values();
        rockets_.emplace_back(RocketStaticData::Values{
            .Type = *type,
            .LocKey = locKey.empty() ? std::string() : std::string(locKey.front()),
            .BuildTime = ReadPerLevel(reader, table, id, Headers::BUILD_TIME, highestLevel),
            .Cooldown = reader.Read(table, id, Headers::COOLDOWN).GetFloat(0.0f),
        });
    }
    IndexRockets();
}

void RocketsRepository::ParseOffenders(const IDataRepositoryReader& reader, int highestLevel) {
    using Headers = Tables::Offenders::Headers;
    const DataName table = Tables::OFFENDERS;
    for (const std::string& id : InstancesOf(reader, table)) {
        const auto type = ParseRowId(id);
        if (!type) {
            continue;
        }
        // Pi over 180. Only the impact column is converted, so an authored 10 is stored as about
        // 0.175 radians; the globe ranges are stored as they are read.
        constexpr float degreesToRadians = 0.017453292f;
        Store(offenders_, table,
              OffenderData(OffenderData::Values{
                  .Type = *type,
                  .Trajectory = ReadTrajectory(reader, table, id, Headers::TRAJECTORY, *type, "offender"),
                  .HitPoints = static_cast<float>(reader.Read(table, id, Headers::HIT_POINTS).GetInt(0)),
                  .MinGlobeRange = reader.Read(table, id, Headers::MIN_GLOBE_RANGE).GetFloat(0.0f),
                  .MaxGlobeRange = ReadPerLevel(reader, table, id, Headers::MAX_GLOBE_RANGE, highestLevel),
                  .DeliveryTime = ReadPerLevel(reader, table, id, Headers::DELIVERY_TIME, highestLevel),
                  .ImpactRadius =
                      reader.Read(table, id, Headers::IMPACT_RATIO).GetFloat(0.0f) * degreesToRadians,
                  .EvadeChance = reader.Read(table, id, Headers::EVADE_CHANCE).GetFloat(0.0f),
                  .CountryDamage = reader.Read(table, id, Headers::COUNTRY_DAMAGE).GetFloat(0.0f),
              }));
    }
}

void RocketsRepository::ParseDefenders(const IDataRepositoryReader& reader, int highestLevel) {
    using Headers = Tables::Defenders::Headers;
    const DataName table = Tables::DEFENDERS;
    for (const std::string& id : InstancesOf(reader, table)) {
        const auto type = ParseRowId(id);
        if (!type) {
            continue;
        }
        Store(defenders_, table,
              DefenderData(DefenderData::Values{
                  .Type = *type,
                  .Trajectory = ReadTrajectory(reader, table, id, Headers::TRAJECTORY, *type, "defender"),
                  .DefenseRange = reader.Read(table, id, Headers::DEFENSE_RANGE).GetFloat(0.0f),
                  .ReactionTime = ReadPerLevel(reader, table, id, Headers::REACTION_TIME, highestLevel),
                  .RocketDamage = reader.Read(table, id, Headers::ROCKET_DAMAGE).GetFloat(0.0f),
              }));
    }
}

// Maps each type to the position of its first row. Rows are not removed, so with Cruise, ICBM,
// Cruise the index holds 0 and 1, the third row is logged, and Rockets() still lists all three.
// Code that reorders or erases rows in rockets_ has to run this again, because the stored
// positions would point at other rows.
void RocketsRepository::IndexRockets() {
    rocketIndex_.clear();
    for (std::size_t i = 0; i < rockets_.size(); ++i) {
        if (!rocketIndex_.try_emplace(rockets_[i].Type(), i).second) {
            QuorLog::Error(fmt::format("\"{0}\" has a second row for {1}; the first one is kept",
                                       Tables::ROCKETS.Text(), EnumUtils::NameOf(rockets_[i].Type())));
        }
    }
}

const RocketStaticData& RocketsRepository::GetByType(WeaponType type) const {
    // The reference points into rockets_, which no method changes once the constructor is done, so
    // it can be held while the repository lives.
    return rockets_[RowOf(rocketIndex_, type, Tables::ROCKETS)];
}

const OffenderData& RocketsRepository::GetOffenderData(WeaponType type) const {
    return RowOf(offenders_, type, Tables::OFFENDERS);
}

bool RocketsRepository::IsOffender(WeaponType type) const {
    return offenders_.contains(type);
}

const DefenderData& RocketsRepository::GetDefenderData(WeaponType type) const {
    return RowOf(defenders_, type, Tables::DEFENDERS);
}

bool RocketsRepository::IsDefender(WeaponType type) const {
    return defenders_.contains(type);
}

}  // namespace Quorvel::Rockets
