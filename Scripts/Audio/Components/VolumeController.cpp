/*
 * Maps the master and music volumes onto two mixer parameters. No value is cached here: a read
 * asks the mixer and converts from decibels, so changes made to the mixer elsewhere show up too.
 */
#include "Audio/Components/VolumeController.h"

#include "Audio/Components/AudioUtilities.h"

namespace Quorvel::Audio {

float VolumeController::MasterVolume() const {
    return AudioUtilities::GetNormalizedVolume(mixer_, MASTER_VOLUME_PARAM);
}

void VolumeController::SetMasterVolume(float value) {
    AudioUtilities::SetNormalizedVolume(mixer_, MASTER_VOLUME_PARAM, value);
}

float VolumeController::MusicVolume() const {
    return AudioUtilities::GetNormalizedVolume(mixer_, MUSIC_VOLUME_PARAM);
}

void VolumeController::SetMusicVolume(float value) {
    AudioUtilities::SetNormalizedVolume(mixer_, MUSIC_VOLUME_PARAM, value);
}

}  // namespace Quorvel::Audio
