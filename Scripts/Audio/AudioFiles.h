#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Quorvel::Audio {

// An authored JSON object of the audio folder; unreadable, it is logged and gives {}.
nlohmann::json ReadAudioDocument(const std::filesystem::path& file);

// A number of an authored object, or the fallback (logged) when absent, not a number or
// outside [min, max].
float ReadSeconds(const nlohmann::json& values, const char* key, float fallback, float min = 0.0f,
                  float max = 600.0f);

}  // namespace Quorvel::Audio
