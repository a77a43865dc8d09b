#pragma once

#include <algorithm>
#include <cmath>

#include "Audio/IVolumeController.h"

namespace Quorvel::Audio {

// A volume controller without a mixer: it keeps the two volumes (clamped to 0..1) for whoever
// reads them. Bound until the mixer's controller is.
class HeldVolumeController final : public IVolumeController {
public:
    float MasterVolume() const override { return master_; }
    void SetMasterVolume(float value) override { master_ = Bounded(value); }
    float MusicVolume() const override { return music_; }
    void SetMusicVolume(float value) override { music_ = Bounded(value); }

private:
    static float Bounded(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.5f; }

    float master_ = 0.5f;
    float music_ = 0.5f;
};

}  // namespace Quorvel::Audio
