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
};

}  // namespace Quorvel::Audio
