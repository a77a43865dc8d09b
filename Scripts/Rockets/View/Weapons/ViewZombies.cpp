/*
 * Keeps smoke, trails and other parts alive for a while after their weapon is disposed. TearDown
 * detaches a part and starts its wind-down, IsDone tells the waiting view when it has finished,
 * and Unzombify attaches it again for the next flight. Particles end when none are alive, trails
 * when their points are gone, and timed parts after a set time.
 */
#include "Rockets/View/Weapons/ViewZombies.h"

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

ParticlesViewZombie::~ParticlesViewZombie() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void ParticlesViewZombie::Awake() {
    // Entries are built in the order of particles_, because TearDown pairs the two lists by index.
    detached_.clear();
    for (auto* system : particles_) {
        detached_.emplace_back(system->GetGameObject().GetTransform());
    }
}

void ParticlesViewZombie::TearDown() {
    done_ = false;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        if (i < detached_.size()) {
            detached_[i].Detach();
        }
        particles_[i]->Stop();
    }
    if (loopManager_ && !subscribed_) {
        subscribed_ = loopManager_->SubscribeTimeDependant(*this);
    }
    // With no loop manager there are no updates to wait for, so the particles are checked once,
    // here.
    if (!loopManager_) {
        done_ = !Engine::AreParticlesAlive(particles_);
    }
}

void ParticlesViewZombie::OnUpdate(float) {
    if (!Engine::AreParticlesAlive(particles_)) {
        done_ = true;
        Leave();
    }
}

void ParticlesViewZombie::Unzombify() {
    Leave();
    for (auto& d : detached_) {
        d.Reattach();
    }
    done_ = true;
}

// Called both when the particles run out and from Unzombify; the flag makes the second call
// harmless.
void ParticlesViewZombie::Leave() {
    if (loopManager_ && subscribed_) {
        loopManager_->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
}

void ParticlesViewZombie::OnDestroy() {
    if (loopManager_) {
        loopManager_->Detach(*this);
        subscribed_ = false;
    }
}

void TrailViewZombie::Awake() {
    trail_ = GetGameObject().GetComponent<Engine::TrailRenderer>();
    detach_ = std::make_unique<VisualEffects::DetachObject>(GetGameObject().GetTransform());
}

// Without a trail tornDown_ stays false, so IsDone is true at once and Unzombify has nothing to
// undo.
void TrailViewZombie::TearDown() {
    if (!trail_) {
        return;
    }
    tornDown_ = true;
    detach_->Detach();
    trail_->SetEmitting(false);
}

bool TrailViewZombie::IsDone() const {
    return !tornDown_ || !trail_ || trail_->PointCount() == 0;
}

void TrailViewZombie::Unzombify() {
    if (!trail_ || !tornDown_) {
        return;
    }
    tornDown_ = false;
    // Emission comes back last, after the trail is home and emptied, so the jump back leaves no
    // streak.
    detach_->Reattach();
    trail_->Clear();
    trail_->SetEmitting(true);
}

ViewZombieForSeconds::~ViewZombieForSeconds() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void ViewZombieForSeconds::Awake() {
    detach_ = std::make_unique<VisualEffects::DetachObject>(GetGameObject().GetTransform());
}

void ViewZombieForSeconds::TearDown() {
    if (detach_) {
        detach_->Detach();
    }
    done_ = false;
    timer_ = 0.0f;
    if (loopManager_ && !subscribed_) {
        subscribed_ = loopManager_->SubscribeTimeDependant(*this);
    }
}

void ViewZombieForSeconds::OnUpdate(float deltaTime) {
    // With noTimeScaling_ set and a frame loop present, the frame loop's delta is counted instead
    // of the one passed in. For a zombieTime_ of 1.2 and deltas of 0.5, the part is done on the
    // third update, at 1.5.
    timer_ += noTimeScaling_ && frames_ ? frames_->DeltaTime() : deltaTime;
    if (timer_ >= zombieTime_) {
        done_ = true;
        Leave();
    }
}

void ViewZombieForSeconds::Unzombify() {
    Leave();
    if (detach_) {
        detach_->Reattach();
    }
    done_ = true;
}

void ViewZombieForSeconds::Leave() {
    if (loopManager_ && subscribed_) {
        loopManager_->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
}

void ViewZombieForSeconds::OnDestroy() {
    if (loopManager_) {
        loopManager_->Detach(*this);
        subscribed_ = false;
    }
}

}  // namespace Quorvel::Rockets::View
