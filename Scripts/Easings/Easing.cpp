#include "Easings/Easing.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "utilities/Math/CurveUtils/Bezier.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Easings {

namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Quor::QuorUtilities::Science::CurveUtils::Bezier;

void WriteUInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t ReadUInt32(std::span<const std::uint8_t> bytes, std::size_t position) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[position + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

void Require(std::span<const std::uint8_t> bytes, std::size_t position, std::size_t needed) {
    if (position > bytes.size() || bytes.size() - position < needed) {
        throw std::out_of_range("Easing record needs " + std::to_string(needed) + " bytes at " +
                                std::to_string(position) + " but " +
                                std::to_string(position > bytes.size() ? 0 : bytes.size() - position) +
                                " remain");
    }
}

}  // namespace

Easing Easing::CreateEmpty() {
    return Easing(EasingType::Null, std::make_shared<std::vector<glm::vec3>>());
}

std::vector<glm::vec3>& Easing::MutablePoints() const {
    if (!_points) {
        throw std::logic_error("Easing has no point list; create it with Easing::CreateEmpty");
    }
    return *_points;
}

const std::vector<glm::vec3>& Easing::Points() const {
    return MutablePoints();
}

void Easing::SetupNull() {
    MutablePoints().clear();
    _type = EasingType::Null;
}

void Easing::SetupLinear(const glm::vec3& start, const glm::vec3& end) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(start);
    points.push_back(end);
    _type = EasingType::Linear;
}

void Easing::SetupSlerp(const glm::vec3& start, const glm::vec3& end) {
    SetupLinear(start, end);
    _type = EasingType::Slerp;
}

void Easing::SetupCubicBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC,
                              const glm::vec3& pointD) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(pointA);
    points.push_back(pointB);
    points.push_back(pointC);
    points.push_back(pointD);
    _type = EasingType::CubicBezier;
}

void Easing::SetupQuadraticBezier(const glm::vec3& pointA, const glm::vec3& pointB, const glm::vec3& pointC) {
    auto& points = MutablePoints();
    points.clear();
    points.push_back(pointA);
    points.push_back(pointB);
    points.push_back(pointC);
    _type = EasingType::QuadraticBezier;
}

glm::vec3 Easing::Sample(float sample) const {
    switch (_type) {
        case EasingType::Null:
            return glm::vec3(0.0f);
        case EasingType::Linear: {
            const auto& p = Points();
            const float s = std::clamp(sample, 0.0f, 1.0f);
            return p.at(0) + (p.at(1) - p.at(0)) * s;
        }
        case EasingType::Slerp: {
            const auto& p = Points();
            return VectorMath::SlerpClamped(p.at(0), p.at(1), sample);
        }
        case EasingType::CubicBezier: {
            const auto& p = Points();
            return Bezier::SampleCubic(sample, p.at(0), p.at(1), p.at(2), p.at(3));
        }
        case EasingType::QuadraticBezier: {
            const auto& p = Points();
            return Bezier::SampleQuadratic(sample, p.at(0), p.at(1), p.at(2));
        }
    }
    throw std::out_of_range("There's no easing of type: " + std::to_string(static_cast<std::int32_t>(_type)));
}

void Easing::Reverse() {
    auto& points = MutablePoints();
    std::reverse(points.begin(), points.end());
}

std::vector<std::uint8_t> Easing::Serialize() const {
    const auto& points = Points();
    std::vector<std::uint8_t> out;
    out.reserve(8 + 12 * points.size());
    WriteUInt32(out, static_cast<std::uint32_t>(_type));
    WriteUInt32(out, static_cast<std::uint32_t>(points.size()));
    for (const auto& point : points) {
        WriteUInt32(out, std::bit_cast<std::uint32_t>(point.x));
        WriteUInt32(out, std::bit_cast<std::uint32_t>(point.y));
        WriteUInt32(out, std::bit_cast<std::uint32_t>(point.z));
    }
    return out;
}

Easing Easing::Deserialize(std::span<const std::uint8_t> bytes, std::size_t& position) {
    Require(bytes, position, 8);
    const auto type = static_cast<EasingType>(static_cast<std::int32_t>(ReadUInt32(bytes, position)));
    const auto count = static_cast<std::int32_t>(ReadUInt32(bytes, position + 4));
    std::size_t cursor = position + 8;
    auto points = std::make_shared<std::vector<glm::vec3>>();
    if (count > 0) {
        Require(bytes, cursor, static_cast<std::size_t>(count) * 12);
        points->reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            points->emplace_back(std::bit_cast<float>(ReadUInt32(bytes, cursor)),
                                 std::bit_cast<float>(ReadUInt32(bytes, cursor + 4)),
                                 std::bit_cast<float>(ReadUInt32(bytes, cursor + 8)));
            cursor += 12;
        }
    }
    position = cursor;
    return Easing(type, std::move(points));
}

}  // namespace Quorvel::Easings
