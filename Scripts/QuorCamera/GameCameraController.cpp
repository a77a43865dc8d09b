/*
 * Turns drags and zoom input into velocities, and on each loop update applies them to the rig and
 * the camera and lets them decay. Input handlers only store a velocity; the transforms move later,
 * in OnUpdate, or through the timed look that the hotkeys start. Init has to come before Awake,
 * because the logarithmic zoom bounds are computed from the globe radius it stores. The loop, the
 * input subscriptions and the timed jobs are all released in OnDestroy.
 */
#include "QuorCamera/GameCameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "Hotkeys/ConfigurableCommand.h"
#include "engine/Math/Rotations.h"

namespace Quorvel::QuorCamera {

namespace {

// The engine's approximate equality with zero.
bool ApproximatelyZero(float value) {
    // In effect a fixed limit of about 9.5e-7, since the relative term is always smaller than the
    // value itself. It ends the decay, which by multiplication alone would go on through ever
    // smaller steps.
    return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace

GameCameraController::~GameCameraController() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void GameCameraController::Init(Collaborators c) {
    CameraBehaviour::Init(std::move(c.Camera), std::move(c.Routines), std::move(c.Frames));
    loopManager_ = std::move(c.LoopManager);
    rotationInput_ = std::move(c.RotationInput);
    zoomInput_ = std::move(c.ZoomInput);
    hotkeys_ = std::move(c.Hotkeys);
    optionsContainer_ = std::move(c.Options);
    globeRadius_ = c.GlobeRadius;
    // Needs loopManager_ to be set already; without a loop the call returns and changes nothing.
    SetControlEnabled(true);
    if (rotationInput_) {
        subscriptions_.Add(
            rotationInput_->Observable().Subscribe([this](const glm::vec2& d) { HandleRotation(d); }));
    }
    if (zoomInput_) {
        subscriptions_.Add(zoomInput_->Observable().Subscribe([this](const float& d) { HandleZoom(d); }));
    }
    if (hotkeys_) {
        hotkeys_->RegisterCommand(
            Hotkeys::HotkeyAction::RotateLeft, Hotkeys::HotkeyGroup::Game,
            std::make_shared<Hotkeys::ConfigurableCommand>([this] { QuickRotate(1.0f); }));
        hotkeys_->RegisterCommand(
            Hotkeys::HotkeyAction::RotateRight, Hotkeys::HotkeyGroup::Game,
            std::make_shared<Hotkeys::ConfigurableCommand>([this] { QuickRotate(-1.0f); }));
    }
}

void GameCameraController::Awake() {
    // With a globe radius of 5 and heights of 3 and 20 the camera's distances run from 8 to 25,
    // and the stored logarithms from about 2.08 to 3.22.
    logMinZoom_ = std::log(limits_.MinHeight + globeRadius_);
    logMaxZoom_ = std::log(globeRadius_ + limits_.MaxHeight);
}

void GameCameraController::SetControlEnabled(bool canControl) {
    // Asking for the present state again does nothing, so the loop never gets a second
    // subscription from here.
    if (!loopManager_ || canControl == controlled_) {
        return;
    }
    controlled_ = canControl;
    if (canControl) {
        loopManager_->Subscribe(*this);
    } else {
        loopManager_->Unsubscribe(*this);
    }
}

void GameCameraController::QuickRotate(float direction) {
    const glm::vec3 forward = cameraData_->RigTransform().Forward();
    const glm::quat turn = glm::angleAxis(glm::radians(direction * 90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // LookAt expects the direction from the centre to the camera, which is the opposite of the
    // rig's forward.
    LookAt(turn * -forward, limits_.QuickRotateTime);
}

void GameCameraController::HandleRotation(const glm::vec2& delta) {
    // The axes cross over: a vertical drag changes the pitch, a horizontal one the yaw. The
    // velocity is replaced, not added to, so the latest drag decides. At a sensitivity of 0.1 a
    // drag of 50 pixels to the side gives 5 degrees for the next update.
    currentRotationVelocity_ = glm::vec3(cameraSettings_.RotationSensitivity * -delta.y,
                                         cameraSettings_.RotationSensitivity * delta.x, 0.0f);
}

void GameCameraController::HandleZoom(float zoomDelta) {
    const float level = optionsContainer_ ? optionsContainer_->ZoomLevel() : 1.0f;
    currentZoomVelocity_ = cameraSettings_.ZoomSensitivity * zoomDelta * level;
}

void GameCameraController::OnUpdate(float) {
    Rotate();
    ZoomStep();
}

void GameCameraController::Rotate() {
    if (ApproximatelyZero(currentRotationVelocity_.x) && ApproximatelyZero(currentRotationVelocity_.y)) {
        return;
    }
    Engine::Transform& rig = cameraData_->RigTransform();
    const glm::vec3 euler = Engine::Rotations::ToEuler(rig.LocalRotation());
    float p = euler.x + currentRotationVelocity_.x;
    if (p > 360.0f) {
        p -= 360.0f;
    }
    const float m = limits_.MaxPitchAngle;
    float pitch = p;
    // Angles above 180 are pitches to the other side of the equator. With a limit of 80, a pitch
    // of 85 becomes 80 and one of 275 becomes 280, which is the same as -80.
    if (m < p && p < 180.0f) {
        pitch = m;
    } else if (180.0f < p && p < 360.0f - m) {
        pitch = 360.0f - m;
    }
    rig.SetLocalRotation(Engine::Rotations::FromEuler(
        glm::vec3(pitch, euler.y + currentRotationVelocity_.y, euler.z + currentRotationVelocity_.z)));
    // The decay is per update, not per second: with a drag of 0.15 a velocity of 10 goes to 8.5
    // and then 7.225.
    currentRotationVelocity_ *= 1.0f - cameraSettings_.RotationDrag;
}

void GameCameraController::ZoomStep() {
    if (ApproximatelyZero(currentZoomVelocity_)) {
        return;
    }
    Engine::Transform& camera = cameraData_->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    float t = 0.0f;
    if (logMaxZoom_ != logMinZoom_) {
        // The camera's place between the bounds as a fraction of the logarithmic range. Equal
        // bounds would divide by zero, so t then stays 0.
        t = std::clamp((std::log(std::abs(local.z)) - logMinZoom_) / (logMaxZoom_ - logMinZoom_), 0.0f, 1.0f);
    }
    // Positive input moves the camera closer. Equal steps change the distance by equal ratios:
    // from 25, with bounds of 8 and 25, a velocity of 0.1 gives 0.9 and a distance of about 22.3.
    const float next = std::clamp(t - currentZoomVelocity_, 0.0f, 1.0f);
    const float distance = std::exp(logMinZoom_ + (logMaxZoom_ - logMinZoom_) * next);
    camera.SetLocalPosition(glm::vec3(local.x, local.y, -distance));
    currentZoomVelocity_ *= 1.0f - cameraSettings_.ZoomDrag;
}

void GameCameraController::OnDestroy() {
    StopJobs();
    // The input handlers capture this object, so they must be gone before it is.
    subscriptions_.Dispose();
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
    controlled_ = false;
    if (rotationInput_) {
        rotationInput_->Resume();
    }
    if (zoomInput_) {
        zoomInput_->Resume();
    }
}

}  // namespace Quorvel::QuorCamera
