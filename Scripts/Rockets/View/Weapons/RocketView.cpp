/*
 * Moves one pooled weapon view along its path and takes it apart when the flight is over.
 * OnStarted places the body and subscribes to updates, OnProgress records the pose the path gives
 * for the current progress, and OnUpdate hands that pose to the movement object, which decides how
 * the body gets there. Dispose leaves the updates and starts a wait, and CheckZombies returns the
 * view to its pool once its lingering parts report done.
 */
#include "Rockets/View/Weapons/RocketView.h"

#include "Easings/EasingExtensions.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

RocketView::~RocketView() {
    // The view and its watch are separate entries in the loop manager, so both have to leave
    // before their memory goes.
    if (c_.LoopManager) {
        c_.LoopManager->Detach(*this);
        c_.LoopManager->Detach(watch_);
    }
}

void RocketView::Init(Collaborators with) {
    c_ = std::move(with);
}

void RocketView::Start() {
    HideDefendMarker();
}

void RocketView::SetTint(const std::shared_ptr<Engine::Material>& material) {
    for (auto* renderer : a_.Tinted) {
        renderer->SetSharedMaterial(material);
    }
}

void RocketView::Subscribe() {
    if (c_.LoopManager && !subscribed_) {
        subscribed_ = c_.LoopManager->SubscribeTimeDependant(*this);
    }
}

void RocketView::Unsubscribe() {
    if (c_.LoopManager && subscribed_) {
        c_.LoopManager->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
}

void RocketView::OnStarted() {
    auto& t = GetGameObject().GetTransform();
    // Zero scale keeps the body out of sight until the first OnProgress takes a size from the
    // curve.
    t.SetLocalScale(glm::vec3(0.0f));
    const auto [position, rotation] =
        Easings::EasingExtensions::SampleWithTangentOrientation(trajectory_, 0.0f);
    t.SetPosition(position);
    t.SetRotation(rotation);
    // The target is reset as well, or the next OnUpdate would steer a reused view towards the last
    // pose of its former flight.
    target_ = MovementData{position, rotation, 0.0f};
    if (a_.TapTarget) {
        a_.TapTarget->SetEnabled(true);
    }
    Subscribe();
}

void RocketView::OnProgress(float progress) {
    const auto [position, rotation] =
        Easings::EasingExtensions::SampleWithTangentOrientation(trajectory_, progress);
    target_ = MovementData{position, rotation, progress};
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(a_.ScaleCurve.Evaluate(progress)));
}

void RocketView::OnUpdate(float deltaTime) {
    IWeaponMovement& movement = c_.Movement ? *c_.Movement : instant_;
    movement.MoveTo(GetGameObject().GetTransform(), target_, deltaTime);
}

void RocketView::OnCompleted() {
    HideDefendMarker();
}

void RocketView::OnInterrupted() {
    HideDefendMarker();
}

void RocketView::ShowTrajectory() {
    if (c_.TrajectoryRenderer) {
        c_.TrajectoryRenderer->ShowTrajectory(trajectory_);
    }
}

void RocketView::ShowDefendMarker() {
    if (a_.DefendTarget) {
        a_.DefendTarget->SetActive(true);
    }
}

void RocketView::HideDefendMarker() {
    if (a_.DefendTarget) {
        a_.DefendTarget->SetActive(false);
    }
}

bool RocketView::IsDefendMarkerShown() const {
    return a_.DefendTarget && a_.DefendTarget->ActiveSelf();
}

void RocketView::Dispose() {
    if (waiting_ || !HasGameObject() || IsDestroyed()) {
        return;
    }
    Unsubscribe();
    // Parts are torn down before the root is scaled to zero below, so they can be cut loose from
    // it first.
    for (auto* part : c_.TearDowns) {
        part->TearDown();
    }
    if (c_.TrajectoryRenderer) {
        c_.TrajectoryRenderer->HideTrajectories();
    }
    HideDefendMarker();
    if (a_.TapTarget) {
        a_.TapTarget->SetEnabled(false);
    }
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.0f));
    waiting_ = true;
    if (c_.LoopManager) {
        c_.LoopManager->Subscribe(watch_);
    } else {
        CheckZombies();
    }
}

// One unfinished part is enough to keep the whole view waiting. The parts are restored before the
// pool gets the item, so the next flight starts with a complete view.
void RocketView::CheckZombies() {
    for (const auto* zombie : c_.Zombies) {
        if (!zombie->IsDone()) {
            return;
        }
    }
    if (c_.LoopManager) {
        c_.LoopManager->Unsubscribe(watch_);
    }
    waiting_ = false;
    for (auto* zombie : c_.Zombies) {
        zombie->Unzombify();
    }
    if (c_.PoolItem) {
        c_.PoolItem->Dispose();
    }
}

}  // namespace Quorvel::Rockets::View
