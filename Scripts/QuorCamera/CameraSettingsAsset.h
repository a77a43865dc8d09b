#pragma once

#include <filesystem>

#include "QuorCamera/AuthoredValues.h"
#include "QuorCamera/CameraSettings.h"
#include "QuorCamera/GameCameraController.h"

namespace Quorvel::QuorCamera {

// The camera's authored values: the drag and zoom settings for desktop and for mobile (a
// match binds the mobile ones), the in-game controller's limits and the camera distance of
// the menus. Whatever of it cannot be used is logged and falls back to the default below.
struct CameraSettingsAsset {
    // Under the assets folder.
    static constexpr const char* File = "Camera/CameraSettings.json";
    // The desktop defaults: the mouse wheel turns by whole notches where a pinch moves by pixels.
    static constexpr CameraSettings DesktopDefaults{0.1f, 0.03f, 0.15f, 0.2f};

    CameraSettings Desktop = DesktopDefaults;
    CameraSettings Mobile;
    GameCameraController::Limits GameCamera;
    float MenuCameraDistance = 16.5f;  // from the globe's centre

    static CameraSettingsAsset Load(const std::filesystem::path& assetsFolder);
    static CameraSettingsAsset FromAuthoredValues(const AuthoredValues& values);
};

}  // namespace Quorvel::QuorCamera
