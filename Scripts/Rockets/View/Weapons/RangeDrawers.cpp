/*
 * Draws weapon ranges as circles on the globe and passes the widest one to the globe's shaders.
 * RocketRangeDrawer turns rocket types and levels into angles, the circle drawer spawns a pooled
 * line for each, and those lines pile up until the ranges are cleared, which hands them back to
 * the pool.
 */
#include "Rockets/View/Weapons/RangeDrawers.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Superpowers/ISuperpower.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Render/ShaderProperty.h"

namespace Quorvel::Rockets::View {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

// `d` is the unit direction of the centre, `s` a unit vector at right angles to it and `theta` the
// angle seen from the globe's centre. With radius 5 and theta pi/2 the points lie 5 + 0.25 from
// the axis, at height 0.
void CircleRangeDrawer::DrawCircle(const glm::vec3& d, const glm::vec3& s, float theta) {
    auto* line = pool_ ? pool_->Spawn() : nullptr;
    if (!line) {
        return;
    }
    for (int i = 0; i < GRANULARITY; ++i) {
        const glm::vec3 v = glm::angleAxis(static_cast<float>(i) * STEP * DegreesToRadians, d) * s;
        points_[static_cast<std::size_t>(i)] =
            d * (std::cos(theta) * radius_) + v * (std::sin(theta) * radius_ + DISTANCE_FROM_GLOBE_SURFACE);
    }
    line->SetUseWorldSpace(true);
    line->SetLoop(true);
    line->SetPositions(points_);
    line->SetEnabled(true);
    inUse_.push_back(line);
}

void CircleRangeDrawer::DrawRange(const glm::vec3& origin, float radiansRange) {
    const glm::vec3 d = NormalizedOrZero(origin);
    DrawCircle(d, NormalizedOrZero(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), d)), radiansRange);
}

void CircleRangeDrawer::DrawRanges(const glm::vec3& origin, const std::vector<float>& radianRanges) {
    const glm::vec3 d = NormalizedOrZero(origin);
    const glm::vec3 s = NormalizedOrZero(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), d));
    for (float range : radianRanges) {
        DrawCircle(d, s, range);
    }
}

void CircleRangeDrawer::ClearRanges() {
    // Lines get into this list through a spawn, so the pool exists whenever there is one to
    // return.
    for (auto* line : inUse_) {
        pool_->Despawn(line);
    }
    inUse_.clear();
}

void RocketRangeDrawer::DrawRanges(const glm::vec3& origin, const std::vector<WeaponType>& rocketsAvailable,
                                   const std::shared_ptr<Superpowers::ISuperpower>& power) {
    ranges_.clear();
    float largest = 0.0f;
    for (const auto type : rocketsAvailable) {
        const int level = power ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, type) : 0;
        const bool known = offenders_ && offenders_->IsOffender(type);
        // Table ranges are fractions of half the way round the globe: 0.5 gives pi/2. A type with
        // no offender data counts as 0.
        const float range =
            (known ? offenders_->GetOffenderData(type).MaxGlobeRangeAt(level) : 0.0f) * 3.1415927f;
        ranges_.push_back(range);
        largest = std::max(largest, range);
    }
    drawer_->DrawRanges(origin, ranges_);
    static const int rocketPos = Engine::ShaderProperty::ToId("_RocketPos");
    static const int rocketRange = Engine::ShaderProperty::ToId("_RocketRange");
    Engine::ShaderGlobals::SetVector(rocketPos, glm::vec4(NormalizedOrZero(origin), 0.0f));
    // The cosine falls as the angle grows, so a unit direction lies within the range when its dot
    // product with the position is at least this value.
    Engine::ShaderGlobals::SetFloat(rocketRange, std::cos(largest));
    Engine::ShaderGlobals::EnableKeyword("ROCKET_RANGE");
}

void RocketRangeDrawer::HideRanges() {
    drawer_->ClearRanges();
    Engine::ShaderGlobals::DisableKeyword("ROCKET_RANGE");
}

}  // namespace Quorvel::Rockets::View
