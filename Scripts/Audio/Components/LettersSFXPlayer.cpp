/*
 * Plays a long or a short clip on one shared source. The long clip replaces whatever is there,
 * while the short one gives way to it.
 */
#include "Audio/Components/LettersSFXPlayer.h"

namespace Quorvel::Audio {

void LettersSFXPlayer::PlayLongClip(float delay) {
    auto& source = *settings_.AudioSource;
    source.SetClip(settings_.LongClip);
    source.PlayDelayed(delay);
}

void LettersSFXPlayer::PlayShortClip(float delay) {
    auto& source = *settings_.AudioSource;
    if (source.IsPlaying()) {
        return;
    }
    source.SetClip(settings_.ShortClip);
    source.PlayDelayed(delay);
}

bool LettersSFXPlayer::IsPlayingLongClip() const {
    const auto& source = *settings_.AudioSource;
    // Without the null check, an empty source would match an unset LongClip.
    return source.IsPlaying() && source.Clip() && source.Clip() == settings_.LongClip;
}

}  // namespace Quorvel::Audio
