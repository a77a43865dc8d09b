#pragma once

namespace Quorvel::Audio {

// Moves the audio mixer to silence over a time in seconds, before a match starts.
class IMenuMusicFader {
public:
    virtual ~IMenuMusicFader() = default;
    virtual void FadeOutMenuMusic(float time) = 0;
};

}  // namespace Quorvel::Audio
