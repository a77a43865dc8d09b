/*
 * Copies a saved flight path out of the converter into a fresh record, checking the point count on
 * the way, and lets Easing rebuild the path from that record.
 */
#include "Rockets/Offenders/SavedPath.h"

#include <cstdint>
#include <string>

#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/SerializationException.h"

namespace Quorvel::Rockets::Offenders {

namespace MS = Quor::MVRP::Serialization;

Easings::Easing ReadPath(MS::ByteArrayConverter& c) {
    MS::ByteBuffer record;
    MS::Bytes::AppendInt(record, c.ReadInt());
    const std::int32_t count = c.ReadInt();
    const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
    // A point takes 12 bytes. With 30 bytes left 30 / 12 = 2 points fit, so a count of 3 throws;
    // dividing also avoids the overflow that n * 12 could cause.
    if (n > c.Remaining() / 12) {
        throw MS::EndOfDataException("A path of " + std::to_string(count) + " points does not fit in the " +
                                     std::to_string(c.Remaining()) + " remaining bytes");
    }
    // Writes the corrected count, so a negative one is stored as 0 and matches the points that
    // follow.
    MS::Bytes::AppendInt(record, static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        MS::Bytes::AppendVector3(record, c.ReadVector3());
    }
    std::size_t position = 0;
    return Easings::Easing::Deserialize(record, position);
}

}  // namespace Quorvel::Rockets::Offenders
