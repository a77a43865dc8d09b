/*
 * Poses and animates views that stand on or above the globe: a pod, a fire, a satellite with its
 * beam and a storm that scales up or down. The globe's centre is taken to be the world origin, so
 * a position also serves as the outward direction for the beam and the storm. Timed effects
 * subscribe to the loop only while they run; the fire and the satellite unsubscribe before they
 * report their end through a callback.
 */
#include "Rockets/View/Weapons/GlobeStandViews.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

// Builds the turn from 1 + cosine and the cross product, which normalizing makes the half-angle
// quaternion. For `up` = (1, 0, 0) the cosine is 0 and the axis (0, 0, -1), giving a turn of -90
// degrees about Z that takes +Y to +X. An `up` of almost no length leaves the rotation as it was.
void StandUp(Engine::Transform& transform, const glm::vec3& up) {
    const float length = glm::length(up);
    if (length <= 1e-5f) {
        return;
    }
    // The shortest turn of +Y onto `up` (half a turn about X when they are opposite).
    const glm::vec3 to = up / length;
    const float cosine = to.y;
    // Near the opposite direction both 1 + cosine and the axis approach zero, leaving nothing to
    // normalize.
    if (cosine < -0.99999f) {
        transform.SetRotation(glm::angleAxis(3.1415927f, glm::vec3(1.0f, 0.0f, 0.0f)));
        return;
    }
    const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), to);
    transform.SetRotation(glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z)));
}

void PodView::Place(const glm::vec3& position, const glm::vec3& up) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    StandUp(transform, up);
}

FireView::~FireView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void FireView::Setup(const glm::vec3& position, const glm::vec3& outward) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    StandUp(transform, outward);
    // A callback still waiting from an earlier Extinguish is dropped uncalled, so it cannot fire
    // for the new fire.
    done_ = nullptr;
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    burning_ = true;
    for (auto* system : a_.Burning) {
        system->Play();
    }
}

void FireView::Burst(const glm::vec3& spawnPoint) {
    if (a_.Spawner) {
        a_.Spawner->GetTransform().SetPosition(spawnPoint);
    }
    for (auto* system : a_.Blast) {
        system->Stop();
        system->Play();
    }
}

void FireView::Extinguish(std::function<void()> done) {
    burning_ = false;
    done_ = std::move(done);
    for (auto* system : a_.Burning) {
        system->Stop();
    }
    for (auto* system : a_.Blast) {
        system->Stop();
    }
    if (loop_) {
        loop_->Subscribe(*this);
    } else {
        OnUpdate(0.0f);
    }
}

// Waits until no burning or blast system is both alive and active; one switched off in the
// hierarchy counts as finished, so it cannot hold up the end.
void FireView::OnUpdate(float) {
    for (auto* list : {&a_.Burning, &a_.Blast}) {
        for (auto* system : *list) {
            if (system->IsAlive() && system->GetGameObject().ActiveInHierarchy()) {
                return;
            }
        }
    }
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    // Emptying done_ before the call makes it run once and lets the callback set up this view
    // again without its new state being overwritten.
    if (auto done = std::exchange(done_, nullptr)) {
        done();
    }
}

SatelliteView::~SatelliteView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

// Restores fade_ but not the body's scale, which keeps its faded size until the next Place applies
// scale_ * fade_.
void SatelliteView::Reset() {
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    done_ = nullptr;
    beam_ = 0.0f;
    fade_ = 1.0f;
    for (auto* system : a_.ImpactParticles) {
        system->Stop();
        system->Clear();
    }
    UpdateBeam();
}

void SatelliteView::Place(const glm::vec3& position, const glm::quat& rotation, float scale, float openness) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    scale_ = scale;
    if (a_.Body) {
        a_.Body->GetTransform().SetLocalScale(glm::vec3(scale_ * fade_));
    }
    // The sails fold flat along the body and swing out to either side as it opens.
    const float open = glm::clamp(openness, 0.0f, 1.0f);
    for (std::size_t i = 0; i < a_.Sails.size(); ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        a_.Sails[i]->GetTransform().SetLocalRotation(
            glm::angleAxis(side * (1.0f - open) * 1.5707964f, glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    UpdateBeam();
}

void SatelliteView::SetupImpact(float distanceToGlobe) {
    beam_ = std::max(distanceToGlobe, 0.0f);
    for (auto* system : a_.ImpactParticles) {
        system->Play();
    }
    UpdateBeam();
}

void SatelliteView::FadeOut(std::function<void()> done) {
    done_ = std::move(done);
    for (auto* system : a_.ImpactParticles) {
        system->Stop();
        system->Clear();
    }
    if (loop_) {
        loop_->Subscribe(*this);
    } else {
        // A step of the whole fade time takes fade_ to 0 at once, so without a loop `done` runs
        // before FadeOut returns.
        OnUpdate(FADE_TIME);
    }
}

void SatelliteView::OnUpdate(float deltaTime) {
    fade_ = std::max(0.0f, fade_ - deltaTime / FADE_TIME);
    if (a_.Body) {
        a_.Body->GetTransform().SetLocalScale(glm::vec3(scale_ * fade_));
    }
    UpdateBeam();
    if (fade_ > 0.0f) {
        return;
    }
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    if (auto done = std::exchange(done_, nullptr)) {
        done();
    }
}

void SatelliteView::UpdateBeam() {
    const auto& transform = GetGameObject().GetTransform();
    const glm::vec3 top = transform.Position();
    const float length = glm::length(top);
    // The beam runs towards the origin: from a height of 6 with beam_ at 1 it ends at radius 5.
    // The fixed direction avoids dividing by zero at the centre.
    const glm::vec3 down = length > 0.0f ? -top / length : glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec3 ground = top + down * beam_;
    if (a_.Impact) {
        a_.Impact->GetTransform().SetPosition(ground);
    }
    if (a_.Beam) {
        a_.Beam->SetEnabled(beam_ > 0.0f && fade_ > 0.0f);
        const glm::vec3 ends[] = {top, ground};
        a_.Beam->SetPositions(ends);
        a_.Beam->SetWidth(a_.BeamWidth * fade_, a_.BeamWidth * 0.6f * fade_);
    }
}

KaliStormView::~KaliStormView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void KaliStormView::Awake() {
    rest_.clear();
    for (const auto& info : scaled_) {
        rest_.push_back(info.Object ? info.Object->GetTransform().LocalScale().x : 1.0f);
    }
}

void KaliStormView::Place(const glm::vec3& center, float size) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(center);
    StandUp(transform, center);
    transform.SetLocalScale(glm::vec3(size));
}

void KaliStormView::PlayScaleAnimation(float time, bool isInversed) {
    // Leaving the loop first keeps a restart from subscribing a second time while the earlier
    // animation still runs.
    if (animating_ && loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    animating_ = true;
    inversed_ = isInversed;
    // Stored as progress per second: a time of 2 gives 0.5, so an update of 0.5 seconds moves t_
    // by 0.25.
    totalTimeInv_ = time > 0.0f ? 1.0f / time : 0.0f;
    t_ = 0.0f;
    ScaleObjects(inversed_ ? 1.0f : 0.0f);
    if (time <= 0.0f || !loop_) {
        // Nothing to play over (or no clock): straight to the end.
        t_ = 1.0f;
        OnUpdate(0.0f);
        return;
    }
    loop_->SubscribeTimeDependant(*this);
}

void KaliStormView::ScaleObjects(float t) {
    // The rest sizes must be read before any curve is applied, or an already scaled size would be
    // taken as the full one.
    if (rest_.size() != scaled_.size()) {
        Awake();
    }
    for (std::size_t i = 0; i < scaled_.size(); ++i) {
        if (scaled_[i].Object) {
            scaled_[i].Object->GetTransform().SetLocalScale(
                glm::vec3(scaled_[i].Curve.Evaluate(t) * rest_[i]));
        }
    }
}

void KaliStormView::OnUpdate(float deltaTime) {
    if (!animating_) {
        return;
    }
    t_ += totalTimeInv_ * deltaTime;
    if (t_ < 1.0f) {
        ScaleObjects(inversed_ ? 1.0f - t_ : t_);
        return;
    }
    // The end pose is set from exactly 0 or 1, so a long last frame does not evaluate the curve
    // past its end.
    ScaleObjects(inversed_ ? 0.0f : 1.0f);
    animating_ = false;
    if (loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
}

}  // namespace Quorvel::Rockets::View
