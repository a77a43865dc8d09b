#pragma once

#include <cstdint>
#include <memory>

#include "engine/Audio/AudioSource.h"

namespace Quorvel::Audio {

// One pooled voice. Each spawn starts a new generation, so whoever holds an older one can tell
// that the unit has gone back to its pool (and maybe out again to another caller).
class SFXUnit {
public:
    explicit SFXUnit(std::shared_ptr<Engine::Audio::AudioSource> source) : source_(std::move(source)) {}

    Engine::Audio::AudioSource& Source() const { return *source_; }
    std::uint64_t Generation() const { return generation_; }
    bool IsSpawned() const { return spawned_; }

    // The clip's length, set at spawn; 0 once despawned.
    float Time() const { return time_; }
    bool Loop() const { return source_->Loop(); }
    void SetLoop(bool loop) { source_->SetLoop(loop); }
    bool IsPlaying() const { return source_->IsPlaying(); }

    // Takes the clip, remembers the pitch to return to, starts a generation.
    void OnSpawned(std::shared_ptr<Engine::Audio::AudioClip> clip);
    // Stops and resets spatial blend, pitch and loop.
    void OnDespawned();

private:
    std::shared_ptr<Engine::Audio::AudioSource> source_;
    std::uint64_t generation_ = 0;
    bool spawned_ = false;
    float initialPitch_ = 1.0f;
    float time_ = 0.0f;
};

}  // namespace Quorvel::Audio
