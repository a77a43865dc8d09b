#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Quorvel::Engine::Audio {

// A sound to play: its name, its length in seconds and whatever the backend decoded it into
// (nothing in a silent run, which still knows the length).
class AudioClip {
public:
    AudioClip(std::string name, float length, std::shared_ptr<void> payload = {})
        : name_(std::move(name)), length_(length), payload_(std::move(payload)) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    const std::shared_ptr<void>& Payload() const { return payload_; }

private:
    std::string name_;
    float length_;
    std::shared_ptr<void> payload_;
};

// The length in seconds of an Ogg Vorbis file, read from its headers (the sample rate of the
// identification header and the granule position of the last page); false when the bytes are
// not such a file.
struct OggVorbisInfo {
    static bool ReadLength(const std::filesystem::path& file, float& seconds);
};

}  // namespace Quorvel::Engine::Audio
