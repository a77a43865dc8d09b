#pragma once

namespace Quorvel::Audio {

// The player's master and music volume on a perceptual scale, 0..1; the mixer hears decibels.
class IVolumeController {
public:
    virtual ~IVolumeController() = default;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float value) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
};

}  // namespace Quorvel::Audio
