/*
 * Reads the split values of the IRBM from the data repository and forces the trigger point into a
 * range where the split comes before arrival.
 */
#include "Rockets/IRBMChildrenData.h"

#include <fmt/format.h>

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"

namespace Quorvel::Rockets {

IRBMChildrenData IRBMChildrenData::Read(const Quor::DataManagement::IDataRepositoryReader& reader) {
    using Tables = Quor::DataManagement::Generated::Tables;
    using Headers = Tables::Irbmchildren::Headers;
    using Utilities::Logging::QuorLog;
    IRBMChildrenData data;
    data.Count = reader.Read(Tables::IRBMCHILDREN, Headers::COUNT).GetInt(0);
    data.TriggerPoint = reader.Read(Tables::IRBMCHILDREN, Headers::TRIGGER_POINT).GetFloat(0.0f);
    data.SpreadDegrees = reader.Read(Tables::IRBMCHILDREN, Headers::SPREAD_DEGREES).GetFloat(0.0f);
    // Written as a negation so that NaN, which fails every comparison, is caught here too; a test
    // for 1 or more would let it through. A read value of 1.0 becomes 0.99, 0.995 is kept, and
    // -0.2 becomes 0 in the branch below.
    if (!(data.TriggerPoint < 1.0f)) {
        QuorLog::Error(fmt::format(
            "\"{0}\" \"{1}\" is {2}; a split at the end of the flight would also hit, {3} is used",
            Tables::IRBMCHILDREN.Text(), Headers::TRIGGER_POINT.Text(), data.TriggerPoint,
            LatestTriggerPoint));
        // Replaced only after logging, so the message shows the value that was read.
        data.TriggerPoint = LatestTriggerPoint;
    } else if (data.TriggerPoint < 0.0f) {
        QuorLog::Error(fmt::format("\"{0}\" \"{1}\" is {2}; 0 is used", Tables::IRBMCHILDREN.Text(),
                                   Headers::TRIGGER_POINT.Text(), data.TriggerPoint));
        data.TriggerPoint = 0.0f;
    }
    return data;
}

}  // namespace Quorvel::Rockets
