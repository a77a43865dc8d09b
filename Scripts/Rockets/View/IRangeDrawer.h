#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Quorvel::Rockets::View {

// Circles on the globe around a point, each of an angular radius in radians.
class IRangeDrawer {
public:
    virtual ~IRangeDrawer() = default;
    virtual void DrawRange(const glm::vec3& origin, float radiansRange) = 0;
    virtual void DrawRanges(const glm::vec3& origin, const std::vector<float>& radianRanges) = 0;
    // Takes every drawn circle away.
    virtual void ClearRanges() = 0;
};

}  // namespace Quorvel::Rockets::View
