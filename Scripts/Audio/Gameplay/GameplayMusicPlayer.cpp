/*
 * Plays the match's music on three sources: music, bridges and the clock. Changes of track pair a
 * bridge clip with a delayed start or with a fade of the music source. One fade routine is tracked
 * in fadeJob_, and what has to happen at silence is handed to it as a callback. The three sources
 * must not be null.
 */
#include "Audio/Gameplay/GameplayMusicPlayer.h"

#include "engine/Frame/FrameLoop.h"

namespace Quorvel::Audio {

GameplayMusicPlayer::GameplayMusicPlayer(Services services) : services_(std::move(services)) {
    if (services_.Mixer) {
        normal_ = services_.Mixer->FindSnapshot("Normal");
        pause_ = services_.Mixer->FindSnapshot("Pause");
    }
}

GameplayMusicPlayer::~GameplayMusicPlayer() {
    // The fade routine uses this object's services, so it may not run on after it.
    StopFade();
}

void GameplayMusicPlayer::PlayNormalMusic() {
    PlayMusic(*services_.MusicSource, services_.Repository.Normal);
}

void GameplayMusicPlayer::PlayDramaMusic(float timestamp) {
    PlayMusic(*services_.MusicSource, services_.Repository.Drama);
    services_.MusicSource->SetTime(timestamp);
}

void GameplayMusicPlayer::PlayCountdownTick() {
    PlayMusic(*services_.BridgeSource, services_.Repository.Countdown);
}

void GameplayMusicPlayer::FinishCountdown() {
    PlayMusic(*services_.BridgeSource, services_.Repository.CountdownFinish);
    // Two fades at once would both write the volume of the music source.
    StopFade();
    StartFade(FADE_TIME, [this] { PlayNormalMusic(); });
}

void GameplayMusicPlayer::TransitionToDrama() {
    PlayMusic(*services_.BridgeSource, services_.Repository.DramaBridge);
    services_.MusicSource->SetVolume(1.0f);
    // The bridge starts now and the drama track follows after dramaBridgeDuration.
    PlayMusicDelayed(*services_.MusicSource, services_.Repository.Drama,
                     services_.Settings.dramaBridgeDuration);
}

void GameplayMusicPlayer::TransitionToNormal() {
    StopFade();
    const float calm = services_.Settings.calmBridgeDuration;
    // With calm at 4 s, the old track fades out over 1 s, the normal track is then queued 3 s
    // ahead and so starts about 4 s after the call. The volume begins to rise at about 5 s.
    StartFade(calm, [this, calm] {
        PlayMusicDelayed(*services_.MusicSource, services_.Repository.Normal, calm - FADE_TIME);
    });
    PlayMusic(*services_.BridgeSource, services_.Repository.NormalBridge);
}

void GameplayMusicPlayer::StartTicking() {
    if (services_.Mixer && pause_) {
        services_.Mixer->TransitionTo(*pause_, PAUSE_TRANSITION_TIME);
    }
    if (services_.PauseSource->Clip()) {
        services_.PauseSource->Play();
    }
}

void GameplayMusicPlayer::StopTicking() {
    if (services_.Mixer && normal_) {
        services_.Mixer->TransitionTo(*normal_, PAUSE_TRANSITION_TIME);
    }
    services_.PauseSource->Pause();
}

bool GameplayMusicPlayer::IsFading() const {
    // Also true during the silent wait between fading out and fading in.
    return services_.Routines && fadeJob_ != 0 && !services_.Routines->IsDone(fadeJob_);
}

void GameplayMusicPlayer::StartFade(float fadeInDelay, std::function<void()> fadedOut) {
    // Without a dispatcher no fade runs and fadedOut is not called.
    if (!services_.Routines) {
        return;
    }
    fadeJob_ = services_.Routines->Run(Fade(FADE_TIME, fadeInDelay, std::move(fadedOut)));
}

void GameplayMusicPlayer::StopFade() {
    if (services_.Routines && fadeJob_ != 0) {
        services_.Routines->Stop(fadeJob_);
    }
    fadeJob_ = 0;
}

// The callback is taken by value because the coroutine outlives the call that made it.
Engine::Routine GameplayMusicPlayer::Fade(float fadeTime, float fadeInDelay, std::function<void()> fadedOut) {
    auto& music = *services_.MusicSource;
    float t = fadeTime;
    while (t > 0.0f) {
        // With a fade time of 1 s and frames of 0.25 s the volume goes 1, 0.75, 0.5, 0.25 and then
        // 0.
        music.SetVolume(t / fadeTime);
        co_yield Engine::NextFrame{};
        t -= services_.Frames->DeltaTime();
    }
    music.SetVolume(0.0f);
    t = 0.0f;
    // Runs at volume 0, so a change of track is not heard. A fade stopped earlier never gets here.
    if (fadedOut) {
        fadedOut();
    }
    co_yield Engine::WaitForSeconds{fadeInDelay};
    while (t < fadeTime) {
        music.SetVolume(t / fadeTime);
        co_yield Engine::NextFrame{};
        t += services_.Frames->DeltaTime();
    }
    music.SetVolume(1.0f);
}

void GameplayMusicPlayer::Dispose() {
    // Comes first, so that a pending callback cannot start music again on a stopped source.
    StopFade();
    services_.MusicSource->Stop();
    services_.BridgeSource->Stop();
    services_.PauseSource->Stop();
}

}  // namespace Quorvel::Audio
