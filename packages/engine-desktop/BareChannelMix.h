#pragma once

#include <memory>
#include <vector>

namespace Quorvel::Engine::Desktop {

// The least SDL_mixer that keeps chunks playing at given levels and places: each chunk loops on
// a channel of its own, and each frame sets every channel's volume and panning. The floor the
// audio benchmark measures the game's voices against. Needs the device open (SdlMixerBackend).
class BareChannelMix {
public:
    // `chunk` is a clip's payload as SdlMixerBackend decodes it; plays it on channels 0..count-1.
    BareChannelMix(const std::shared_ptr<void>& chunk, int count);
    ~BareChannelMix();
    BareChannelMix(const BareChannelMix&) = delete;
    BareChannelMix& operator=(const BareChannelMix&) = delete;

    // One frame: gains 0..1 and pans -1..1, one each per channel.
    void Level(const std::vector<float>& gains, const std::vector<float>& pans) const;

private:
    std::shared_ptr<void> chunk_;
    int count_;
};

}  // namespace Quorvel::Engine::Desktop
