/*
 * Finds a superweapon's row by type and reads numbers from its table, correcting those that would
 * break a division or a duration. Positive and NotNegative both start from Float, so an unreadable
 * value reaches them as 0 and then meets the limit of each.
 */
#include "Superweapons/SuperweaponValues.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Superweapons/SuperweaponRows.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Superweapons {

using Utilities::Logging::QuorLog;

const SuperweaponRow& RowOf(Rockets::WeaponType weapon) {
    for (const auto& row : SuperweaponRows) {
        if (row.Weapon == weapon) {
            return row;
        }
    }
    throw std::out_of_range("Not a superweapon: " +
                            Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(weapon));
}

namespace {

std::string Where(Quor::DataManagement::DataName table, Quor::DataManagement::DataName column) {
    return fmt::format("\"{}\" of \"{}\"", column.Text(), table.Text());
}

}  // namespace

float SuperweaponValues::Float(Quor::DataManagement::DataName table,
                               Quor::DataManagement::DataName column) const {
    return reader_->Read(table, column).GetFloat(0.0f);
}

int SuperweaponValues::Int(Quor::DataManagement::DataName table,
                           Quor::DataManagement::DataName column) const {
    return reader_->Read(table, column).GetInt(0);
}

float SuperweaponValues::Positive(Quor::DataManagement::DataName table,
                                  Quor::DataManagement::DataName column) const {
    // A cell holding 0, or one that does not parse, comes out as 0.01 here, with an error naming
    // its column and table.
    return AtLeastSmallest(Float(table, column), Where(table, column));
}

float SuperweaponValues::NotNegative(Quor::DataManagement::DataName table,
                                     Quor::DataManagement::DataName column) const {
    const float value = Float(table, column);
    // NaN fails this comparison, so it too is logged and read as 0; positive infinity passes
    // unchanged.
    if (value >= 0.0f) {
        return value;
    }
    QuorLog::Error(fmt::format("{} is {}, below 0: read as 0", Where(table, column), value));
    return 0.0f;
}

float SuperweaponValues::AtLeastSmallest(float value, const std::string& what) {
    // NaN fails the first comparison and infinity the second, so both become SmallestPositive. A
    // value of 0.005 is raised to 0.01, while 2 is kept.
    if (value >= SmallestPositive && std::isfinite(value)) {
        return value;
    }
    QuorLog::Error(
        fmt::format("{} is {}, not a positive time or divisor: read as {}", what, value, SmallestPositive));
    return SmallestPositive;
}

}  // namespace Quorvel::Superweapons
