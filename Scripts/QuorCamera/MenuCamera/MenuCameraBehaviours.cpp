#include "QuorCamera/MenuCamera/MenuCameraBehaviours.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::QuorCamera::MenuCamera {

using Utilities::Logging::QuorLog;

CameraRotateBehavior::CameraRotateBehavior(UiSystem::IUiController& window,
                                           std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                           std::shared_ptr<CameraData> camera, glm::vec3 rotationVelocity)
    : loop_(std::move(loop)), camera_(std::move(camera)), velocity_(rotationVelocity) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loop_) {
            loop_->Subscribe(*this);
        }
    });
    exited_ = window.NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loop_) {
            loop_->Unsubscribe(*this);
        }
    });
}

void CameraRotateBehavior::OnUpdate(float deltaTime) {
    if (!camera_) {
        return;
    }
    // Euler angles added about the rig's own axes, as a rotation applied after its current one.
    auto& rig = camera_->RigTransform();
    const glm::vec3 step = glm::radians(velocity_ * deltaTime);
    rig.SetLocalRotation(glm::normalize(rig.LocalRotation() * glm::quat(step)));
}

void CameraRotateBehavior::Dispose() {
    entered_.Dispose();
    exited_.Dispose();
    if (loop_) {
        loop_->Detach(*this);
    }
}

CameraZoomBehavior::CameraZoomBehavior(UiSystem::IUiController& window,
                                       std::shared_ptr<ICameraController> camera, float distance,
                                       float zoomTime) {
    // One zoom only, on the first showing.
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [camera = std::move(camera), distance, zoomTime, done = false](UiSystem::IUiController&) mutable {
            if (!done && camera) {
                camera->Zoom(distance, zoomTime);
            }
            done = true;
        });
}

CameraResetVerticalBehaviour::CameraResetVerticalBehaviour(UiSystem::IUiController& window,
                                                           std::shared_ptr<CameraData> data,
                                                           std::shared_ptr<ICameraController> camera,
                                                           float resetTime) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [data = std::move(data), camera = std::move(camera), resetTime](UiSystem::IUiController&) {
            if (!data || !camera) {
                return;
            }
            const glm::vec3 forward = data->RigTransform().Forward();
            if (std::abs(forward.y * forward.y) <= std::numeric_limits<float>::epsilon()) {
                return;
            }
            camera->LookAt(-glm::vec3(forward.x, 0.0f, forward.z), resetTime);
        });
}

const std::vector<SuperpowerPositionData::SuperpowerPosition>& SuperpowerPositionData::Markers() const {
    // Looked up at the first use (the globe's scene loads after the menu's); none found is asked
    // again next time.
    if (!looked_ && markers_) {
        made_ = markers_();
        looked_ = !made_.empty();
    }
    return made_;
}

glm::vec3 SuperpowerPositionData::GetSuperpowerPosition(const std::string& superpowerName) const {
    const auto& markers = Markers();
    for (const auto& marker : markers) {
        if (marker.Name == superpowerName) {
            return marker.Position;
        }
    }
    QuorLog::Error("Couldnt find position for superpower: " + superpowerName);
    return markers.empty() ? glm::vec3(0.0f) : markers.front().Position;
}

void SuperpowerSelectionCamera::ListenTo(UiSystem::IUiController& window,
                                         std::function<std::optional<int>()> selected) {
    entered_ = window.NotifyEnterTransitionFinished().Subscribe(
        [this, selected = std::move(selected)](UiSystem::IUiController&) {
            if (auto id = selected ? selected() : std::nullopt) {
                OnSuperpowerSelected(*id);
            }
        });
}

void SuperpowerSelectionCamera::OnSuperpowerSelected(int superpowerId) {
    const auto data = superpowers_ ? superpowers_->GetById(superpowerId) : nullptr;
    if (!data || !camera_) {
        return;
    }
    camera_->SetZoomAndLook(positions_.GetSuperpowerPosition(data->Name()), distance_, LOOK_TIME);
}

}  // namespace Quorvel::QuorCamera::MenuCamera
