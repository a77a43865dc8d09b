#pragma once

#include <memory>

#include "engine/Audio/AudioSource.h"

namespace Quorvel::Audio {

// Plays music clips on sources.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // Sets the clip and plays at once; a missing clip is warned about
    // ("Tried to play a null clip on <source>") and nothing changes.
    static void PlayMusic(Engine::Audio::AudioSource& source,
                          const std::shared_ptr<Engine::Audio::AudioClip>& clip);
    static void PlayMusicDelayed(Engine::Audio::AudioSource& source,
                                 const std::shared_ptr<Engine::Audio::AudioClip>& clip, float delay);
};

// The menu's music source.
class MainMenuMusicPlayer final : public MusicPlayer {
public:
    explicit MainMenuMusicPlayer(std::shared_ptr<Engine::Audio::AudioSource> source)
        : source_(std::move(source)) {}

    void PlayMusic(const std::shared_ptr<Engine::Audio::AudioClip>& clip, float delay) {
        PlayMusicDelayed(*source_, clip, delay);
    }
    void Stop() { source_->Stop(); }
    const Engine::Audio::AudioSource& Source() const { return *source_; }

private:
    std::shared_ptr<Engine::Audio::AudioSource> source_;
};

}  // namespace Quorvel::Audio
