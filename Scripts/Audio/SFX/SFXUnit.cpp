/*
 * Readies a pooled voice for a caller and resets it when it comes back; the pitch found on the
 * source at spawn is what despawn restores.
 */
#include "Audio/SFX/SFXUnit.h"

namespace Quorvel::Audio {

void SFXUnit::OnSpawned(std::shared_ptr<Engine::Audio::AudioClip> clip) {
    ++generation_;
    spawned_ = true;
    initialPitch_ = source_->Pitch();
    time_ = clip ? clip->Length() : 0.0f;
    source_->SetClip(std::move(clip));
}

void SFXUnit::OnDespawned() {
    spawned_ = false;
    time_ = 0.0f;
    source_->SetSpatialBlend(0.0f);
    source_->SetPitch(initialPitch_);
    source_->SetLoop(false);
    source_->Stop();
}

}  // namespace Quorvel::Audio
