/*
 * Runs the dome's animations, aims its launchers and spins its streaks. An unfold or fold is a
 * coroutine handed to Run, which keeps one job at a time in job_; each frame ScaleStep turns
 * elapsed time into a curve time for ScaleBody or ScaleSams. Arming takes another path: the view
 * calls each launcher's SamAnimator, the animator's parameter changes, and SamRack wakes, moves
 * its rack and unsubscribes when it arrives. The rest rotations must be recorded while the
 * launchers stand at rest, since ScaleSams blends towards them.
 */
#include "Rockets/View/Weapons/IronDomeViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "engine/Math/Rotations.h"
#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::Rockets::View {

void SamAnimator::Awake() {
    enable_ = enableData_.CreateSnapshot();
    disable_ = disableData_.CreateSnapshot();
}

void SamAnimator::PlayEnableAnimation() {
    if (!enable_) {
        Awake();
    }
    if (animator_) {
        enable_->Activate(*animator_);
    }
}

void SamAnimator::PlayDisableAnimation() {
    if (!disable_) {
        Awake();
    }
    if (animator_) {
        disable_->Activate(*animator_);
    }
}

SamRack::~SamRack() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void SamRack::Init(Engine::Animator* animator,
                   std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime) {
    animator_ = animator;
    loop_ = std::move(realTime);
    if (animator_) {
        changed_ = animator_->ParameterChanged.Subscribe([this](int id) {
            if (id == parameter_ && loop_ && !updating_) {
                // The rack subscribes only while it has to move. If Subscribe returns false the
                // flag stays off, and the next change of the parameter tries again.
                updating_ = loop_->Subscribe(*this) || updating_;
            }
        });
    }
}

void SamRack::Reset() {
    if (animator_) {
        // Cleared before unsubscribing: the change can call the handler from Init, which
        // subscribes again, and the Unsubscribe below must have the last word.
        animator_->SetBool(parameter_, false);
    }
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    updating_ = false;
    raised_ = 0.0f;
    Apply();
}

void SamRack::OnUpdate(float deltaTime) {
    const float goal = animator_ && animator_->GetBool(parameter_) ? 1.0f : 0.0f;
    const float step = deltaTime / RAISE_TIME;
    // A linear move of 2.5 a second: 0.1 s adds 0.25. min and max stop on the goal itself, which
    // makes the exact comparison below valid. The goal is read anew each time, so a change midway
    // turns the rack back from where it is.
    raised_ = goal > raised_ ? std::min(goal, raised_ + step) : std::max(goal, raised_ - step);
    Apply();
    if (raised_ == goal && loop_) {
        loop_->Unsubscribe(*this);
        updating_ = false;
    }
}

void SamRack::Apply() {
    if (rack_) {
        // Smoothstep: 0.25 raised gives 0.0625 * 2.5 = 0.156, about 8.6 of the 55 degrees. The
        // negative angle about X tips +Z upwards.
        const float eased = raised_ * raised_ * (3.0f - 2.0f * raised_);
        rack_->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(-RAISED_DEGREES * eased), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
}

std::optional<glm::quat> SamView::AimRotation(const glm::vec3& position, const glm::vec3& up,
                                              const glm::vec3& target) {
    const float length = glm::length(up);
    if (length <= 1e-6f) {
        return std::nullopt;
    }
    const glm::vec3 u = up / length;
    const float d = glm::dot(target - position, u);
    // Taking off the part along `up` leaves the heading in the launcher's plane: from the origin
    // with up (0, 2, 0), target (3, 5, 4) gives d = 5 and forward (3, 0, 4).
    const glm::vec3 forward = target - u * d - position;
    if (glm::length(forward) <= 1e-6f) {
        return std::nullopt;
    }
    return Engine::Rotations::LookRotation(forward, u);
}

void SamView::TargetAt(const glm::vec3& target) {
    auto& transform = GetGameObject().GetTransform();
    if (const auto aim = AimRotation(transform.Position(), transform.Up(), target)) {
        // A world rotation, which stays until ScaleSams next writes the local one; a fold, an
        // unfold or Reset thus puts the launcher back on its rest heading.
        transform.SetRotation(*aim);
    }
}

glm::vec3 SamView::ShootOrigin() const {
    return (muzzle_ ? *muzzle_ : GetGameObject()).GetTransform().Position();
}

void SamView::PlayEnableAnimation() {
    if (animator_) {
        animator_->PlayEnableAnimation();
    }
}

void SamView::PlayDisableAnimation() {
    if (animator_) {
        animator_->PlayDisableAnimation();
    }
}

IronDomeTrail::~IronDomeTrail() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

glm::quat IronDomeTrail::UniformRotation(float u1, float u2, float u3) {
    // Uniform over the unit quaternions (the sphere in four dimensions).
    const float a = std::sqrt(std::max(0.0f, 1.0f - u1));
    // The squares of a and b add up to 1, which keeps the quaternion at unit length; glm's
    // constructor takes w first.
    const float b = std::sqrt(std::max(0.0f, u1));
    const float turn2 = 6.2831855f * u2;
    const float turn3 = 6.2831855f * u3;
    return glm::normalize(
        glm::quat(b * std::cos(turn3), a * std::sin(turn2), a * std::cos(turn2), b * std::sin(turn3)));
}

void IronDomeTrail::Awake() {
    const auto draw = [this] { return random_ ? std::clamp(random_(), 0.0f, 1.0f) : 0.5f; };
    if (a_.Root) {
        // Drawn in separate statements because C++ leaves the order of evaluating arguments open,
        // and that order decides which rotation a seeded source gives.
        const float u1 = draw();
        const float u2 = draw();
        const float u3 = draw();
        a_.Root->GetTransform().SetLocalRotation(UniformRotation(u1, u2, u3));
    }
    angularSpeed_ = a_.MinAngularSpeed + (a_.MaxAngularSpeed - a_.MinAngularSpeed) * draw();
}

void IronDomeTrail::OnSpawned() {
    if (a_.Trail) {
        // Points left from the last use would be joined to the new place by a streak. Emitting is
        // switched on again because StopTrail turns it off in a fold.
        a_.Trail->Clear();
        a_.Trail->SetEmitting(true);
    }
    if (loop_) {
        loop_->SubscribeTimeDependant(*this);
    }
}

void IronDomeTrail::OnDespawned() {
    if (loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    if (a_.Trail) {
        a_.Trail->Clear();
    }
}

void IronDomeTrail::OnUpdate(float deltaTime) {
    if (a_.Pivot) {
        auto& pivot = a_.Pivot->GetTransform();
        pivot.SetLocalRotation(pivot.LocalRotation() * glm::angleAxis(glm::radians(angularSpeed_ * deltaTime),
                                                                      glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

void IronDomeTrail::StopTrail() {
    if (a_.Trail) {
        a_.Trail->SetEmitting(false);
    }
}

IronDomeView::~IronDomeView() {
    Stop();
}

void IronDomeView::Init(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines,
                        std::shared_ptr<Engine::FrameLoop> frames, std::vector<IronDomeTrail*> trails) {
    routines_ = std::move(routines);
    frames_ = std::move(frames);
    trails_ = std::move(trails);
}

void IronDomeView::Awake() {
    regular_.clear();
    initial_.clear();
    // Folded, each launcher faces the other way about the dome's up axis.
    const glm::quat halfTurn = glm::angleAxis(3.1415927f, glm::vec3(0.0f, 1.0f, 0.0f));
    for (auto* sam : sams_) {
        const glm::quat regular =
            sam ? sam->GetGameObject().GetTransform().LocalRotation() : glm::quat(1, 0, 0, 0);
        regular_.push_back(regular);
        // Multiplying on the left turns about the parent's Y axis. A null launcher gets an
        // identity so that indices keep matching sams_.
        initial_.push_back(halfTurn * regular);
    }
}

// Follows the same loop as ScaleStep without a scene: total 1 with three frame times of 0.5 gives
// 0, 0.5, 1, 1. Too few frame times end the list before the end value.
std::vector<float> IronDomeView::ScaleStepValues(float total, bool backward,
                                                 const std::vector<float>& frameTimes) {
    std::vector<float> values;
    ScaleStepper step(total, backward);
    for (std::size_t frame = 0;; ++frame) {
        float value = 0.0f;
        const bool more = step.Next(value);
        values.push_back(value);
        if (!more || frame >= frameTimes.size()) {
            break;
        }
        step.Advance(frameTimes[frame]);
    }
    return values;
}

float IronDomeView::DomeRadius(float globeRadius, float degrees) {
    // A zone of 30 degrees on a globe of radius 10 gives 5; past 90 the sine would shrink again,
    // hence the clamp.
    return globeRadius * std::sin(glm::radians(std::clamp(degrees, 0.0f, 90.0f)));
}

void IronDomeView::Place(const glm::vec3& center, float radius) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(center);
    StandUp(transform, center);
    if (body_) {
        if (auto* shell = body_->FindChild("Shell")) {
            shell->GetTransform().SetLocalScale(glm::vec3(radius));
        }
    }
}

void IronDomeView::ShootAtTarget(int launcher, const glm::vec3& target,
                                 Quor::MVRP::Command::ICommandOf<glm::vec3>& shoot) {
    SamView* sam = launcher >= 0 ? Sam(static_cast<std::size_t>(launcher)) : nullptr;
    if (!sam) {
        Utilities::Logging::QuorLog::Error("The iron dome has no launcher " + std::to_string(launcher) +
                                           ": the shot leaves from the dome's centre");
        shoot.Execute(GetGameObject().GetTransform().Position());
        return;
    }
    // Turned first, since the muzzle moves with the launcher and its position is read next.
    sam->TargetAt(target);
    shoot.Execute(sam->ShootOrigin());
}

void IronDomeView::EnableSams() {
    for (auto* sam : sams_) {
        sam->PlayEnableAnimation();
    }
}

void IronDomeView::DisableSams() {
    for (auto* sam : sams_) {
        sam->PlayDisableAnimation();
    }
}

void IronDomeView::ScaleBody(float t) {
    if (body_) {
        body_->GetTransform().SetLocalScale(glm::vec3(scaling_.Evaluate(t)));
    }
}

void IronDomeView::ScaleSams(float t) {
    if (regular_.size() != sams_.size()) {
        Awake();
    }
    const float c = scaling_.Evaluate(t);
    for (std::size_t i = 0; i < sams_.size(); ++i) {
        auto& transform = sams_[i]->GetGameObject().GetTransform();
        transform.SetLocalScale(glm::vec3(c));
        // At c = 1.1 slerp runs on past the rest rotation, by a tenth of the half turn or 18
        // degrees.
        transform.SetLocalRotation(glm::slerp(initial_[i], regular_[i], c));
    }
}

void IronDomeView::Run(Engine::Routine routine) {
    Stop();
    if (!routines_) {
        // No dispatcher: play it through at once.
        while (routine.Step()) {
        }
        return;
    }
    job_ = routines_->RunPausable(std::move(routine), [this](std::int64_t id) {
        // A late report from an earlier job must not clear the number of the one now running.
        if (id == job_) {
            job_ = -1;
        }
    });
}

void IronDomeView::Stop() {
    if (job_ != -1 && routines_) {
        // Cleared before the call, so that a completion reported from inside Stop finds no
        // matching job.
        const std::int64_t job = std::exchange(job_, -1);
        routines_->Stop(job);
    }
    job_ = -1;
}

bool IronDomeView::IsAnimating() const {
    return job_ != -1 && routines_ && !routines_->IsDone(job_);
}

void IronDomeView::Reset() {
    // Stopped first, or a running job would overwrite the scales set here on its next frame.
    Stop();
    ScaleBody(1.0f);
    ScaleSams(1.0f);
    for (auto* sam : sams_) {
        if (auto* rack = sam->GetGameObject().GetComponent<SamRack>()) {
            rack->Reset();
        }
    }
}

void IronDomeView::PlaySpawnAnimation(float duration) {
    Run(Unfold(duration));
}

void IronDomeView::PlayDespawnAnimation(float duration, std::function<void()> done) {
    Run(Fold(duration, std::move(done)));
}

Engine::Routine IronDomeView::ScaleStep(float total, bool backward, void (IronDomeView::*scale)(float)) {
    for (ScaleStepper step(total, backward);;) {
        float value = 0.0f;
        // The value is applied before any wait, so a total of 0 or less sets the end value and
        // finishes in the first step.
        const bool more = step.Next(value);
        (this->*scale)(value);
        if (!more) {
            co_return;
        }
        co_yield Engine::NextFrame{};
        step.Advance(frames_ ? frames_->DeltaTime() : 0.0f);
    }
}

Engine::Routine IronDomeView::Unfold(float duration) {
    // Put at the curve's start first, or the launchers would stand at full size while the body
    // grows. Of 2 seconds the body gets 0.8 and the launchers 1.2.
    ScaleSams(0.0f);
    for (auto body = ScaleStep((1.0f - SAMS_SCALING_TIME_RATIO) * duration, false, &IronDomeView::ScaleBody);
         body.Step();) {
        co_yield body.Current();
    }
    for (auto sams = ScaleStep(SAMS_SCALING_TIME_RATIO * duration, false, &IronDomeView::ScaleSams);
         sams.Step();) {
        co_yield sams.Current();
    }
}

Engine::Routine IronDomeView::Fold(float duration, std::function<void()> done) {
    for (auto* trail : trails_) {
        trail->StopTrail();
    }
    for (auto sams = ScaleStep(SAMS_SCALING_TIME_RATIO * duration, true, &IronDomeView::ScaleSams);
         sams.Step();) {
        co_yield sams.Current();
    }
    for (auto body = ScaleStep((1.0f - SAMS_SCALING_TIME_RATIO) * duration, true, &IronDomeView::ScaleBody);
         body.Step();) {
        co_yield body.Current();
    }
    // Over: handing the view back must not stop this job from inside it.
    job_ = -1;
    // `done` may hand the view back, so nothing here touches the view after it. A fold stopped
    // earlier never reaches this call.
    if (done) {
        done();
    }
}

}  // namespace Quorvel::Rockets::View
