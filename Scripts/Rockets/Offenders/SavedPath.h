#pragma once

#include "Easings/Easing.h"
#include "mvrp/Serialization/ByteArrayConverter.h"

namespace Quorvel::Rockets::Offenders {

// A flight path's saved record (kind, count, points), read through the converter's bounds checks:
// a count larger than the remaining bytes throws before anything is allocated.
Easings::Easing ReadPath(Quor::MVRP::Serialization::ByteArrayConverter& c);

}  // namespace Quorvel::Rockets::Offenders
