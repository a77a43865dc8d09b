/*
 * Takes the match description's camera position from the session, hands it to the camera
 * controller without animation, and then resumes the drag input.
 */
#include "QuorCamera/CameraInitialPositionSetter.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::QuorCamera {

namespace {

// The camera lies in the position's direction from the centre; without one it would sit there.
bool HasDirection(const glm::vec3& position) {
    // The length alone would let an infinite component through, hence the separate finite checks.
    // The limit is the one below which SetZoomAndLookNoAnimation uses a zero direction.
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
           glm::length(position) > 1e-5f;
}

}  // namespace

void CameraInitialPositionSetter::Start() {
    const auto session = session_ ? session_->Value() : nullptr;
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    if (camera_ && description) {
        const glm::vec3 position = description->CameraPosition();
        if (HasDirection(position)) {
            camera_->SetZoomAndLookNoAnimation(position);
        } else {
            Utilities::Logging::QuorLog::Error(fmt::format(
                "The match has no camera position from the menu ({}, {}, {}); the camera keeps its place",
                position.x, position.y, position.z));
        }
    }
    // Runs whatever happened above, so a missing session or a rejected position does not leave the
    // drag paused.
    if (rotationInput_) {
        rotationInput_->Resume();
    }
}

}  // namespace Quorvel::QuorCamera
