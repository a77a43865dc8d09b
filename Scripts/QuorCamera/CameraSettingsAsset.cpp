/*
 * Builds the camera settings from the authored JSON, section by section, with each value checked
 * against a range. A value that fails its check takes the default of its own field, so one bad
 * entry does not discard its neighbours. The exception is the pair of heights, which are also
 * checked against each other.
 */
#include "QuorCamera/CameraSettingsAsset.h"

#include <fmt/format.h>

namespace Quorvel::QuorCamera {

namespace {

CameraSettings ReadSettings(const AuthoredValues& values, const CameraSettings& defaults) {
    constexpr NumberRange sensitivity{0.0f, 10.0f, true};
    constexpr NumberRange drag{0.0f, 1.0f, true};  // none would let the globe spin for ever
    CameraSettings s;
    s.RotationSensitivity = values.Number("rotationSensitivity", defaults.RotationSensitivity, sensitivity);
    s.ZoomSensitivity = values.Number("zoomSensitivity", defaults.ZoomSensitivity, {0.0f, 1.0f, true});
    s.RotationDrag = values.Number("rotationDrag", defaults.RotationDrag, drag);
    s.ZoomDrag = values.Number("zoomDrag", defaults.ZoomDrag, drag);
    return s;
}

GameCameraController::Limits ReadLimits(const AuthoredValues& values) {
    constexpr GameCameraController::Limits defaults;
    constexpr NumberRange height{0.0f, 100.0f, true};
    GameCameraController::Limits l;
    // Up to the pole the pitch would turn the view over.
    l.MaxPitchAngle = values.Number("maxPitchAngle", defaults.MaxPitchAngle, {0.0f, 89.0f, true});
    l.MinHeight = values.Number("minHeight", defaults.MinHeight, height);
    l.MaxHeight = values.Number("maxHeight", defaults.MaxHeight, height);
    // Each height can be valid alone and still clash with the other. With minHeight 25 and no
    // maxHeight the pair is 25 and 20, so both go back to 3 and 20; replacing only one could leave
    // them out of order. Equal heights are refused too.
    if (!(l.MinHeight < l.MaxHeight)) {
        values.Report("maxHeight", fmt::format("({}) is not above minHeight ({})", l.MaxHeight, l.MinHeight),
                      fmt::format("{} and {}", defaults.MinHeight, defaults.MaxHeight));
        l.MinHeight = defaults.MinHeight;
        l.MaxHeight = defaults.MaxHeight;
    }
    // Zero is allowed here, unlike in the other ranges: the quick turn is then made in a single
    // step.
    l.QuickRotateTime = values.Number("quickRotateTime", defaults.QuickRotateTime, {0.0f, 10.0f});
    return l;
}

}  // namespace

CameraSettingsAsset CameraSettingsAsset::Load(const std::filesystem::path& assetsFolder) {
    return FromAuthoredValues(AuthoredValues::Read(assetsFolder / File));
}

CameraSettingsAsset CameraSettingsAsset::FromAuthoredValues(const AuthoredValues& values) {
    CameraSettingsAsset asset;
    // The argument is read before the assignment, so the section's built-in defaults serve as its
    // fallbacks.
    asset.Desktop = ReadSettings(values.Object("desktop"), asset.Desktop);
    asset.Mobile = ReadSettings(values.Object("mobile"), asset.Mobile);
    asset.GameCamera = ReadLimits(values.Object("gameCamera"));
    asset.MenuCameraDistance =
        values.Number("menuCameraDistance", asset.MenuCameraDistance, {0.0f, 100.0f, true});
    return asset;
}

}  // namespace Quorvel::QuorCamera
