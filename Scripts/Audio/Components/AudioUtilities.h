#pragma once

#include <string>

#include "engine/Audio/AudioMixer.h"

namespace Quorvel::Audio {

// The player's 0..1 volumes against the mixer's decibels: linear amplitude from 0.0001 to 1,
// so 0 is -80 dB, 0.5 about -6 dB and 1 is 0 dB.
struct AudioUtilities {
    static constexpr float MIN_LINEAR_VOLUME = 0.0001f;
    static constexpr float MAX_LINEAR_VOLUME = 1.0f;

    static float ToDecibels(float normalizedVolume);
    static float FromDecibels(float decibels);

    // 0 and the warning "Invalid mixer parameter <name>" for a parameter the mixer lacks.
    static float GetNormalizedVolume(const Engine::Audio::AudioMixer& mixer,
                                     const std::string& volumeParameter);
    // Clamped to 0..1; a parameter the mixer lacks is warned about and nothing changes.
    static void SetNormalizedVolume(Engine::Audio::AudioMixer& mixer, const std::string& volumeParameter,
                                    float normalizedVolume);
};

}  // namespace Quorvel::Audio
