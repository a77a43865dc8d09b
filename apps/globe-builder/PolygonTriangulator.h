#pragma once

#include <array>
#include <vector>

namespace Quorvel::GlobeBuilder {

struct Point2 {
    double X = 0.0;
    double Y = 0.0;
};

// Ear clipping of a simple polygon with holes in the plane. Rings index into the points; the
// outer ring must run counter-clockwise and the holes clockwise. Triangles come out
// counter-clockwise, as triples of point indices.
class PolygonTriangulator {
public:
    static std::vector<std::array<int, 3>> Triangulate(const std::vector<Point2>& points,
                                                       std::vector<int> outer,
                                                       const std::vector<std::vector<int>>& holes);

    // Twice the signed area (positive counter-clockwise).
    static double SignedArea2(const std::vector<Point2>& points, const std::vector<int>& ring);
};

}  // namespace Quorvel::GlobeBuilder
