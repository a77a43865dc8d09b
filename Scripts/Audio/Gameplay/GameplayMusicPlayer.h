#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Audio/GameplayAudioSettings.h"
#include "Audio/IGameplayMusicPlayer.h"
#include "Audio/Music/MusicPlayer.h"
#include "Audio/Music/MusicRepository.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Frame/Routine.h"
#include "reactive/IDisposable.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Engine {
class FrameLoop;
}

namespace Quorvel::Audio {

// The match's music: countdown ticks on the bridge source, the normal and drama tracks on the
// music source with bridge clips between them, the ticking clock on the pause source over the
// match mixer's "Pause" snapshot. Fades are real-time routines (they go on while paused).
class GameplayMusicPlayer final : public MusicPlayer,
                                  public IGameplayMusicPlayer,
                                  public Quor::Reactive::IDisposable {
public:
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float PAUSE_TRANSITION_TIME = 0.5f;

    struct Services {
        std::shared_ptr<Engine::Audio::AudioSource> MusicSource;
        std::shared_ptr<Engine::Audio::AudioSource> BridgeSource;
        std::shared_ptr<Engine::Audio::AudioSource> PauseSource;
        MusicRepository::Gameplay Repository;
        GameplayAudioSettings Settings;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
        std::shared_ptr<Engine::FrameLoop> Frames;
        // The match's mixer ("Normal" and "Pause"); may be null.
        Engine::Audio::AudioMixer* Mixer = nullptr;
    };

    explicit GameplayMusicPlayer(Services services);
    ~GameplayMusicPlayer() override;

    void PlayNormalMusic() override;
    void PlayDramaMusic(float timestamp) override;
    void PlayCountdownTick() override;
    void FinishCountdown() override;
    void TransitionToDrama() override;
    void TransitionToNormal() override;
    void StartTicking();
    void StopTicking();
    void Dispose() override;

    bool IsFading() const;

private:
    Engine::Routine Fade(float fadeTime, float fadeInDelay, std::function<void()> fadedOut);
    void StartFade(float fadeInDelay, std::function<void()> fadedOut);
    void StopFade();

    Services services_;
    const Engine::Audio::AudioMixerSnapshot* normal_ = nullptr;
    const Engine::Audio::AudioMixerSnapshot* pause_ = nullptr;
    std::int64_t fadeJob_ = 0;
};

}  // namespace Quorvel::Audio
