/*
 * Puts a clip on a source and starts it after a delay, with immediate play being a delay of zero.
 */
#include "Audio/Music/MusicPlayer.h"

#include "logging/QuorLog.h"

namespace Quorvel::Audio {

void MusicPlayer::PlayMusic(Engine::Audio::AudioSource& source,
                            const std::shared_ptr<Engine::Audio::AudioClip>& clip) {
    PlayMusicDelayed(source, clip, 0.0f);
}

void MusicPlayer::PlayMusicDelayed(Engine::Audio::AudioSource& source,
                                   const std::shared_ptr<Engine::Audio::AudioClip>& clip, float delay) {
    // Checked before the source is touched, so whatever it was playing carries on.
    if (!clip) {
        Utilities::Logging::QuorLog::Warning("Tried to play a null clip on " + source.Name());
        return;
    }
    source.SetClip(clip);
    source.PlayDelayed(delay);
}

}  // namespace Quorvel::Audio
