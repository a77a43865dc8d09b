#pragma once

namespace Quorvel::Audio {

// The authored values of a match's music.
struct GameplayAudioSettings {
    // Seconds of match time before the round-start countdown begins.
    float gameStartDelay = 0.0f;
    // Seconds the drama phase lasts at most.
    float maxDramaDuration = 0.0f;
    // Rockets in flight that a Dravel strike needs to start the drama.
    int criticalRocketsCount = 0;
    // Seconds from the drama bridge's start to the drama track's.
    float dramaBridgeDuration = 0.0f;
    // Seconds the way back to the normal track takes, its fade included.
    float calmBridgeDuration = 0.0f;
};

}  // namespace Quorvel::Audio
