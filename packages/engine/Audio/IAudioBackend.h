#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Engine::Audio {

class AudioSource;

// What a device hears of one voice this frame: its final level (source volume × the mixer
// groups × distance) and its place between the ears (-1 left .. 1 right).
struct VoiceMix {
    float Gain = 1.0f;
    float Pan = 0.0f;
};

// A sound device under the audio system: it decodes clips and renders the voices the system
// steps. The silent run has none.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // The decoded clip for the device and its length in seconds; null with `error` set when the
    // file cannot be decoded.
    virtual std::shared_ptr<void> Decode(const std::filesystem::path& file, float& length,
                                         std::string& error) = 0;
    // Called once a frame after the voices moved: starts, stops, pauses and levels every voice.
    struct Voice {
        const AudioSource* Source;
        VoiceMix Mix;
    };
    virtual void Render(const std::vector<Voice>& voices) = 0;
};

}  // namespace Quorvel::Engine::Audio
