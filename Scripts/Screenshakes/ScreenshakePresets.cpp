/*
 * Turns authored screen shake values into the camera settings and a set of named presets. Load
 * reads the file and hands it to FromAuthoredValues, which takes the settings object first and
 * then one preset for each key under the presets object. Each number is read with a default to
 * fall back to and a range. Get hands out shared pointers to constant presets, so callers can keep
 * the same preset without copying it.
 */
#include "Screenshakes/ScreenshakePresets.h"

#include "logging/QuorLog.h"

namespace Quorvel::Screenshakes {

namespace {

using QuorCamera::AuthoredValues;
using QuorCamera::NumberRange;

// The fallback numbers come from a default-constructed Settings, so they are kept in that struct
// and not repeated here.
ScreenshakeCamera::Settings ReadSettings(const AuthoredValues& values) {
    const ScreenshakeCamera::Settings defaults;
    ScreenshakeCamera::Settings s;
    s.MaxIntensity = values.Number("maxIntensity", defaults.MaxIntensity, {0.0f, 10.0f});
    s.MaxRoughness = values.Number("maxRoughness", defaults.MaxRoughness, {0.0f, 100.0f});
    s.PositionMultiplier = values.Vector("positionMultiplier", defaults.PositionMultiplier, {0.0f, 10.0f});
    return s;
}

// The values go to the constructor by position, so a new or moved parameter there must be matched
// here.
std::shared_ptr<const ScreenshakePreset> ReadPreset(const AuthoredValues& values) {
    const ScreenshakePreset defaults = ScreenshakePreset::Default();
    return std::make_shared<const ScreenshakePreset>(
        values.Number("intensity", defaults.Intensity(), {0.0f, 10.0f}),
        values.Number("roughness", defaults.Roughness(), {0.0f, 100.0f}),
        // The time divides the timer: it cannot be 0.
        values.Number("time", defaults.Time(), {0.0f, 60.0f, true}),
        values.Curve("shakeCurve", defaults.ShakeCurve()),
        values.Number("maxDistance", defaults.MaxDistance(), NumberRange{0.0f, 180.0f, true}),
        values.Curve("distanceCurve", defaults.DistanceCurve()));
}

}  // namespace

ScreenshakePresets ScreenshakePresets::Load(const std::filesystem::path& assetsFolder) {
    return FromAuthoredValues(AuthoredValues::Read(assetsFolder / File));
}

ScreenshakePresets ScreenshakePresets::FromAuthoredValues(const AuthoredValues& values) {
    ScreenshakePresets presets;
    presets.source_ = values.Source();
    presets.settings_ = ReadSettings(values.Object("settings"));
    const AuthoredValues authored = values.Object("presets");
    for (const auto& name : authored.Keys()) {
        presets.presets_.emplace(name, ReadPreset(authored.Object(name)));
    }
    return presets;
}

std::shared_ptr<const ScreenshakePreset> ScreenshakePresets::Get(const std::string& name) const {
    if (const auto it = presets_.find(name); it != presets_.end()) {
        return it->second;
    }
    Utilities::Logging::QuorLog::Error(source_ + " has no screen shake preset \"" + name +
                                       "\"; using the default one");
    // Built on the first miss and shared by later ones, so repeated misses log again but make no
    // further preset.
    static const auto fallback = std::make_shared<const ScreenshakePreset>(ScreenshakePreset::Default());
    return fallback;
}

std::vector<std::string> ScreenshakePresets::Names() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted and not in authored order.
    for (const auto& [name, preset] : presets_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Quorvel::Screenshakes
