/*
 * Returns references into two optionals that are filled on the first request and not reset, so a
 * reference stays valid as long as the CameraAssets object does.
 */
#include "Application/CameraAssets.h"

namespace Quorvel::Application {

const QuorCamera::CameraSettingsAsset& CameraAssets::Camera() {
    if (!camera_) {
        camera_ = QuorCamera::CameraSettingsAsset::Load(assetsFolder_);
    }
    return *camera_;
}

const Screenshakes::ScreenshakePresets& CameraAssets::Screenshakes() {
    if (!screenshakes_) {
        screenshakes_ = Screenshakes::ScreenshakePresets::Load(assetsFolder_);
    }
    return *screenshakes_;
}

}  // namespace Quorvel::Application
