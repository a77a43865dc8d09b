#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/IAudioBackend.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {
class FrameLoop;
}

namespace Quorvel::Engine::Audio {

// Where sounds are heard from: the main camera unless a position is set.
struct AudioListener {
    glm::vec3 Position{0.0f};
    glm::vec3 Right{1.0f, 0.0f, 0.0f};
};

// How loudness falls with distance: full up to MinDistance, then MinDistance / distance, and
// nothing beyond MaxDistance.
struct DistanceRolloff {
    float MinDistance = 1.0f;
    float MaxDistance = 1000.0f;
};

// The audio of a run: mixers, voices and the listener, stepped in the late-update phase of
// every frame in real time. Without a backend it is silent but keeps every position and
// time, so the game's sound rules run and are tested without a device. Main thread only.
class AudioSystem {
public:
    explicit AudioSystem(FrameLoop& frames);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // The device to render with (null: silent). Clips loaded before keep no device data.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    bool HasDevice() const { return backend_ != nullptr; }

    // A clip from an Ogg Vorbis file; null (with `error`) when it cannot be read.
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string& error);

    // A mixer by name, made on first use.
    AudioMixer& Mixer(const std::string& name);
    AudioMixer* FindMixer(const std::string& name) const;

    // A voice the system steps for as long as the caller holds it.
    std::shared_ptr<AudioSource> CreateSource();

    // A fixed listener; without one the listener follows the main camera.
    void SetListener(const AudioListener& listener);
    void FollowMainCamera();
    const AudioListener& Listener() const { return listener_; }
    void SetRolloff(DistanceRolloff rolloff) { rolloff_ = rolloff; }

    // What the device hears of a voice now.
    VoiceMix MixOf(const AudioSource& source) const;
    // One frame: mixers move toward their snapshots, voices advance, the device renders.
    void Update(float deltaTime);

    // Voices alive now.
    std::size_t SourceCount() const { return sources_.size(); }

private:
    void FollowCamera();

    std::vector<std::unique_ptr<AudioMixer>> mixers_;
    std::vector<std::weak_ptr<AudioSource>> sources_;
    std::vector<IAudioBackend::Voice> voices_;
    std::unique_ptr<IAudioBackend> backend_;
    AudioListener listener_;
    bool followCamera_ = true;
    DistanceRolloff rolloff_;
    Quor::Reactive::Subscription frame_;
};

}  // namespace Quorvel::Engine::Audio
