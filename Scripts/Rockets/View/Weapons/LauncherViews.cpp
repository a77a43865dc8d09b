/*
 * Poses a launcher while it deploys, fires and folds up: a barrel that turns a step per shot,
 * missiles that vanish as they leave, and a rack that rises and recoils. The barrel and the rack
 * move in OnUpdate and stay on their loop for part of their life only: the barrel from start to
 * end, the rack while something still has to move. A flag beside each loop pointer pairs
 * subscribing with unsubscribing. Init hands over the animator and the loop, so it has to come
 * before the launcher's events. The barrel is told of a shot by a call, while the rack learns of
 * it from the animator's parameters.
 */
#include "Rockets/View/Weapons/LauncherViews.h"

#include <algorithm>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

SemeyView::~SemeyView() {
    if (updateManager_) {
        updateManager_->Detach(*this);
    }
}

void SemeyView::Init(Engine::Animator* animator,
                     std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager) {
    animator_ = animator;
    updateManager_ = std::move(updateManager);
    turnOn_ = a_.TurnOn.CreateSnapshot();
    turnOff_ = a_.TurnOff.CreateSnapshot();
    shoot_ = a_.Shoot.CreateSnapshot();
}

void SemeyView::OnSemeyStart() {
    timer_ = 0.0f;
    // Each start counts its turns from the unrotated pose again, so the steps of an earlier launch
    // don't add up.
    prevRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (animator_ && turnOn_) {
        turnOn_->Activate(*animator_);
    }
    if (updateManager_ && !subscribed_) {
        subscribed_ = true;
        updateManager_->SubscribeTimeDependant(*this);
    }
}

void SemeyView::OnSemeyShoot() {
    // The new turn begins at the angle reached so far, so a shot during a turn drops what was left
    // of that turn.
    animatedRotation_ = prevRotation_;
    timer_ = a_.RotateTime;
    if (timer_ <= 0.0f) {
        // A turn of no time is over at once.
        prevRotation_ = TurnAt(animatedRotation_, a_.RotationCurve.Evaluate(1.0f), a_.RotationDegrees);
        if (a_.RotateBarrel) {
            a_.RotateBarrel->SetLocalRotation(prevRotation_);
        }
    }
    if (animator_ && shoot_) {
        shoot_->Activate(*animator_);
    }
}

void SemeyView::OnSemeyEnd() {
    if (animator_ && turnOff_) {
        turnOff_->Activate(*animator_);
    }
    Leave();
}

void SemeyView::OnDestroy() {
    Leave();
}

void SemeyView::Leave() {
    if (updateManager_ && subscribed_) {
        updateManager_->UnsubscribeTimeDependant(*this);
    }
    subscribed_ = false;
}

// The step is multiplied on the right, so it turns about the barrel's own Y axis. A curve value of
// 0.5 with 60 degrees adds 30 degrees to `from`.
glm::quat SemeyView::TurnAt(const glm::quat& from, float curveValue, float degrees) {
    return from * glm::angleAxis(glm::radians(curveValue * degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void SemeyView::OnUpdate(float deltaTime) {
    // Written on every tick, also between turns, so the barrel keeps this rotation even if
    // something else has posed it since.
    if (a_.RotateBarrel) {
        a_.RotateBarrel->SetLocalRotation(prevRotation_);
    }
    if (timer_ <= 0.0f) {
        return;
    }
    timer_ -= deltaTime;
    // The timer is only ever filled from RotateTime, so getting here means RotateTime is above
    // zero and can divide. With a time of 0.4 and 0.1 left, the curve is read at 0.75.
    prevRotation_ = TurnAt(animatedRotation_, a_.RotationCurve.Evaluate(1.0f - timer_ / a_.RotateTime),
                           a_.RotationDegrees);
    if (a_.RotateBarrel) {
        a_.RotateBarrel->SetLocalRotation(prevRotation_);
    }
}

void SemeyMissileView::OnEnable() {
    for (auto* missile : missiles_) {
        if (missile) {
            missile->SetActive(true);
        }
    }
}

void SemeyMissileView::OnSemeyShoot(int childIndex) {
    if (childIndex < 0 || childIndex >= static_cast<int>(missiles_.size()) || !missiles_[childIndex]) {
        return;
    }
    missiles_[static_cast<std::size_t>(childIndex)]->SetActive(false);
}

int SemeyMissileView::Shown() const {
    return static_cast<int>(std::count_if(missiles_.begin(), missiles_.end(),
                                          [](const Engine::GameObject* m) { return m && m->ActiveSelf(); }));
}

LauncherRig::LauncherRig(Authored authored) : a_(std::move(authored)) {
    // Kept before anything poses the rig: adding it to an active object enables it at once.
    if (a_.Recoil) {
        recoilRest_ = a_.Recoil->LocalPosition();
    }
}

LauncherRig::~LauncherRig() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void LauncherRig::Init(Engine::Animator& animator,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> gameTime) {
    animator_ = &animator;
    loop_ = std::move(gameTime);
    const int deployed = Engine::Animator::StringToHash(DEPLOYED);
    const int shoot = Engine::Animator::StringToHash(SHOOT);
    // The present state is the baseline: shots counted before this point must not kick the rack at
    // the next change.
    deployed_ = animator.GetBool(deployed);
    shots_ = animator.TriggerCount(shoot);
    changed_ = animator.ParameterChanged.Subscribe([this](int id) { OnParameter(id); });
    Pose();
}

// Smoothstep, with no speed at either end: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5.
float LauncherRig::Raise(float t) {
    const float p = std::clamp(t, 0.0f, 1.0f);
    return p * p * (3.0f - 2.0f * p);
}

void LauncherRig::OnEnable() {
    // A view out of the pool starts folded, whatever the last launcher left it as.
    open_ = 0.0f;
    recoil_ = 0.0f;
    // The rig can be enabled before Init, when there is no animator yet.
    if (animator_) {
        animator_->SetBool(Engine::Animator::StringToHash(DEPLOYED), false);
    }
    for (auto* system : a_.MuzzleBlast) {
        system->Stop();
        system->Clear();
    }
    Pose();
}

void LauncherRig::OnDestroy() {
    changed_.Dispose();
}

void LauncherRig::OnParameter(int id) {
    if (id == Engine::Animator::StringToHash(DEPLOYED)) {
        deployed_ = animator_->GetBool(id);
        Join();
        return;
    }
    if (id == Engine::Animator::StringToHash(SHOOT)) {
        const int count = animator_->TriggerCount(id);
        // A change that leaves the count as it was is not a new shot.
        if (count == shots_) {
            return;
        }
        shots_ = count;
        recoil_ = 1.0f;
        for (auto* system : a_.MuzzleBlast) {
            system->Stop();
            system->Play();
        }
        Join();
    }
}

void LauncherRig::Join() {
    if (!joined_ && loop_) {
        joined_ = true;
        loop_->SubscribeTimeDependant(*this);
    }
}

void LauncherRig::Leave() {
    if (joined_ && loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    joined_ = false;
}

void LauncherRig::OnUpdate(float deltaTime) {
    // With a raise time of 2.4, a tick of 0.6 moves the rack by 0.25. A time of zero or less
    // finishes in one tick.
    const float step = a_.RaiseTime > 0.0f ? deltaTime / a_.RaiseTime : 1.0f;
    open_ = deployed_ ? std::min(1.0f, open_ + step) : std::max(0.0f, open_ - step);
    recoil_ = a_.RecoilTime > 0.0f ? std::max(0.0f, recoil_ - deltaTime / a_.RecoilTime) : 0.0f;
    Pose();
    // The clamps above land exactly on 0 or 1, so comparing floats for equality works here. At
    // rest the rig leaves the loop, and OnParameter joins it again.
    if (open_ == (deployed_ ? 1.0f : 0.0f) && recoil_ == 0.0f) {
        Leave();
    }
}

void LauncherRig::Pose() {
    if (a_.Arm) {
        a_.Arm->SetLocalRotation(
            glm::angleAxis(glm::radians(-Raise(open_) * a_.RaisedDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
    if (a_.Recoil) {
        // Measured from the stored rest position rather than the current one, so repeated kicks
        // can't make the rack drift.
        a_.Recoil->SetLocalPosition(recoilRest_ - glm::vec3(0.0f, 0.0f, a_.RecoilDistance * recoil_));
    }
}

}  // namespace Quorvel::Rockets::View
