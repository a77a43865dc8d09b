/*
 * Holds a curve as a type plus a list of control points and evaluates it at a given position. The
 * Setup methods replace both together, and Sample reads as many points as the type needs, so type
 * and point count must agree. The list exists only in easings made by CreateEmpty or Deserialize;
 * on others the point accessors throw. Serialize and Deserialize use the same layout and must
 * change together.
 */
#include "Easings/Easing.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "utilities/DataUtilities/LittleEndianBytes.h"
#include "utilities/Math/CurveUtils/Bezier.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Easings {

namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Quor::QuorUtilities::Science::CurveUtils::Bezier;

using Quor::QuorUtilities::DataUtilities::ByteReader;
using Quor::QuorUtilities::DataUtilities::ByteWriter;

[[noreturn]] void FailRead(const std::string& what, std::size_t position) {
    throw std::out_of_range("Easing record " + what + " at byte " + std::to_string(position));
}

}  // namespace

Easing Easing::CreateEmpty() {
    return Easing(EasingType::Null, std::make_shared<std::vector<glm::vec3>>());
}

// Being const yet returning a mutable list works because the list sits behind a pointer; Points
// relies on this to share the null check.
std::vector<glm::vec3>& Easing::MutablePoints() const {
    if (!points_) {
        throw std::logic_error("Easing has no point list; create it with Easing::CreateEmpty");
    }
    return *points_;
}

const std::vector<glm::vec3>& Easing::Points() const {
    return MutablePoints();
}

void Easing::SetupNull() {
    MutablePoints().clear();
    type_ = EasingType::Null;
}

void Easing::SetupLinear(const glm::vec3& start, const glm::vec3& end) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(start);
    points.push_back(end);
    type_ = EasingType::Linear;
}

void Easing::SetupSlerp(const glm::vec3& start, const glm::vec3& end) {
    SetupLinear(start, end);
    // Set after SetupLinear, which stores the same two points but leaves the type as Linear.
    type_ = EasingType::Slerp;
}

void Easing::SetupCubicBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC,
                              const glm::vec3& pointD) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(pointA);
    points.push_back(pointB);
    points.push_back(pointC);
    points.push_back(pointD);
    type_ = EasingType::CubicBezier;
}

void Easing::SetupQuadraticBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(pointA);
    points.push_back(pointB);
    points.push_back(pointC);
    type_ = EasingType::QuadraticBezier;
}

glm::vec3 Easing::Sample(float sample) const {
    switch (type_) {
        case EasingType::Null:
            // Needs no points, so a null easing can be sampled even without a list.
            return glm::vec3(0.0f);
        case EasingType::Linear: {
            const auto& p = Points();
            // Clamping holds the ends: a sample of 1.5 gives the end point and -0.2 the start.
            const float s = std::clamp(sample, 0.0f, 1.0f);
            return p.at(0) + (p.at(1) - p.at(0)) * s;
        }
        case EasingType::Slerp: {
            const auto& p = Points();
            return VectorMath::SlerpClamped(p.at(0), p.at(1), sample);
        }
        case EasingType::CubicBezier: {
            const auto& p = Points();
            // `at` throws std::out_of_range when the list is shorter than the type needs, as can
            // happen with points read from bytes.
            return Bezier::SampleCubic(sample, p.at(0), p.at(1), p.at(2), p.at(3));
        }
        case EasingType::QuadraticBezier: {
            const auto& p = Points();
            return Bezier::SampleQuadratic(sample, p.at(0), p.at(1), p.at(2));
        }
    }
    // Reached when the type is none of the known values, which is possible because Deserialize
    // casts the stored number as it is.
    throw std::out_of_range("There's no easing of type: " + std::to_string(static_cast<std::int32_t>(type_)));
}

// Turning the point order round runs the curve backwards while the type stays. On a line from 0 to
// 10, a sample at 0.25 changes from 2.5 to 7.5.
void Easing::Reverse() {
    auto& points = MutablePoints();
    std::reverse(points.begin(), points.end());
}

std::vector<std::uint8_t> Easing::Serialize() const {
    const auto& points = Points();
    std::vector<std::uint8_t> out;
    // Four bytes for the type, four for the count and 12 per point of three floats: a cubic curve
    // with 4 points takes 8 + 48 = 56 bytes.
    out.reserve(8 + 12 * points.size());
    ByteWriter w(out);
    w.I32(static_cast<std::int32_t>(type_));
    w.List(points, [&](const glm::vec3& point) { w.Vec3(point); });
    return out;
}

// `position` is where the record starts and, on return, the byte after it, so records stored one
// after another can be read in a row.
Easing Easing::Deserialize(std::span<const std::uint8_t> bytes, std::size_t& position) {
    ByteReader r(bytes, FailRead, position);
    const auto type = static_cast<EasingType>(r.I32());
    // A negative count is an empty list.
    const std::int32_t count = r.I32();
    auto points = std::make_shared<std::vector<glm::vec3>>();
    if (count > 0) {
        // The count goes through CheckCount with the 12-byte size of a point before any memory is
        // reserved for it.
        const std::size_t n = r.CheckCount(static_cast<std::uint64_t>(count), 12);
        points->reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            points->push_back(r.Vec3());
        }
    }
    position = r.Position();
    return Easing(type, std::move(points));
}

}  // namespace Quorvel::Easings
