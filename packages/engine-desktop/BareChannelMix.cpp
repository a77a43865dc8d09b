/*
 * Loops one chunk on channels 0 to count-1 and sets their levels directly through SDL_mixer.
 */
#include "engine-desktop/BareChannelMix.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine::Desktop {

BareChannelMix::BareChannelMix(const std::shared_ptr<void>& chunk, int count) : chunk_(chunk), count_(count) {
    for (int channel = 0; channel < count_; ++channel) {
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk_.get()), -1);
    }
}

BareChannelMix::~BareChannelMix() {
    // Halts the channels before chunk_ lets go of the sound they play.
    for (int channel = 0; channel < count_; ++channel) {
        Mix_HaltChannel(channel);
    }
}

void BareChannelMix::Level(const std::vector<float>& gains, const std::vector<float>& pans) const {
    for (int channel = 0; channel < count_; ++channel) {
        const auto i = static_cast<std::size_t>(channel);
        // A gain of 0.5 gives 64 of MIX_MAX_VOLUME's 128.
        Mix_Volume(channel, static_cast<int>(std::lround(gains[i] * MIX_MAX_VOLUME)));
        const float pan = pans[i];
        // Only the far side is turned down: pan 0.5 gives left 128 and right 255.
        Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan))),
                       static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan))));
    }
}

}  // namespace Quorvel::Engine::Desktop
