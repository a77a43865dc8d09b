#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/IAudioBackend.h"

struct Mix_Chunk;

namespace Quorvel::Engine::Desktop {

// The sound device over SDL2_mixer: every voice of the audio system gets a mixing channel
// while it is heard; its level is the voice's gain and its place between the ears is set by
// panning. A seek or a resume starts the channel inside the clip's samples (no copy); a
// looping voice that started inside its clip goes on looping from the start when that part
// ends. Pitch is heard by playing a resampled copy of the clip, made once per clip and step
// of 1/20.
class SdlMixerBackend final : public Audio::IAudioBackend {
public:
    // Opens the default device (or the one SDL_AUDIODRIVER names); null with `error` when there
    // is none or it cannot play Ogg Vorbis.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error, int channels = 64);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::shared_ptr<void> Decode(const std::filesystem::path& file, float& length,
                                 std::string& error) override;
    void Render(const std::vector<Voice>& voices) override;

    int Frequency() const { return frequency_; }
    int OutputChannels() const { return outputChannels_; }
    // Mixing channels playing now.
    int ChannelsInUse() const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Resampled {
        std::vector<std::uint8_t> Samples;
        ChunkPtr Chunk;
    };
    struct ChannelState {
        int Channel = -1;
        std::uint64_t StartCount = 0;
        std::uint64_t Frame = 0;
        // The whole clip to loop once a part started inside it has played.
        Mix_Chunk* LoopAfter = nullptr;
        ChunkPtr Part;
        int Volume = -1;
        int Left = -1;
        int Right = -1;
    };

    SdlMixerBackend(int frequency, int outputChannels, int bytesPerFrame, bool sixteenBit, int channels);
    Mix_Chunk* ChunkFor(Mix_Chunk* clip, float pitch);
    void Start(ChannelState& state, const Audio::AudioSource& source);
    void Release(ChannelState& state);

    int frequency_;
    int outputChannels_;
    int bytesPerFrame_;
    bool sixteenBit_;
    std::vector<int> freeChannels_;
    std::map<std::uint64_t, ChannelState> states_;
    std::map<std::pair<Mix_Chunk*, int>, Resampled> resampled_;
    std::uint64_t frame_ = 0;
};

}  // namespace Quorvel::Engine::Desktop
