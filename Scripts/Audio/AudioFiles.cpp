/*
 * Reads authored audio settings so that a bad document or number costs a log line and a default,
 * not an exception.
 */
#include "Audio/AudioFiles.h"

#include <cmath>
#include <fstream>

#include "logging/QuorLog.h"

namespace Quorvel::Audio {

nlohmann::json ReadAudioDocument(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, bad syntax gives a discarded value, so the one test below also covers
    // it.
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded() || !values.is_object()) {
        Utilities::Logging::QuorLog::Error("Authored values " + file.string() +
                                           " could not be read; using defaults");
        return nlohmann::json::object();
    }
    return values;
}

float ReadSeconds(const nlohmann::json& values, const char* key, float fallback, float min, float max) {
    const auto found = values.find(key);
    // An absent key falls back without a log line; only a present but unusable value is reported.
    if (found == values.end()) {
        return fallback;
    }
    // The type is tested first because get would throw on a string. Both ends are allowed: with
    // the default range 600 passes and 601 does not.
    if (!found->is_number() || !std::isfinite(found->get<float>()) || found->get<float>() < min ||
        found->get<float>() > max) {
        Utilities::Logging::QuorLog::Error(std::string("The audio value ") + key +
                                           " is not a number in range; using " + std::to_string(fallback));
        return fallback;
    }
    return found->get<float>();
}

}  // namespace Quorvel::Audio
