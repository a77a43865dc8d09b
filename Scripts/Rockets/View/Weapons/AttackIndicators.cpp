/*
 * Places the target marker over a point of the globe and plays its closing ring. Show poses the
 * marker, restarts the clip and subscribes to the loop; OnUpdate then advances the clip and
 * unsubscribes at its end. The marker itself stays visible after that until Hide is called.
 */
#include "Rockets/View/Weapons/AttackIndicators.h"

#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

namespace {

// Looks along `forward`, up chosen square to it.
glm::quat FacingOut(const glm::vec3& forward) {
    if (forward == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Close to the Y axis the cross product with +Y shrinks towards zero and could not be
    // normalized, so X takes over as helper.
    const glm::vec3 helper =
        std::abs(forward.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 right = glm::normalize(glm::cross(helper, forward));
    const glm::vec3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}

}  // namespace

AttackIndicator::~AttackIndicator() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void AttackIndicator::Show(const glm::vec3& position, float time) {
    const float length = glm::length(position);
    const glm::vec3 n = length > 1e-5f ? position / length : glm::vec3(0.0f);
    auto& t = GetGameObject().GetTransform();
    t.SetPosition(position + n * OFFSET);
    t.SetRotation(FacingOut(n));
    GetGameObject().SetActive(true);
    // A hold of 0.5 seconds gives speed 2, so the one-second clip ends right with the hold; a time
    // of zero or less plays at normal speed.
    speed_ = time > 0.0f ? ClipLength / time : 1.0f;
    clipTime_ = 0.0f;
    playing_ = true;
    Pose();
    if (loopManager_) {
        loopManager_->Subscribe(*this);
    }
}

void AttackIndicator::Hide() {
    GetGameObject().SetActive(false);
    playing_ = false;
    if (loopManager_) {
        loopManager_->Unsubscribe(*this);
    }
}

void AttackIndicator::OnUpdate(float deltaTime) {
    if (!playing_) {
        return;
    }
    clipTime_ += deltaTime * speed_;
    if (clipTime_ >= ClipLength) {
        clipTime_ = ClipLength;
        playing_ = false;
        if (loopManager_) {
            loopManager_->Unsubscribe(*this);
        }
    }
    Pose();
}

void AttackIndicator::Pose() {
    if (ring_) {
        // The ring closes from twice its size onto the point over one play.
        ring_->SetLocalScale(glm::vec3(2.0f - clipTime_ / ClipLength));
    }
}

}  // namespace Quorvel::Rockets::View
