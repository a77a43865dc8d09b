/*
 * Compares and hashes a circle by its centre coordinates and radius.
 */
#include "utilities/Math/Shapes3D/Circle.h"

#include "utilities/Math/FloatHash.h"

namespace Quor::QuorUtilities::Science::Shapes3D {

bool Circle::Equals(const Circle& other) const {
    return FloatEquals(Position.x, other.Position.x) && FloatEquals(Position.y, other.Position.y) &&
           FloatEquals(Radius, other.Radius);
}

std::int32_t Circle::GetHashCode() const {
    // The shift makes the order of x and y count; a plain XOR would give (1, 2) and (2, 1) one
    // hash.
    const auto positionHash =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(FloatHash(Position.x)) ^
                                  (static_cast<std::uint32_t>(FloatHash(Position.y)) << 2));
    return HashCombine397(positionHash, FloatHash(Radius));
}

}  // namespace Quor::QuorUtilities::Science::Shapes3D
