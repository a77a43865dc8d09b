/*
 * Turns a polygon with holes into triangles without adding any points. Each ring is first cleaned
 * of degenerate corners, then the holes are spliced one by one into the outer ring through
 * bridges, which leaves a single ring for the ear clipping loop. All steps pass around indices
 * into the caller's points, so the result can be applied to any array laid out in the same order.
 * Bridging and clipping both read convexity from the sign of a cross product and so depend on the
 * ring directions.
 */
#include "globe-builder/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorvel::GlobeBuilder {

namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
double Cross(const Point2& o, const Point2& a, const Point2& b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

bool Same(const Point2& a, const Point2& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Strictly inside, or on an edge, of the counter-clockwise triangle abc.
bool InTriangle(const Point2& p, const Point2& a, const Point2& b, const Point2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Drops repeated points and exactly collinear points of a ring.
std::vector<int> Clean(const std::vector<Point2>& pts, std::vector<int> ring) {
    // Removing a point gives its neighbours a new corner that may itself be flat, so passes repeat
    // until one removes nothing. The ring may end with fewer than three points, which callers must
    // handle.
    bool changed = true;
    while (changed && ring.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
            const auto& prev = pts[static_cast<std::size_t>(ring[(i + ring.size() - 1) % ring.size()])];
            const auto& cur = pts[static_cast<std::size_t>(ring[i])];
            const auto& next = pts[static_cast<std::size_t>(ring[(i + 1) % ring.size()])];
            if (Same(prev, cur) || Cross(prev, cur, next) == 0.0) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Stays on the same slot after the erase. At i = 0 the unsigned value wraps and
                // the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    return ring;
}

// Joins a hole into the outer ring through a bridge from its right-most vertex.
void Bridge(const std::vector<Point2>& pts, std::vector<int>& outer, const std::vector<int>& hole) {
    std::size_t mi = 0;
    for (std::size_t i = 1; i < hole.size(); ++i) {
        if (pts[static_cast<std::size_t>(hole[i])].X > pts[static_cast<std::size_t>(hole[mi])].X) {
            mi = i;
        }
    }
    const Point2 m = pts[static_cast<std::size_t>(hole[mi])];
    // The nearest crossing of the ray from m towards +x with an outer edge.
    double bestX = std::numeric_limits<double>::infinity();
    std::size_t bestEdge = outer.size();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Point2& a = pts[static_cast<std::size_t>(outer[i])];
        const Point2& b = pts[static_cast<std::size_t>(outer[(i + 1) % outer.size()])];
        // An endpoint level with m counts as below it. A ray through a vertex between a lower and
        // a higher edge thus crosses just one of them, and horizontal edges are skipped before the
        // division by b.Y - a.Y.
        if ((a.Y > m.Y) == (b.Y > m.Y)) {
            continue;
        }
        const double x = a.X + (m.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
        if (x >= m.X && x < bestX) {
            bestX = x;
            bestEdge = i;
        }
    }
    if (bestEdge == outer.size()) {
        throw std::runtime_error("a hole lies outside its polygon");
    }
    const std::size_t ia = bestEdge;
    const std::size_t ib = (bestEdge + 1) % outer.size();
    // The endpoint with the larger X cannot lie left of the hit, so it is the first candidate for
    // the bridge.
    std::size_t pick =
        pts[static_cast<std::size_t>(outer[ia])].X > pts[static_cast<std::size_t>(outer[ib])].X ? ia : ib;
    const Point2 hit{bestX, m.Y};
    const Point2 p = pts[static_cast<std::size_t>(outer[pick])];
    // A reflex vertex inside the triangle (m, hit, p) would block the bridge: take the one
    // seen at the smallest angle from the ray instead.
    double bestAngle = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Point2& prev = pts[static_cast<std::size_t>(outer[(i + outer.size() - 1) % outer.size()])];
        const Point2& cur = pts[static_cast<std::size_t>(outer[i])];
        const Point2& next = pts[static_cast<std::size_t>(outer[(i + 1) % outer.size()])];
        // Convex corners cannot block the bridge, and copies of p left by earlier bridges are no
        // obstacle either.
        if (i == pick || Cross(prev, cur, next) > 0 || Same(cur, p)) {
            continue;
        }
        // InTriangle needs counter-clockwise corners, so the order depends on whether p is above
        // or below the ray: m (0,0), hit (2,0), p (3,1) already turns left.
        const bool inside = hit.Y <= p.Y ? InTriangle(cur, m, hit, p) : InTriangle(cur, m, p, hit);
        if (inside && cur.X >= m.X) {
            const double angle = std::atan2(std::fabs(cur.Y - m.Y), cur.X - m.X);
            if (angle < bestAngle) {
                bestAngle = angle;
                pick = i;
            }
        }
    }
    // The hole is walked once round and its start repeated, then the outer vertex is repeated to
    // walk the bridge back. Outer 0,1,2,3 with pick at 1 and hole 4,5,6 starting at 6 becomes
    // 0,1,6,4,5,6,1,2,3, hence the two extra entries reserved.
    std::vector<int> joined;
    joined.reserve(outer.size() + hole.size() + 2);
    joined.insert(joined.end(), outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(pick) + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k) {
        joined.push_back(hole[(mi + k) % hole.size()]);
    }
    joined.push_back(outer[pick]);
    joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(pick) + 1, outer.end());
    outer = std::move(joined);
}

}  // namespace

double PolygonTriangulator::SignedArea2(const std::vector<Point2>& points, const std::vector<int>& ring) {
    // Shoelace sum over the closed ring: a counter-clockwise unit square gives 2, and an empty
    // ring gives 0.
    double area = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point2& a = points[static_cast<std::size_t>(ring[i])];
        const Point2& b = points[static_cast<std::size_t>(ring[(i + 1) % ring.size()])];
        area += a.X * b.Y - b.X * a.Y;
    }
    return area;
}

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(const std::vector<Point2>& points,
                                                                 std::vector<int> outer,
                                                                 const std::vector<std::vector<int>>& holes) {
    outer = Clean(points, std::move(outer));
    std::vector<std::vector<int>> cleanHoles;
    for (const auto& hole : holes) {
        auto h = Clean(points, hole);
        // A hole that collapses to a point or a line has no area to cut out and is dropped.
        if (h.size() >= 3) {
            cleanHoles.push_back(std::move(h));
        }
    }
    // Holes are joined from the right-most inwards. A hole's ray runs towards +x, so a hole it
    // could meet must already be part of the outer ring when Bridge looks for the nearest edge.
    std::sort(cleanHoles.begin(), cleanHoles.end(), [&](const auto& a, const auto& b) {
        const auto maxX = [&](const std::vector<int>& r) {
            double x = -std::numeric_limits<double>::infinity();
            for (const int i : r) {
                x = std::max(x, points[static_cast<std::size_t>(i)].X);
            }
            return x;
        };
        return maxX(a) > maxX(b);
    });
    for (const auto& hole : cleanHoles) {
        Bridge(points, outer, hole);
    }

    std::vector<std::array<int, 3>> triangles;
    std::vector<int> ring = std::move(outer);
    const auto at = [&](std::size_t i) -> const Point2& { return points[static_cast<std::size_t>(ring[i])]; };
    std::size_t stalled = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        const std::size_t ip = (i + n - 1) % n;
        const std::size_t in = (i + 1) % n;
        const Point2& a = at(ip);
        const Point2& b = at(i);
        const Point2& c = at(in);
        bool ear = Cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            if (k == ip || k == i || k == in) {
                continue;
            }
            const Point2& q = at(k);
            // Bridges put the same point into the ring twice. Such a copy lies on the triangle's
            // border, which InTriangle counts as inside, and would keep valid ears from being
            // clipped.
            if (Same(q, a) || Same(q, b) || Same(q, c)) {
                continue;
            }
            if (InTriangle(q, a, b, c)) {
                ear = false;
            }
        }
        // After a full round without an ear, clip a convex corner anyway, and after two any
        // corner, so that rounding cannot stall us. Every clip emits its triangle, even a flat
        // one, so that the outline of the result stays the polygon's.
        if (ear || (stalled > n && Cross(a, b, c) > 0) || stalled > 2 * n) {
            triangles.push_back({ring[ip], ring[i], ring[in]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            stalled = 0;
            // After the erase, i already names the following corner, except when the last entry
            // went and the walk restarts at 0.
            if (i >= ring.size()) {
                i = 0;
            }
            continue;
        }
        ++stalled;
        i = (i + 1) % n;
    }
    // A ring of n points gives n - 2 triangles, this being the last. An outer ring cleaned to
    // under three points, with no holes, gives an empty result.
    if (ring.size() == 3) {
        triangles.push_back({ring[0], ring[1], ring[2]});
    }
    return triangles;
}

}  // namespace Quorvel::GlobeBuilder
