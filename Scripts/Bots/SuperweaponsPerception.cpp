/*
 * Reads the bots' valuation of superweapons from a data table once, at construction, and answers
 * later queries from a map. Row ids are matched to weapon types by ParseWeaponName, and a missing
 * table leaves the map empty, so each query then yields zeros.
 */
#include "Bots/SuperweaponsPerception.h"

#include <stdexcept>

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"

namespace Quorvel::Bots {

using Quorvel::Utilities::Logging::QuorLog;
using Tables = Quor::DataManagement::Generated::Tables;

SuperweaponsPerception::SuperweaponsPerception(const Quor::DataManagement::IDataRepositoryReader& data) {
    // A pointer lets the try block cover the table lookup alone, so an out_of_range thrown while
    // reading rows is not mistaken for a missing table.
    const Quor::DataManagement::TableStructure::IReadOnlyTable* found = nullptr;
    try {
        found = &data.GetReadOnlyTable(Tables::SUPERWEAPONS.Text());
    } catch (const std::out_of_range&) {
        QuorLog::Error("The \"Superweapons\" table is missing: no superweapon is worth anything to the bots");
        return;
    }
    const auto& table = *found;
    for (const auto& instance : table.Instances()) {
        const auto weapon = ParseWeaponName(instance);
        if (!weapon) {
            QuorLog::Error("Non-existing superweapon described: " + instance);
            continue;
        }
        Research::Data::ResearchValue value;
        value.Offense = table.ReadValues(instance, "Attack").GetFloat(0.0f);
        value.Defense = table.ReadValues(instance, "Defense").GetFloat(0.0f);
        value.Production = table.ReadValues(instance, "Production").GetFloat(0.0f);
        // Assignment through the index means a later row for the same weapon replaces an earlier
        // one.
        values_[*weapon] = value;
    }
}

Research::Data::ResearchValue SuperweaponsPerception::GetPerception(Rockets::WeaponType weapon) const {
    const auto found = values_.find(weapon);
    return found == values_.end() ? Research::Data::ResearchValue{} : found->second;
}

std::optional<Rockets::WeaponType> SuperweaponsPerception::ParseWeaponName(std::string_view name) {
    for (const auto& entry : Rockets::WeaponTypeNames) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace Quorvel::Bots
