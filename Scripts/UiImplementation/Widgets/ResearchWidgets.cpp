/*
 * Works out the dotted lines between research buttons laid out around a circle, and shows a
 * running research's speed, progress and end. ResearchConnector reads the button positions and
 * asks ResearchConnection for the points of each line, which picks a straight line, an arc or a
 * line with an arc from the angle and ring distance of the two ends. The points are kept until
 * SetTargets clears the flag that guards them.
 */
#include "UiImplementation/Widgets/ResearchWidgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "engine/UI/RectTransform.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::UiImplementation {

namespace {

using Quor::QuorUtilities::Science::CheckedFloatToInt;
using Quor::QuorUtilities::Science::RoundHalfToEvenInt;

constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;

// The signed angle from a to b in degrees, counter-clockwise positive; 0 when either is
// (almost) zero.
float SignedAngle(glm::vec2 a, glm::vec2 b) {
    if (static_cast<double>(glm::length(a)) * glm::length(b) < 1e-15) {
        return 0.0f;
    }
    // The result lies between -180 and 180, so a sweep built from it takes the shorter way round:
    // (1, 0) to (0, 1) gives 90, the reverse -90.
    return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) * DEGREES;
}

// Prefers the anchored position and falls back to the local one; z is set to 0 so that lengths and
// angles are measured in the plane.
glm::vec3 PositionOf(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    const glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(object.GetTransform().LocalPosition());
    return {at.x, at.y, 0.0f};
}

}  // namespace

ResearchConnection::Kind ResearchConnection::Classify(const glm::vec3& fromLocal, const glm::vec3& toLocal,
                                                      const ResearchConnectorSettings& s) {
    // The angle is tested before the ring, so near neighbours on one ring are joined straight.
    // With the default margins, (100, 0) to (200, 0) is straight, (100, 0) to (0, 100) is side and
    // (100, 0) to (0, 200) is broken.
    const float angle = std::abs(SignedAngle(glm::vec2(fromLocal), glm::vec2(toLocal)));
    if (angle < s.ForwardConnectionAngleMargin) {
        return Kind::Straight;
    }
    if (std::abs(glm::length(fromLocal) - glm::length(toLocal)) < s.SideConnectionDistanceMargin) {
        return Kind::Side;
    }
    return Kind::Broken;
}

std::vector<glm::vec3> ResearchConnection::ArcPoints(const glm::vec3& from, const glm::vec3& to,
                                                     const glm::vec3& centre,
                                                     const ResearchConnectorSettings& s) {
    std::vector<glm::vec3> points{from};
    const float radius = glm::length(to - centre);
    const float sweep = SignedAngle(glm::vec2(from), glm::vec2(to));
    float start = SignedAngle({1.0f, 0.0f}, glm::vec2(from - centre));
    if (start < 0.0f) {
        start += 360.0f;
    }
    // Dividing by DEGREES turns the sweep into radians. Radius 100 and a sweep of 90 give a length
    // of about 157, so segments of 12 make 13 steps.
    const float length = radius * std::abs(sweep) / DEGREES;
    const float steps = s.SegmentLength > 0.0f ? std::floor(length / s.SegmentLength) : 0.0f;
    // Written as a negation so that a NaN step count also ends here, before the conversion to int
    // and the division by steps.
    if (!(steps >= 1.0f)) {
        // Too short for one segment (a radius of 0 among them): no step to take.
        return points;
    }
    const int whole = CheckedFloatToInt(steps);
    int count = whole;
    if (length < s.MinSideConnectorLength) {
        count += RoundHalfToEvenInt((s.MinSideConnectorLength - length) / s.SegmentLength);
    }
    for (int i = 1; i <= count; ++i) {
        // Dividing by the whole step count, not by the exact length ratio, makes point number
        // `steps` land on the end of the sweep.
        const float angle = (start + static_cast<float>(i) * sweep / steps) / DEGREES;
        points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle),
                            centre.z);
    }
    return points;
}

std::vector<glm::vec3> ResearchConnection::Points(const glm::vec3& from, const glm::vec3& to,
                                                  const glm::vec3& centre,
                                                  const ResearchConnectorSettings& s) {
    const glm::vec3 fromLocal = from - centre;
    const glm::vec3 toLocal = to - centre;
    switch (Classify(fromLocal, toLocal, s)) {
        case Kind::Straight:
            return {from, to};
        case Kind::Side:
            return ArcPoints(from, to, centre, s);
        case Kind::Broken:
            break;
    }
    const float fromLength = glm::length(fromLocal);
    const glm::vec3 outward = fromLength > 0.00001f ? fromLocal / fromLength : glm::vec3(0.0f);
    // The corner lies in the start's direction on the target's ring: from (100, 0) to (0, 200) it
    // is (200, 0).
    const glm::vec3 corner = centre + outward * glm::length(toLocal);
    const auto arc = ArcPoints(to, corner, centre, s);
    // The arc was built from the target back to the corner, so its last point joins the straight
    // part. The list is therefore not in travel order: start, arc end, target, then back along the
    // arc. ArcPoints returns at least its first point, so back() has an element.
    std::vector<glm::vec3> points{from, arc.back()};
    points.insert(points.end(), arc.begin(), arc.end());
    return points;
}

void ResearchConnector::SetTargets(std::vector<std::weak_ptr<Engine::GameObject>> targets) {
    targets_ = std::move(targets);
    pointsSet_ = false;
    // Sized before Connect, which writes by index. On an inactive connector the lists may hold
    // earlier points until OnEnable, while PointsSet() is false.
    lines_.resize(std::max<std::size_t>(1, targets_.size()));
    if (HasGameObject() && GetGameObject().ActiveInHierarchy()) {
        Connect();
    }
}

void ResearchConnector::Connect() {
    // The flag makes repeated enabling cheap, but it also means a button that moves later keeps
    // its old lines until the next SetTargets.
    if (pointsSet_ || targets_.empty() || !HasGameObject()) {
        return;
    }
    const glm::vec3 from = PositionOf(GetGameObject());
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const auto target = targets_[i].lock();
        // Positions are taken as offsets from the circle's centre, hence the zero centre. An
        // expired target gets an empty line, which keeps the indices of lines and targets in step.
        lines_[i] = target ? ResearchConnection::Points(from, PositionOf(*target), glm::vec3(0.0f), settings_)
                           : std::vector<glm::vec3>{};
    }
    pointsSet_ = true;
}

void SharedResearchView::OnResearchSpeedChanged(float speed) {
    if (auto text = numberText_.lock()) {
        text->SetText(std::to_string(RoundHalfToEvenInt(speed)));
    }
}

void SharedResearchView::OnProgress(float progress) {
    if (auto bar = fillBar_.lock()) {
        // A fill range of 0.2 to 0.8 shows half progress as 0.5.
        bar->SetFillAmount(fillRange_.x + std::clamp(progress, 0.0f, 1.0f) * (fillRange_.y - fillRange_.x));
    }
}

void SharedResearchView::OnResearchStateChanged(GameActions::GameActionState state) {
    if (auto group = canvasGroup_.lock()) {
        // States other than these two show the group again, so the view can be reused for a later
        // research.
        const bool over = state == GameActions::GameActionState::Completed ||
                          state == GameActions::GameActionState::Cancelled;
        group->SetAlpha(over ? 0.0f : 1.0f);
    }
}

}  // namespace Quorvel::UiImplementation
