#pragma once

#include <filesystem>
#include <optional>

#include "QuorCamera/CameraSettingsAsset.h"
#include "Screenshakes/ScreenshakePresets.h"

namespace Quorvel::Application {

// The camera's authored assets for the scenes that build a camera (the menu's, and a
// match's with its screen shake): each is read the first time a scene asks for it and then
// kept for the run, so every scene sees the same values and a broken asset is logged once.
class CameraAssets {
public:
    explicit CameraAssets(std::filesystem::path assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}

    const QuorCamera::CameraSettingsAsset& Camera();
    const Screenshakes::ScreenshakePresets& Screenshakes();

private:
    std::filesystem::path assetsFolder_;
    std::optional<QuorCamera::CameraSettingsAsset> camera_;
    std::optional<Screenshakes::ScreenshakePresets> screenshakes_;
};

}  // namespace Quorvel::Application
