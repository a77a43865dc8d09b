#pragma once

#include <cstdint>

#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Rockets {

// The " IRBMChildren" values: how a researched IRBM splits in flight.
struct IRBMChildrenData {
    // Number of warheads.
    std::int32_t Count = 0;
    // Flight progress of the split, in [0, 1): the IRBM ends there, so it never also hits.
    float TriggerPoint = 0.0f;
    // Angular distance of each warhead's target from the IRBM's, in degrees.
    float SpreadDegrees = 0.0f;

    // The split point a value of 1 or more is brought down to.
    static constexpr float LatestTriggerPoint = 0.99f;

    // A value that does not parse is 0; a trigger point outside [0, 1) is logged and clamped.
    static IRBMChildrenData Read(const Quor::DataManagement::IDataRepositoryReader& reader);
};

}  // namespace Quorvel::Rockets
