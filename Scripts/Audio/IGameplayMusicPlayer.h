#pragma once

namespace Quorvel::Audio {

// The music of a match: the countdown's ticks and end, the normal and the drama tracks.
class IGameplayMusicPlayer {
public:
    virtual ~IGameplayMusicPlayer() = default;
    virtual void PlayCountdownTick() = 0;
    // Plays the countdown's end and fades into the normal music.
    virtual void FinishCountdown() = 0;
    virtual void PlayNormalMusic() = 0;
    // Starts the drama track `timestamp` seconds into it.
    virtual void PlayDramaMusic(float timestamp) = 0;
    // Move between the two tracks through their bridge clips.
    virtual void TransitionToDrama() = 0;
    virtual void TransitionToNormal() = 0;
};

}  // namespace Quorvel::Audio
