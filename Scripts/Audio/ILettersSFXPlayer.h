#pragma once

namespace Quorvel::Audio {

// The typing sound of revealed texts: a long clip for long texts, a short one otherwise.
class ILettersSFXPlayer {
public:
    virtual ~ILettersSFXPlayer() = default;
    // Plays the long clip after `delay` seconds, restarting whatever was playing.
    virtual void PlayLongClip(float delay) = 0;
    // Plays the short clip after `delay` seconds unless a clip is playing.
    virtual void PlayShortClip(float delay) = 0;
    virtual bool IsPlayingLongClip() const = 0;
};

// Bound until the game has sound: plays nothing.
class NullLettersSFXPlayer final : public ILettersSFXPlayer {
public:
    void PlayLongClip(float) override {}
    void PlayShortClip(float) override {}
    bool IsPlayingLongClip() const override { return false; }
};

}  // namespace Quorvel::Audio
