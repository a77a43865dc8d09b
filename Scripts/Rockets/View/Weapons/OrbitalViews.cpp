/*
 * Works out and applies the poses of orbital weapons: a carrier that climbs, opens, fires and
 * shrinks away, a rocket that turns its nose outwards, and a satellite with a spinning core and
 * sails. Most of the motion is a function of a progress handed in by the caller, so the same
 * progress gives the same pose. The carrier's fade and the satellite's spin are the exceptions:
 * they build up from delta times and have to be put back before the view is used again.
 * OrbitalPoses holds the arithmetic shared by the carrier and the rocket. The clips are sampled by
 * hand through controls made in Init, and without them the sampling is skipped.
 */
#include "Rockets/View/Weapons/OrbitalViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"
#include "utilities/Math/QuaternionMath.h"

namespace Quorvel::Rockets::View {

using Quor::QuorUtilities::Science::QuaternionMath;

namespace {

// The comparison is written so that NaN fails it and gives 0.
float OrbitalClamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

// A vector too short to have a direction gives zero instead of a division by almost nothing.
glm::vec3 OrbitalDirection(const glm::vec3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? glm::vec3(0.0f) : v / length;
}

}  // namespace

// Both results are at right angles to `forward`: their dot product with it cancels out. Testing x
// against z picks the one that can't vanish unless `forward` itself is zero; straight up, (0, 1,
// 0), gives (0, 0, 1). The result isn't normalised.
glm::vec3 OrbitalPoses::UpFor(const glm::vec3& forward) {
    return std::abs(forward.x) > std::abs(forward.z) ? glm::vec3(-forward.y, forward.x, 0.0f)
                                                     : glm::vec3(0.0f, -forward.z, forward.y);
}

OrbitalPoses::Pose OrbitalPoses::Ascend(const glm::vec3& from, const glm::vec3& to, float climbed) {
    // The direction comes from the two end points, not from the distance covered, so the nose
    // holds still for the whole climb, its ends included.
    const glm::vec3 d = OrbitalDirection(to - from);
    return {from + (to - from) * OrbitalClamp01(climbed), QuaternionMath::LookRotation(d, UpFor(d))};
}

// With a threshold of 0.6 the factor is 2.5, so a progress of 0.8 gives 0.2 * 2.5 = 0.5.
float OrbitalPoses::OpeningAt(float progress, float threshold) {
    // The clip is sampled clamped: a progress past 1 holds it open.
    return std::min(OrbitalClamp01(progress - threshold) * ProgressFactor(threshold), 1.0f);
}

// With 4 missiles and 3 left, index 0 is hidden and 1 to 3 show. None left hides them all.
bool OrbitalPoses::IsMissileShown(int index, int count, int rocketsLeft) {
    return index >= count - rocketsLeft;
}

float OrbitalPoses::ProgressFactor(float threshold) {
    // Within the float tolerance of 1 there is nothing past the threshold to stretch.
    const float span = 1.0f - threshold;
    return std::abs(span) <= std::max(1e-6f * std::max(std::abs(threshold), 1.0f), 1e-37f) ? 1.0f
                                                                                           : 1.0f / span;
}

TridentView::~TridentView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void TridentView::Init(Engine::Animator* animator,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime) {
    animator_ = animator;
    loop_ = std::move(realTime);
    open_.reset();
    if (animator_ && a_.OpenAnimation) {
        open_ = std::make_unique<Utilities::ManualAnimationControl>(*animator_, a_.OpenAnimation);
    }
}

void TridentView::OnDestroy() {
    if (open_) {
        open_->Dispose();
        open_.reset();
    }
}

// Leaving the loop and dropping the callback cancels a fade still under way; its `done` never
// runs.
void TridentView::Reset() {
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    done_ = nullptr;
    fade_ = 1.0f;
    if (a_.Body) {
        a_.Body->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (open_) {
        open_->Sample(0.0f);
    }
    OnRocketShot(static_cast<int>(a_.Rockets.size()));
    SetExhaustEnabled(false);
}

void TridentView::SetExhaustEnabled(bool enabled) {
    for (auto* system : a_.ExhaustParticles) {
        if (enabled) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void TridentView::Ascend(const glm::vec3& from, const glm::vec3& to, float progress) {
    const auto pose = OrbitalPoses::Ascend(from, to, a_.AscensionCurve.Evaluate(progress));
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(pose.Position);
    transform.SetRotation(pose.Rotation);
    if (open_) {
        // The opening follows the raw progress, not the eased climb, so changing the ascension
        // curve doesn't shift when it starts.
        open_->Sample(OrbitalPoses::OpeningAt(progress, a_.AscensionAnimationThreshold));
    }
}

void TridentView::OnRocketShot(int rocketsLeft) {
    const int count = static_cast<int>(a_.Rockets.size());
    for (int i = 0; i < count; ++i) {
        if (a_.Rockets[i]) {
            // Set afresh from the number left, so missed calls don't matter and a full count
            // brings all the missiles back.
            a_.Rockets[i]->SetActive(OrbitalPoses::IsMissileShown(i, count, rocketsLeft));
        }
    }
}

void TridentView::Disappear(std::function<void()> done) {
    done_ = std::move(done);
    SetExhaustEnabled(false);
    if (loop_) {
        loop_->Subscribe(*this);
    } else {
        // With no loop, one step of the full fade time ends the fade at once, and `done` runs
        // before this returns.
        OnUpdate(FADE_TIME);
    }
}

void TridentView::OnUpdate(float deltaTime) {
    // A tick of 0.15 takes 0.25 off the scale. Only Reset brings the fade back to 1.
    fade_ = std::max(0.0f, fade_ - deltaTime / FADE_TIME);
    if (a_.Body) {
        a_.Body->GetTransform().SetLocalScale(glm::vec3(fade_));
    }
    if (fade_ > 0.0f) {
        return;
    }
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    // The callback is moved out before it runs, so IsFading is already false inside it, and it may
    // reset this view or start another fade without its new callback being wiped.
    if (auto done = std::exchange(done_, nullptr)) {
        done();
    }
}

TridentMovement::TridentMovement(Authored authored)
    : a_(std::move(authored)), progressFactor_(OrbitalPoses::ProgressFactor(a_.RotationThresholdProgress)) {}

glm::quat TridentMovement::RotateTrident(const MovementData& data) const {
    // With a threshold of 0.7, a progress of 0.85 gives 0.15 / 0.3 = 0.5, the middle of the easing
    // curve.
    const float a = a_.RotationEasing.Evaluate(
        progressFactor_ * OrbitalClamp01(data.MovementProgress - a_.RotationThresholdProgress));
    // The position itself serves as the outward direction, which takes the globe's centre to be
    // the origin.
    const glm::vec3 n = OrbitalDirection(data.TargetPosition);
    const glm::quat away = QuaternionMath::LookRotation(n, OrbitalPoses::UpFor(n));
    return glm::slerp(data.LookRotation, away, a);
}

glm::quat TridentMovement::RotateExhaust(const glm::vec3& positionDelta,
                                         const glm::vec3& forwardDirection) const {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    return glm::slerp(QuaternionMath::LookRotation(forwardDirection, up),
                      QuaternionMath::LookRotation(positionDelta, up), a_.RotationRatioConstraint);
}

void TridentMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float) {
    if (data.MovementProgress > a_.RotationThresholdProgress) {
        // Read before the move, since the exhaust needs the way back from the new position to the
        // old one.
        const glm::vec3 previous = moveTransform.Position();
        moveTransform.SetPosition(data.TargetPosition);
        moveTransform.SetRotation(RotateTrident(data));
        if (a_.RotationExhaust && a_.RotationExhaustDirection) {
            a_.RotationExhaust->SetRotation(
                RotateExhaust(previous - data.TargetPosition, a_.RotationExhaustDirection->Forward()));
        }
        return;
    }
    // Up to and including the threshold the rocket keeps its given rotation. An easing curve that
    // starts at 0 makes the two branches meet without a jump.
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
    if (a_.RotationExhaust) {
        a_.RotationExhaust->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void SolarLaserMovement::OnDisable() {
    if (inner_) {
        inner_->SetLocalRotation(rest_);
    }
}

void SolarLaserMovement::MoveTo(Engine::Transform& moveTransform, const MovementData& data, float deltaTime) {
    if (inner_) {
        // The spin adds up on the inner view's own rotation, in degrees per unit of time: a speed
        // of 90 over 0.5 turns it by 45. OnDisable puts the stored rotation back.
        inner_->SetLocalRotation(inner_->LocalRotation() * glm::angleAxis(glm::radians(speed_ * deltaTime),
                                                                          glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    moveTransform.SetPosition(data.TargetPosition);
    moveTransform.SetRotation(data.LookRotation);
}

SolarLaserMoveAnimation::Sample SolarLaserMoveAnimation::SampleAt(float progress, float openSailsUntil,
                                                                  float closeSailsAfter) {
    // With limits of 0.2 and 0.8, a progress of 0.1 is halfway through opening, 0.5 is clamped to
    // fully open, and 0.9 is halfway through closing. The checks for 0 and 1 keep an empty span
    // from dividing by zero and give the clip's start.
    if (progress < closeSailsAfter) {
        return {false, openSailsUntil == 0.0f ? 0.0f : OrbitalClamp01(progress / openSailsUntil)};
    }
    return {true, closeSailsAfter == 1.0f
                      ? 0.0f
                      : OrbitalClamp01((progress - closeSailsAfter) / (1.0f - closeSailsAfter))};
}

void SolarLaserMoveAnimation::Init(Engine::Animator* animator) {
    animator_ = animator;
    // Both controls go first, so a null animator leaves none behind and OnProgress then does
    // nothing.
    open_.reset();
    close_.reset();
    if (!animator_) {
        return;
    }
    if (a_.OpenSails) {
        open_ = std::make_unique<Utilities::ManualAnimationControl>(*animator_, a_.OpenSails);
    }
    if (a_.CloseSails) {
        close_ = std::make_unique<Utilities::ManualAnimationControl>(*animator_, a_.CloseSails);
    }
}

void SolarLaserMoveAnimation::OnDestroy() {
    for (auto* control : {open_.get(), close_.get()}) {
        if (control) {
            control->Dispose();
        }
    }
}

void SolarLaserMoveAnimation::OnProgress(float progress) {
    const auto sample = SampleAt(progress, a_.OpenSailsUntil, a_.CloseSailsAfter);
    if (auto* control = sample.Closing ? close_.get() : open_.get()) {
        control->Sample(sample.At);
    }
}

}  // namespace Quorvel::Rockets::View
