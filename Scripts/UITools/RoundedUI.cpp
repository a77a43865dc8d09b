/*
 * Turns a panel's rectangle into the polygon it shares with a ring, draws that polygon as
 * triangles with an optional outline, and tests clicks against the ring. Populate calls Rebuild,
 * which reads the ring from RoundedUIInfo, lets CreatePoints trace the boundary and
 * TriangulatePolygon split it into index triples. Both results are cached until the rectangle, the
 * ring or the dirty flag changes. The click test uses the radii instead of the polygon and, with a
 * side cut, the corner vectors kept from the last rebuild.
 */
#include "UITools/RoundedUI.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiDrawList.h"
#include "logging/QuorLog.h"
#include "utilities/Math/Shapes2D/Intersections2D.h"

namespace Quorvel::UITools {

using Quor::QuorUtilities::Science::Shapes2D::Intersections2D;
using Quor::QuorUtilities::Science::Shapes3D::Circle;
using Utilities::Logging::QuorLog;

glm::vec2 RoundedUIInfo::WorldCenter() const {
    const auto* rect = HasGameObject() ? GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) {
        return glm::vec2(0.0f);
    }
    const auto& r = rect->LastRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// A fraction of 0.9 on a node of 400 by 300 gives 0.9 * 300 * 0.5 = 135. Without a node or a
// RectTransform the result is 0, and the inner radius derived from it is 0 too.
float RoundedUIInfo::OuterRadius() const {
    const auto* rect = HasGameObject() ? GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) {
        return 0.0f;
    }
    const auto& r = rect->LastRect();
    return outerRadius_ * std::min(r.width, r.height) * 0.5f;
}

namespace {

struct AnglePoint {
    float Angle;
    glm::vec2 Point;
};

// Gives a zero vector for a vanishing input, where a plain division would yield NaN and spread it
// into the vertices.
glm::vec2 SafeNormalize(glm::vec2 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec2(0.0f) : v / length;
}

// One rebuild's working data.
struct Cut {
    // Both references are borrowed from the caller of CreatePoints, so a Cut must not outlive that
    // call.
    const CutInfo& Info;
    std::vector<glm::vec2>& Points;
    Geometry::Rect Area;
    // The direction that counts as zero degrees for AngleOf; it has to be set before the first
    // point is calculated.
    glm::vec2 StartCorner{0.0f};
    std::array<glm::vec2, 4> CornerVectors{};
    std::vector<glm::vec2> Intersections;
    std::vector<AnglePoint> Calculated;
    // Runs parallel to Points: the angle at an index belongs to the point at that index until
    // SideCut starts to edit Points.
    std::vector<float> Angles;

    float AngleOf(glm::vec2 planeVector) const { return RoundedUIGenerator::Angle(planeVector, StartCorner); }

    // Approximates an arc by halving its chord: the midpoint is pushed out to the circle and both
    // halves are treated the same way. With MaxCutCount 3 a chord gains at most 1 + 2 + 4 = 7
    // points; with 0 it stays straight.
    void DivideSegment(glm::vec2 start, glm::vec2 end, const Circle& circle, int depth,
                       std::vector<glm::vec2>& found) const {
        if (depth >= Info.MaxCutCount) {
            return;
        }
        glm::vec2 m = (start + end) * 0.5f;
        const float a = glm::length(m - circle.Position);
        // Coinciding ends put the midpoint on the circle itself, so there is nothing to add; a
        // midpoint on the centre has no direction to be pushed in and would divide by zero.
        if (a >= circle.Radius || a <= 0.0f) {
            return;
        }
        m = m + (m - circle.Position) / a * (circle.Radius - a);
        const auto& c0 = Info.Corners[0];
        const auto& c2 = Info.Corners[2];
        // A point pushed outside the rectangle is not part of the shape, and neither of its halves
        // is followed further.
        if (m.x < c0.x || m.x > c2.x || m.y < c0.y || m.y > c2.y) {
            return;
        }
        // Two points that are each other's nearest neighbour hand in the same chord twice, and
        // this drops the repeats.
        if (std::find(found.begin(), found.end(), m) == found.end()) {
            found.push_back(m);
        }
        DivideSegment(start, m, circle, depth + 1, found);
        DivideSegment(m, end, circle, depth + 1, found);
    }

    void Subdivide(const Circle& circle) {
        // The count is taken up front so that only the circle's crossings serve as chord ends.
        // There must be at least two of them, or the initial value of nearest would point past the
        // end; CircleIntersections checks this.
        const std::size_t count = Calculated.size();
        std::vector<glm::vec2> found;
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t nearest = i == 0 ? 1 : 0;
            float best = -1.0f;
            for (std::size_t j = 0; j < count; ++j) {
                if (j == i) {
                    continue;
                }
                const glm::vec2 d = Calculated[j].Point - Calculated[i].Point;
                const float distance = glm::dot(d, d);
                if (best < 0.0f || distance < best) {
                    best = distance;
                    nearest = j;
                }
            }
            DivideSegment(Calculated[i].Point, Calculated[nearest].Point, circle, 0, found);
        }
        // New points are added only after all chords are done, and they need no sorting here
        // because Flush orders the whole batch by angle.
        for (const auto& point : found) {
            Calculated.push_back({AngleOf(point - Info.CircleCenter), point});
        }
    }

    void CircleIntersections(const Circle& circle) {
        // Only crossings appended from this index on belong to this circle, so earlier entries are
        // not calculated twice.
        const std::size_t before = Intersections.size();
        Intersections2D::RectCircleIntersectionNonAlloc(Area, circle, Intersections);
        for (std::size_t i = before; i < Intersections.size(); ++i) {
            Calculated.push_back({AngleOf(Intersections[i] - Info.CircleCenter), Intersections[i]});
        }
        if (Calculated.size() < 2) {
            return;
        }
        Subdivide(circle);
    }

    // Moves the collected batch to the end of the boundary. The outer circle goes in ascending and
    // the inner one descending, so the two runs join into one closed loop instead of crossing.
    // Clearing the batch afterwards lets the next circle start empty.
    void Flush(bool descending) {
        std::stable_sort(Calculated.begin(), Calculated.end(),
                         [](const AnglePoint& a, const AnglePoint& b) { return a.Angle < b.Angle; });
        if (descending) {
            std::reverse(Calculated.begin(), Calculated.end());
        }
        for (const auto& p : Calculated) {
            Points.push_back(p.Point);
            Angles.push_back(p.Angle);
        }
        Calculated.clear();
        Intersections.clear();
    }

    // Trims the boundary to the sector between the rays through the two farthest corners. Points
    // beyond a ray are removed, and the first one removed on each side is replaced by that ray's
    // two ends on the circles.
    void SideCut() {
        Intersections.clear();
        const float a2 = AngleOf(CornerVectors[2]);
        const float a3 = AngleOf(CornerVectors[3]);
        const bool twoIsMin = a2 <= a3;
        const float minAngle = twoIsMin ? a2 : a3;
        const float maxAngle = twoIsMin ? a3 : a2;
        const glm::vec2 minDirection = SafeNormalize(twoIsMin ? CornerVectors[2] : CornerVectors[3]);
        const glm::vec2 maxDirection = SafeNormalize(twoIsMin ? CornerVectors[3] : CornerVectors[2]);
        const glm::vec2 c = Info.CircleCenter;
        bool minDone = false;
        bool maxDone = false;
        // Walking from the back keeps Angles usable: erasing and inserting at k shifts only
        // entries from k upwards, which have already been handled.
        for (std::size_t k = Angles.size(); k-- > 0;) {
            const auto at = Points.begin() + static_cast<std::ptrdiff_t>(k);
            if (Angles[k] < minAngle) {
                Points.erase(at);
                if (!minDone) {
                    minDone = true;
                    // The boundary returns along the inner circle towards the smallest angle, so
                    // this edge runs from inner to outer and leads back to the start.
                    Points.insert(Points.begin() + static_cast<std::ptrdiff_t>(k),
                                  {c + minDirection * Info.InnerRadius, c + minDirection * Info.OuterRadius});
                }
            } else if (Angles[k] > maxAngle) {
                Points.erase(at);
                if (!maxDone) {
                    maxDone = true;
                    // At the largest angle the boundary turns from the outer circle to the inner
                    // one, hence the opposite order of the two ends.
                    Points.insert(Points.begin() + static_cast<std::ptrdiff_t>(k),
                                  {c + maxDirection * Info.OuterRadius, c + maxDirection * Info.InnerRadius});
                }
            }
        }
    }
};

}  // namespace

float RoundedUIGenerator::Angle(glm::vec2 a, glm::vec2 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors slightly beyond 1, where acos returns NaN;
    // the clamp prevents that.
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * 57.29578f;
}

std::array<glm::vec2, 4> RoundedUIGenerator::CreatePoints(const CutInfo& info,
                                                          std::vector<glm::vec2>& points) {
    points.clear();
    Cut cut{info, points, {}, {}, {}, {}, {}, {}};
    const glm::vec2 c0 = info.Corners[0];
    const glm::vec2 c2 = info.Corners[2];
    // Relies on corner 0 being the bottom-left and corner 2 the top-right; any other order would
    // give a negative width or height.
    cut.Area = Geometry::Rect{c0.x, c0.y, c2.x - c0.x, c2.y - c0.y};
    for (std::size_t i = 0; i < 4; ++i) {
        cut.CornerVectors[i] = info.Corners[i] - info.CircleCenter;
    }
    // Sorting by length puts the two far corners at indices 2 and 3, which is where SideCut and
    // the click test look for them.
    std::stable_sort(cut.CornerVectors.begin(), cut.CornerVectors.end(),
                     [](glm::vec2 a, glm::vec2 b) { return glm::dot(a, a) < glm::dot(b, b); });
    cut.StartCorner = cut.CornerVectors[1];

    cut.CircleIntersections(Circle(info.CircleCenter, info.OuterRadius));
    // Counted before the corners join the batch, so it tells later whether the outer circle
    // touched the rectangle at all.
    const std::size_t outerPoints = cut.Calculated.size();
    const float inner2 = info.InnerRadius * info.InnerRadius;
    const float outer2 = info.OuterRadius * info.OuterRadius;
    // Corners strictly between the two circles belong to the outer run and must be in the batch
    // before it is flushed. One inside the inner circle or beyond the outer one is left out.
    for (std::size_t i = 4; i-- > 0;) {
        const glm::vec2 d = info.Corners[i] - info.CircleCenter;
        const float distance = glm::dot(d, d);
        if (distance > inner2 && distance < outer2) {
            cut.Calculated.push_back({cut.AngleOf(d), info.Corners[i]});
        }
    }
    cut.Flush(false);
    const std::size_t innerBefore = cut.Points.size();
    cut.CircleIntersections(Circle(info.CircleCenter, info.InnerRadius));
    const bool innerPoints = !cut.Calculated.empty();
    cut.Flush(true);
    if (outerPoints == 0 && !innerPoints && innerBefore == 4) {
        // Only the corners: ordered by angle from a corner, a rectangle's corners can cross each
        // other (a bow tie); its own boundary order, from the corner of the smallest angle, is the
        // same four corners as a simple polygon.
        std::array<glm::vec2, 4> boundary = info.Corners;
        std::size_t first = 0;
        for (std::size_t i = 1; i < 4; ++i) {
            if (cut.AngleOf(boundary[i] - info.CircleCenter) <
                cut.AngleOf(boundary[first] - info.CircleCenter)) {
                first = i;
            }
        }
        for (std::size_t i = 0; i < 4; ++i) {
            points[i] = boundary[(first + i) % 4];
            // The angles are rewritten along with the points because SideCut pairs the two by
            // index.
            cut.Angles[i] = cut.AngleOf(points[i] - info.CircleCenter);
        }
    }
    if (info.SideCut) {
        cut.SideCut();
    }
    return cut.CornerVectors;
}

namespace {

// Twice the signed area of the triangle: positive when a, b, c turn counter-clockwise, zero when
// they lie on one line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle; points on an edge count as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

}  // namespace

std::vector<int> TriangulatePolygon(const std::vector<glm::vec2>& points) {
    std::vector<int> triangles;
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return triangles;
    }
    float area = 0.0f;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = points[static_cast<std::size_t>(i)];
        const glm::vec2 b = points[static_cast<std::size_t>((i + 1) % n)];
        // Sums twice the signed area, so the sign alone tells the winding; a clockwise input is
        // walked backwards below while its indices stay those of the caller.
        area += a.x * b.y - b.x * a.y;
    }
    // Work counter-clockwise.
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ring[static_cast<std::size_t>(i)] = area >= 0.0f ? i : n - 1 - i;
    }
    std::size_t guard = 0;
    // Each pass cuts off one vertex. For a counter-clockwise square 0, 1, 2, 3 the first ear is
    // {3, 0, 1}, and the remaining 1, 2, 3 form the last triangle after the loop.
    while (ring.size() > 3 && guard++ < points.size() * points.size()) {
        bool clipped = false;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const int ia = ring[(k + ring.size() - 1) % ring.size()];
            const int ib = ring[k];
            const int ic = ring[(k + 1) % ring.size()];
            const glm::vec2 a = points[static_cast<std::size_t>(ia)];
            const glm::vec2 b = points[static_cast<std::size_t>(ib)];
            const glm::vec2 c = points[static_cast<std::size_t>(ic)];
            const float turn = Cross(a, b, c);
            // A right turn is a dent in the outline, and a triangle there would lie outside the
            // polygon.
            if (turn < 0.0f) {
                continue;
            }
            bool empty = true;
            for (const int other : ring) {
                if (other == ia || other == ib || other == ic) {
                    continue;
                }
                const glm::vec2 p = points[static_cast<std::size_t>(other)];
                // A vertex that repeats the position of an ear's corner under another index must
                // not block the ear, although the edge-inclusive test would count it as inside.
                if (p != a && p != b && p != c && InTriangle(p, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) {
                continue;
            }
            // A flat ear (three points on a line) adds no area; it is dropped without a triangle.
            if (turn > 0.0f) {
                triangles.insert(triangles.end(), {ia, ib, ic});
            }
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        // No ear in a full pass means the outline is not a simple polygon; the triangles found so
        // far are discarded, which Rebuild takes as failure.
        if (!clipped) {
            return {};
        }
    }
    if (ring.size() == 3 &&
        Cross(points[static_cast<std::size_t>(ring[0])], points[static_cast<std::size_t>(ring[1])],
              points[static_cast<std::size_t>(ring[2])]) > 0.0f) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
    return triangles;
}

void RoundedUI::Init(std::weak_ptr<RoundedUIInfo> info,
                     std::shared_ptr<const ColorPalette::ColorPalettePreset> palette) {
    info_ = std::move(info);
    palette_ = std::move(palette);
    dirty_ = true;
}

void RoundedUI::SetOutline(bool outline) {
    if (settings_.Outline != outline) {
        settings_.Outline = outline;
        dirty_ = true;
    }
}

void RoundedUI::SetOutlineColor(const std::string& id) {
    if (settings_.OutlineColor != id) {
        settings_.OutlineColor = id;
        dirty_ = true;
    }
}

glm::vec4 RoundedUI::ResolveOutlineColor() const {
    if (!settings_.Outline) {
        return glm::vec4(0.0f);
    }
    // A single colour wins over a group of the same id; a group supplies its normal colour, and an
    // id found in neither gives white.
    if (palette_ && palette_->HasColorWithId(settings_.OutlineColor)) {
        return palette_->GetColor(settings_.OutlineColor);
    }
    if (palette_ && palette_->HasGroupWithId(settings_.OutlineColor)) {
        return palette_->GetColorBlock(settings_.OutlineColor).NormalColor;
    }
    return glm::vec4(1.0f);
}

bool RoundedUI::Rebuild(const Geometry::Rect& rect) {
    auto info = info_.lock();
    if (!info) {
        return false;
    }
    const glm::vec2 center = info->WorldCenter();
    // Packs centre and outer radius into one value to compare. The inner radius needs no place in
    // it: its ratio is fixed when the info is constructed, and Init marks the panel dirty when the
    // info is replaced.
    const glm::vec3 ring(center, info->OuterRadius());
    const bool same = rect.x == builtRect_.x && rect.y == builtRect_.y && rect.width == builtRect_.width &&
                      rect.height == builtRect_.height && ring == builtRing_;
    if (!dirty_ && same) {
        // A failed shape leaves no triangles, so the same geometry reports false again without
        // being recomputed or logged again.
        return triangles_.size() >= 3;
    }
    dirty_ = false;
    builtRect_ = rect;
    builtRing_ = ring;
    CutInfo cut;
    cut.Corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x, rect.YMax()),
                   glm::vec2(rect.XMax(), rect.YMax()), glm::vec2(rect.XMax(), rect.y)};
    cut.CircleCenter = center;
    cut.OuterRadius = info->OuterRadius();
    cut.InnerRadius = info->InnerRadius();
    cut.SideCut = settings_.SideCut;
    cut.MaxCutCount = settings_.MaxCutCount;
    cornerVectors_ = RoundedUIGenerator::CreatePoints(cut, cutPoints_);
    // Set even when the polygon turns out unusable below, since the corner vectors depend only on
    // the rectangle and the centre.
    hasCornerVectors_ = true;
    triangles_ = TriangulatePolygon(cutPoints_);
    if (cutPoints_.size() <= 2 || triangles_.empty()) {
        triangles_.clear();
        QuorLog::Warning("Couldn't create a roundedUI. Check if the rectangle on object " +
                         (HasGameObject() ? GetGameObject().Name() : std::string("(none)")) +
                         " is inside the defined circles");
        return false;
    }
    return true;
}

void RoundedUI::Populate(Engine::UI::QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) {
    if (!Rebuild(rect)) {
        return;
    }
    const glm::vec2 uv[4] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
    const auto triangle = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& colour) {
        // The sink takes quads, so the third corner is repeated and the second half collapses to
        // nothing.
        const glm::vec2 corners[4] = {a, b, c, c};
        sink.AddQuad(corners, uv, colour, nullptr);
    };
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        triangle(cutPoints_[static_cast<std::size_t>(triangles_[i])],
                 cutPoints_[static_cast<std::size_t>(triangles_[i + 1])],
                 cutPoints_[static_cast<std::size_t>(triangles_[i + 2])], color);
    }
    // The outline strip is always built; off, it is fully transparent.
    glm::vec4 outline = ResolveOutlineColor();
    // Carries over any fading applied on top of the panel's own colour: a drawn alpha of 0.4
    // against an own alpha of 0.8 halves the outline. An own alpha of 0 hides it rather than
    // dividing by zero.
    outline.a *= Color().a > 0.0f ? color.a / Color().a : 0.0f;
    if (outline.a <= 0.0f) {
        return;
    }
    const std::size_t n = cutPoints_.size();
    const float sign = settings_.Inverse ? -1.0f : 1.0f;
    // The edge direction turned a quarter clockwise, which points outwards on a counter-clockwise
    // boundary.
    const auto normalOf = [](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 d = SafeNormalize(to - from);
        return SafeNormalize(glm::vec2(d.y, -d.x));
    };
    glm::vec2 previous = normalOf(cutPoints_[n - 1], cutPoints_[0]);
    glm::vec2 firstOuter{0.0f}, lastOuter{0.0f};
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = cutPoints_[i];
        const glm::vec2 next = cutPoints_[(i + 1) % n];
        const glm::vec2 edge = normalOf(p, next);
        const glm::vec2 bisector = SafeNormalize(previous + edge);
        // The cosine between an edge normal and the bisector; dividing by it keeps the strip
        // equally wide round corners. At a right angle it is 0.707, so an outline size of 2 moves
        // the point by 2 on both axes. Near zero, where the boundary doubles back, the division is
        // skipped to avoid a huge spike.
        const float along = glm::dot(previous, bisector);
        const glm::vec2 outer =
            p + settings_.OutlineSize * (sign * bisector / (std::abs(along) > 1e-3f ? along : 1.0f));
        triangle(p, outer, next, outline);
        if (i > 0) {
            triangle(p, lastOuter, outer, outline);
        } else {
            firstOuter = outer;
        }
        lastOuter = outer;
        previous = edge;
    }
    // Closes the strip: the last edge's second triangle needs the first outer point, which the
    // loop had only at its start.
    triangle(cutPoints_[0], lastOuter, firstOuter, outline);
}

bool RoundedUI::IsRaycastLocationValid(glm::vec2 point, const Geometry::Rect& rect) const {
    if (point.x < rect.x || point.x >= rect.XMax() || point.y < rect.y || point.y >= rect.YMax()) {
        return false;
    }
    auto info = info_.lock();
    if (!info) {
        return true;
    }
    const glm::vec2 d = point - info->WorldCenter();
    if (settings_.SideCut) {
        // No corners before the first rebuild: no sector to test against, so no click.
        if (!hasCornerVectors_) {
            return false;
        }
        // A point lies between the rays when it is no farther from either than they are from each
        // other. With rays 60 degrees apart, 20 and 40 pass, while a point 10 degrees outside is
        // 70 from the far ray and fails.
        const float sector = RoundedUIGenerator::Angle(cornerVectors_[2], cornerVectors_[3]);
        if (sector < RoundedUIGenerator::Angle(d, cornerVectors_[2]) ||
            sector < RoundedUIGenerator::Angle(d, cornerVectors_[3])) {
            return false;
        }
    }
    const float inner = info->InnerRadius();
    const float outer = info->OuterRadius();
    const float distance = glm::dot(d, d);
    return inner * inner <= distance && distance <= outer * outer;
}

}  // namespace Quorvel::UITools
