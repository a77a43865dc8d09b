#pragma once

#include <memory>

#include "engine/Audio/AudioClip.h"

namespace Quorvel::Audio {

using ClipPtr = std::shared_ptr<Engine::Audio::AudioClip>;

// The music clips: the menu's and the match's.
struct MusicRepository {
    struct MainMenu {
        ClipPtr Main;
        ClipPtr Ending;
        // Looped after the ending.
        ClipPtr Static;
    };
    struct Gameplay {
        ClipPtr Normal;
        ClipPtr Drama;
        // Leads into the drama.
        ClipPtr DramaBridge;
        // Leads back to normal.
        ClipPtr NormalBridge;
        // One tick of the round-start countdown, and its end.
        ClipPtr Countdown;
        ClipPtr CountdownFinish;
    };

    MainMenu MainMenuMusic;
    Gameplay GameplayMusic;
};

// The authored timings of the menu's music, in seconds.
struct MainMenuAudioSettings {
    float mainTrackDelay = 0.0f;
    float endingTrackDelay = 0.0f;
    float gameplayTransitionTime = 0.0f;
};

}  // namespace Quorvel::Audio
