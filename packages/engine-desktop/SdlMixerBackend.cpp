/*
 * Plays the audio system's voices on SDL2_mixer channels. Open starts the device and measures its
 * real format, which Decode, ChunkFor and Start rely on for their byte arithmetic. Each Render
 * compares every voice with its stored ChannelState, then starts, continues or releases a channel
 * and sends only levels that changed. Channels move between the free list and the states, and a
 * voice holds its channel until it becomes inaudible or its source disappears.
 */
#include "engine-desktop/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Audio/AudioSource.h"

namespace Quorvel::Engine::Desktop {

namespace {

constexpr int PITCH_STEPS = 20;

}  // namespace

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// Each failure undoes the steps that had succeeded, in reverse order. The error text is read
// first, before the shutdown calls can change it.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        error = std::string("no Ogg Vorbis decoder: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int outputChannels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested, so the real values are
    // queried. For 16-bit stereo a frame is 2 * 16 / 8 = 4 bytes.
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    Mix_AllocateChannels(channels);
    const int bytesPerFrame = outputChannels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return std::unique_ptr<SdlMixerBackend>(
        new SdlMixerBackend(frequency, outputChannels, bytesPerFrame, format == AUDIO_S16SYS, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, int outputChannels, int bytesPerFrame, bool sixteenBit,
                                 int channels)
    : frequency_(frequency),
      outputChannels_(outputChannels),
      bytesPerFrame_(bytesPerFrame),
      sixteenBit_(sixteenBit) {
    // Pushed from high to low because Start takes from the back: channel 0 is handed out first.
    for (int channel = channels - 1; channel >= 0; --channel) {
        freeChannels_.push_back(channel);
    }
}

// Playback stops before the parts and resampled copies are freed, as channels may still be reading
// them. The device closes after that.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    states_.clear();
    resampled_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<void> SdlMixerBackend::Decode(const std::filesystem::path& file, float& length,
                                              std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // Loading converts the samples to the device's format, so its frame size applies: 176400 bytes
    // at 4 per frame and 44100 Hz last 1 second.
    length = bytesPerFrame_ > 0 && frequency_ > 0
                 ? static_cast<float>(chunk->alen / static_cast<Uint32>(bytesPerFrame_)) /
                       static_cast<float>(frequency_)
                 : 0.0f;
    // Clips may outlive the device: freeing a chunk after it closed only frees the samples.
    return std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
}

int SdlMixerBackend::ChannelsInUse() const {
    return Mix_Playing(-1);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(Mix_Chunk* clip, float pitch) {
    // The clamp limits steps to 5 through 60. A pitch of 1.52 gives 30.4 and so step 30, sharing
    // the copy made for 1.5.
    const int step = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 3.0f) * PITCH_STEPS));
    // The resampler reads and writes Sint16 values, so with any other device format the clip plays
    // at its own pitch.
    if (step == PITCH_STEPS || !sixteenBit_) {
        return clip;
    }
    auto& entry = resampled_[{clip, step}];
    if (!entry.Chunk) {
        // Linear interpolation of every channel at the new rate.
        const int channels = outputChannels_;
        const auto* in = reinterpret_cast<const Sint16*>(clip->abuf);
        const std::size_t frames = clip->alen / static_cast<Uint32>(bytesPerFrame_);
        // Step 30 gives a ratio of 1.5: 3000 frames shrink to 2000, and output frame 3 reads
        // position 4.5, halfway between input frames 4 and 5.
        const double ratio = static_cast<double>(step) / PITCH_STEPS;
        const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / ratio);
        entry.Samples.resize(outFrames * static_cast<std::size_t>(bytesPerFrame_));
        auto* out = reinterpret_cast<Sint16*>(entry.Samples.data());
        for (std::size_t f = 0; f < outFrames; ++f) {
            const double at = static_cast<double>(f) * ratio;
            const auto i = static_cast<std::size_t>(at);
            const double t = at - static_cast<double>(i);
            // The last frame has no successor and is blended with itself. An empty clip never gets
            // here, so frames - 1 cannot wrap.
            const std::size_t j = std::min(i + 1, frames - 1);
            for (int c = 0; c < channels; ++c) {
                const double a = in[i * channels + c];
                const double b = in[j * channels + c];
                out[f * channels + c] = static_cast<Sint16>(a + (b - a) * t);
            }
        }
        // The chunk points into Samples without copying, so that vector must not be resized while
        // the chunk exists. If creation fails, the clip itself is returned and the next call tries
        // again.
        entry.Chunk.reset(Mix_QuickLoad_RAW(entry.Samples.data(), static_cast<Uint32>(entry.Samples.size())));
    }
    return entry.Chunk ? entry.Chunk.get() : clip;
}

void SdlMixerBackend::Start(ChannelState& state, const Audio::AudioSource& source) {
    auto* clip = source.Clip() ? static_cast<Mix_Chunk*>(source.Clip()->Payload().get()) : nullptr;
    if (!clip) {
        Release(state);
        return;
    }
    if (state.Channel < 0) {
        // With no channel free the state keeps -1, so Render calls Start again next frame while
        // the voice remains audible.
        if (freeChannels_.empty()) {
            return;
        }
        state.Channel = freeChannels_.back();
        freeChannels_.pop_back();
        // The mixer channel still has its former user's volume and panning. The value -1 matches
        // no real level, which makes Render send all of them.
        state.Volume = state.Left = state.Right = -1;
    }
    Mix_Chunk* whole = ChunkFor(clip, source.Pitch());
    const float pitch = std::max(source.Pitch(), 0.05f);
    // A source time of 3 seconds at pitch 1.5 lies 2 seconds into the resampled copy, frame 88200
    // at 44100 Hz. The offset is capped at the chunk's end.
    const auto frames = whole->alen / static_cast<Uint32>(bytesPerFrame_);
    const auto offset = std::min<Uint32>(
        frames, static_cast<Uint32>(std::max(0.0, static_cast<double>(source.Time()) / pitch * frequency_)));
    ChunkPtr part;
    Mix_Chunk* play = whole;
    if (offset > 0) {
        part.reset(Mix_QuickLoad_RAW(whole->abuf + static_cast<std::size_t>(offset) * bytesPerFrame_,
                                     (frames - offset) * static_cast<Uint32>(bytesPerFrame_)));
        play = part ? part.get() : whole;
    }
    // Looping a part would repeat only the clip's tail. It is played once instead, and LoopAfter
    // tells Render what to loop next.
    const bool loopWhole = source.Loop() && play == whole;
    Mix_PlayChannel(state.Channel, play, loopWhole ? -1 : 0);
    state.LoopAfter = source.Loop() && play != whole ? whole : nullptr;
    // The state must own the part while it plays. The previous part is freed here, after the
    // channel has been given its new chunk.
    state.Part = std::move(part);
    state.StartCount = source.StartCount();
}

// Also works for a state without a channel. The channel is halted before it returns to the free
// list and before its part is freed.
void SdlMixerBackend::Release(ChannelState& state) {
    if (state.Channel >= 0) {
        Mix_HaltChannel(state.Channel);
        freeChannels_.push_back(state.Channel);
        state.Channel = -1;
    }
    state.Part.reset();
    state.LoopAfter = nullptr;
}

void SdlMixerBackend::Render(const std::vector<Voice>& voices) {
    ++frame_;
    for (const auto& voice : voices) {
        const auto& source = *voice.Source;
        auto& state = states_[source.Id()];
        // Marks the state as seen; the loop at the end drops states without this frame's number.
        state.Frame = frame_;
        if (!source.IsAudible()) {
            Release(state);
            continue;
        }
        // A changed start count means the source was started anew, and the voice restarts on the
        // channel it already holds.
        if (state.Channel < 0 || state.StartCount != source.StartCount()) {
            // A silent channel with LoopAfter set has finished its part, so the whole clip now
            // loops endlessly (-1).
            Start(state, source);
        } else if (state.LoopAfter && !Mix_Playing(state.Channel)) {
            Mix_PlayChannel(state.Channel, state.LoopAfter, -1);
            state.LoopAfter = nullptr;
        }
        if (state.Channel < 0) {
            continue;
        }
        const int volume =
            static_cast<int>(std::lround(std::clamp(voice.Mix.Gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        if (volume != state.Volume) {
            Mix_Volume(state.Channel, volume);
            state.Volume = volume;
        }
        const float pan = std::clamp(voice.Mix.Pan, -1.0f, 1.0f);
        // Panning only lowers the far side: 0 gives 255 and 255, while 0.5 gives 128 on the left
        // and 255 on the right.
        const int left = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
        const int right = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
        if (left != state.Left || right != state.Right) {
            Mix_SetPanning(state.Channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
            state.Left = left;
            state.Right = right;
        }
    }
    // Voices whose source is gone.
    for (auto it = states_.begin(); it != states_.end();) {
        if (it->second.Frame != frame_) {
            // The channel must be released before the erase, or its number would be lost to the
            // free list.
            Release(it->second);
            it = states_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quorvel::Engine::Desktop
