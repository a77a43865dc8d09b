/*
 * Moves a view's body toward a sampled pose in three ways: placed on it, placed on it with a child
 * weapon spun around, or steered with limited turn and speed. The first two derive the body's pose
 * from the data alone. The steered one keeps its angular and linear speed between calls, so its
 * result also depends on the calls before it and on the time step.
 */
#include "Rockets/View/Weapons/WeaponMovements.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "utilities/Math/QuaternionMath.h"

namespace Quorvel::Rockets::View {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

void InstantWeaponMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float) {
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
}

// The start angle is multiplied onto the authored local rotation once. MoveTo keeps turning from
// there, so it remains as a constant phase offset of the spin.
void SpiralWeaponMovement::Awake() {
    if (a_.Pivot) {
        a_.Pivot->SetLocalRotation(a_.Pivot->LocalRotation() * glm::angleAxis(startAngle_ * DegreesToRadians,
                                                                              glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void SpiralWeaponMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float) {
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
    // Without a frame loop the step is zero: the pivot stops turning while pose and radius still
    // follow the data. At 360 degrees per second a frame of 1/60 s turns it by 6 degrees.
    const float frameTime = frames_ ? frames_->DeltaTime() : 0.0f;
    if (a_.Pivot) {
        a_.Pivot->SetLocalRotation(
            a_.Pivot->LocalRotation() *
            glm::angleAxis(a_.RotationSpeed * frameTime * DegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    // Set afresh from the progress, not accumulated: MaxRadius 0.05 with a curve value of 0.5 puts
    // the weapon 0.025 along local Y.
    if (a_.WeaponTransform) {
        a_.WeaponTransform->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * a_.MaxRadius *
                                             a_.RadiusCurve.Evaluate(data.MovementProgress));
    }
}

void PlaneMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) {
    // The goal lies beside the path, square to both the direction from the world origin and the
    // heading. A target at (0, 1, 0) heading along +Z gives side (1, 0, 0), so the goal shifts 0.3
    // along +X. When either vector is too short to normalise, no offset is added.
    const float length = glm::length(data.TargetPosition);
    const glm::vec3 n = length > 1e-5f ? data.TargetPosition / length : glm::vec3(0.0f);
    const glm::vec3 h = data.LookRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 side = glm::cross(n, h);
    const float sideLength = glm::length(side);
    const glm::vec3 goal =
        data.TargetPosition + (sideLength > 1e-5f ? side / sideLength : glm::vec3(0.0f)) * TARGET_OFFSET;
    const glm::vec3 position = moveTransform.Position();
    const float dist = glm::distance(position, goal);
    // This return also keeps a zero time step away from the division by deltaTime below. The
    // stored speeds are left as they were.
    if (dist < SNAP_DISTANCE || dist > SNAP_FAR_AWAY_DISTANCE || deltaTime <= 0.0f) {
        moveTransform.SetPosition(goal);
        moveTransform.SetRotation(data.LookRotation);
        return;
    }
    const float upLength = glm::length(position);
    const glm::vec3 up = upLength > 1e-5f ? position / upLength : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::quat desired = Quor::QuorUtilities::Science::QuaternionMath::LookRotation(goal - position, up);
    const glm::quat blended = glm::slerp(data.LookRotation, desired, KEEP_TARGET_IMPORTANCE);
    const glm::quat current = moveTransform.Rotation();
    // The absolute value is needed because q and -q are the same rotation. Differences under about
    // 0.16 degrees count as no turn.
    const float dot = std::abs(glm::dot(current, blended));
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) / DegreesToRadians;
    const float need = angle / deltaTime;
    // The turn rate rises by at most MaxAngularChange per call but drops at once to what is
    // needed. With the defaults, 90 degrees off at a step of 0.1 s needs 900 per second; starting
    // from rest the rate becomes 30 and the body turns 3 degrees.
    angularSpeed_ = std::min({angularSpeed_ + a_.MaxAngularChange, a_.MaxAngularSpeed, need});
    const float step = angularSpeed_ * deltaTime;
    const glm::quat turned =
        angle == 0.0f || step >= angle ? blended : glm::slerp(current, blended, step / angle);
    moveTransform.SetRotation(turned);
    // The sharper the turn needed, the lower the speed cap: with the defaults, a need of 90 gives
    // u = 0.5 and a cap of 1.25, and 180 or more gives MinSpeed.
    const float u = std::clamp(1.0f - need / a_.MaxAngularSpeed, 0.0f, 1.0f);
    const float cap = a_.MinSpeed + (a_.MaxSpeed - a_.MinSpeed) * u;
    const float wish = std::clamp(dist / DISTANCE_IMPORTANCE, a_.MinSpeed, a_.MaxSpeed);
    // Closes a tenth of the gap per call, whatever the time step; the clamp lifts a plane starting
    // from 0 straight to MinSpeed.
    speed_ = std::clamp(speed_ + (std::min(wish, cap) - speed_) * SPEED_SMOOTHING, a_.MinSpeed, a_.MaxSpeed);
    // Moves along the new heading rather than straight at the goal, so the plane flies a curve.
    moveTransform.SetPosition(position + (turned * glm::vec3(0.0f, 0.0f, 1.0f)) * speed_ * deltaTime);
}

}  // namespace Quorvel::Rockets::View
