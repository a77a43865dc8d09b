#include "VisualEffects/VFX/TimeAdapters.h"

#include "engine/Scene/GameObject.h"

namespace Quorvel::VisualEffects {

ComponentTimeAdapter::~ComponentTimeAdapter() {
    Leave();
}

void ComponentTimeAdapter::Awake() {
    Setup();
    if (!timeManager_) {
        return;
    }
    // The handler runs on the setting thread, the main thread for the game's time scale.
    handler_ = timeManager_->AddTimeScaleChanged([this](float scale) { Apply(scale); });
    Apply(timeManager_->TimeScale());
}

void ComponentTimeAdapter::OnDestroy() {
    Leave();
}

void ComponentTimeAdapter::Leave() {
    if (timeManager_ && handler_ != 0) {
        timeManager_->RemoveTimeScaleChanged(handler_);
        handler_ = 0;
    }
}

void PooledTrail::OnDespawned() {
    if (!trail_ && HasGameObject()) {
        trail_ = GetGameObject().GetComponent<Engine::TrailRenderer>();
    }
    if (trail_) {
        trail_->Clear();
    }
}

}  // namespace Quorvel::VisualEffects
