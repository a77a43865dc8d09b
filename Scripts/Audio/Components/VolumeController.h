#pragma once

#include <memory>

#include "Audio/IVolumeController.h"
#include "engine/Audio/AudioMixer.h"

namespace Quorvel::Audio {

// The master and music volumes of the application's mixer ("MasterVolume", "MusicVolume").
class VolumeController final : public IVolumeController {
public:
    static constexpr const char* MASTER_VOLUME_PARAM = "MasterVolume";
    static constexpr const char* MUSIC_VOLUME_PARAM = "MusicVolume";

    // The mixer outlives the controller (the audio system owns it for the run).
    explicit VolumeController(Engine::Audio::AudioMixer& mixer) : mixer_(mixer) {}

    float MasterVolume() const override;
    void SetMasterVolume(float value) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;

    Engine::Audio::AudioMixer& Mixer() const { return mixer_; }

private:
    Engine::Audio::AudioMixer& mixer_;
};

}  // namespace Quorvel::Audio
