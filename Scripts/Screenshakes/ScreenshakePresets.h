#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuorCamera/AuthoredValues.h"
#include "Screenshakes/ScreenshakeCamera.h"
#include "Screenshakes/ScreenshakePreset.h"

namespace Quorvel::Screenshakes {

// The authored screen shake: the settings of the match's ScreenshakeCamera and the presets by
// name. Whatever of it cannot be used is logged and falls back to its default; a preset asked
// for by a name nobody authored is logged and gives the default preset.
class ScreenshakePresets {
public:
    // Under the assets folder.
    static constexpr const char* File = "Camera/Screenshakes.json";

    static ScreenshakePresets Load(const std::filesystem::path& assetsFolder);
    static ScreenshakePresets FromAuthoredValues(const QuorCamera::AuthoredValues& values);

    const ScreenshakeCamera::Settings& Settings() const { return settings_; }
    std::shared_ptr<const ScreenshakePreset> Get(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::string source_;
    ScreenshakeCamera::Settings settings_;
    std::map<std::string, std::shared_ptr<const ScreenshakePreset>, std::less<>> presets_;
};

}  // namespace Quorvel::Screenshakes
