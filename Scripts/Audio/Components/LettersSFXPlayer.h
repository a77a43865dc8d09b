/*
 * Declares a player that switches one audio source between two clips handed over in its settings.
 */
#pragma once

#include <memory>

#include "Audio/ILettersSFXPlayer.h"
#include "engine/Audio/AudioSource.h"

namespace Quorvel::Audio {

// The typing of revealed texts on its own source.
class LettersSFXPlayer final : public ILettersSFXPlayer {
public:
    struct Settings {
        // Must not be null: the methods dereference it without a check. The clips are only passed
        // on or compared.
        std::shared_ptr<Engine::Audio::AudioSource> AudioSource;
        std::shared_ptr<Engine::Audio::AudioClip> LongClip;
        std::shared_ptr<Engine::Audio::AudioClip> ShortClip;
    };

    // Takes the settings by value and moves them in, so the player shares ownership of source and
    // clips.
    explicit LettersSFXPlayer(Settings settings) : settings_(std::move(settings)) {}

    void PlayLongClip(float delay) override;
    void PlayShortClip(float delay) override;
    bool IsPlayingLongClip() const override;

private:
    Settings settings_;
};

}  // namespace Quorvel::Audio
