/*
 * Converts between 0..1 volumes and mixer decibels, and reads or writes a named mixer parameter
 * through that conversion. Both directions use the same linear range, so a written volume reads
 * back nearly unchanged.
 */
#include "Audio/Components/AudioUtilities.h"

#include <algorithm>
#include <cmath>

#include "logging/QuorLog.h"

namespace Quorvel::Audio {

float AudioUtilities::ToDecibels(float normalizedVolume) {
    // NaN is caught first because clamp would pass it on to the logarithm. A volume of 0.5 becomes
    // linear 0.50005, about -6 dB.
    const float v = std::isnan(normalizedVolume) ? 0.0f : std::clamp(normalizedVolume, 0.0f, 1.0f);
    const float linear = MIN_LINEAR_VOLUME + v * (MAX_LINEAR_VOLUME - MIN_LINEAR_VOLUME);
    return linear > 0.0f ? 20.0f * std::log10(linear) : -144.0f;
}

float AudioUtilities::FromDecibels(float decibels) {
    const float linear = std::pow(10.0f, decibels * 0.05f);
    // The result is not clamped: a parameter at +6 dB reads as about 2.
    return (linear - MIN_LINEAR_VOLUME) / (MAX_LINEAR_VOLUME - MIN_LINEAR_VOLUME);
}

float AudioUtilities::GetNormalizedVolume(const Engine::Audio::AudioMixer& mixer,
                                          const std::string& volumeParameter) {
    float decibels = 0.0f;
    if (!mixer.GetFloat(volumeParameter, decibels)) {
        Utilities::Logging::QuorLog::Warning("Invalid mixer parameter " + volumeParameter);
        return 0.0f;
    }
    return FromDecibels(decibels);
}

void AudioUtilities::SetNormalizedVolume(Engine::Audio::AudioMixer& mixer, const std::string& volumeParameter,
                                         float normalizedVolume) {
    if (!mixer.SetFloat(volumeParameter, ToDecibels(normalizedVolume))) {
        Utilities::Logging::QuorLog::Warning("Invalid mixer parameter " + volumeParameter);
    }
}

}  // namespace Quorvel::Audio
