#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel::SoundMaker {

// Encodes mono samples in -1..1 as an Ogg Vorbis file at a VBR quality (-0.1 .. 1); false with
// `error` set when it cannot.
bool WriteOggVorbis(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
                    float quality, std::string& error);

}  // namespace Quorvel::SoundMaker
