#pragma once

#include <memory>
#include <utility>

#include "Audio/SFX/ISFXFactory.h"
#include "UiImplementation/RadialUi/IRadialUiSounds.h"

namespace Quorvel::UiImplementation::RadialUi {

// The ring's sounds as the interface's sound units: the click clip, a little higher as the ring
// opens and lower as it closes. The unit it played last is stopped first; a unit its pool has
// since handed to someone else ignores that stop.
class RadialUiSfx final : public IRadialUiSounds {
public:
    RadialUiSfx(std::shared_ptr<Audio::ISFXFactory> sfx, std::shared_ptr<Engine::Audio::AudioClip> clip)
        : sfx_(std::move(sfx)), clip_(std::move(clip)) {}

    void Play(RadialUiSound sound) override {
        if (last_) {
            last_->Stop();
            last_.reset();
        }
        if (!sfx_ || !clip_) {
            return;
        }
        last_ = sfx_->GetSFX(clip_, false);
        if (last_) {
            last_->SetPitch(sound == RadialUiSound::Open ? OPEN_PITCH : CLOSE_PITCH);
            last_->Play();
        }
    }

    static constexpr float OPEN_PITCH = 1.15f;
    static constexpr float CLOSE_PITCH = 0.85f;

private:
    std::shared_ptr<Audio::ISFXFactory> sfx_;
    std::shared_ptr<Engine::Audio::AudioClip> clip_;
    std::shared_ptr<Audio::ISFX> last_;
};

}  // namespace Quorvel::UiImplementation::RadialUi
