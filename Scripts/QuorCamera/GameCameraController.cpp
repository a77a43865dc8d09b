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
    return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace

GameCameraController::~GameCameraController() {
    if (_loopManager) {
        _loopManager->Detach(*this);
    }
}

void GameCameraController::Init(Collaborators c) {
    CameraBehaviour::Init(std::move(c.Camera), std::move(c.Routines), std::move(c.Frames));
    _loopManager = std::move(c.LoopManager);
    _rotationInput = std::move(c.RotationInput);
    _zoomInput = std::move(c.ZoomInput);
    _hotkeys = std::move(c.Hotkeys);
    _optionsContainer = std::move(c.Options);
    _globeRadius = c.GlobeRadius;
    SetControlEnabled(true);
    if (_rotationInput) {
        _subscriptions.Add(_rotationInput->Observable().Subscribe([this](const glm::vec2& d) { HandleRotation(d); }));
    }
    if (_zoomInput) {
        _subscriptions.Add(_zoomInput->Observable().Subscribe([this](const float& d) { HandleZoom(d); }));
    }
    if (_hotkeys) {
        _hotkeys->RegisterCommand(Hotkeys::HotkeyAction::RotateLeft, Hotkeys::HotkeyGroup::Game,
                                  std::make_shared<Hotkeys::ConfigurableCommand>([this] { QuickRotate(1.0f); }));
        _hotkeys->RegisterCommand(Hotkeys::HotkeyAction::RotateRight, Hotkeys::HotkeyGroup::Game,
                                  std::make_shared<Hotkeys::ConfigurableCommand>([this] { QuickRotate(-1.0f); }));
    }
}

void GameCameraController::Awake() {
    _logMinZoom = std::log(_limits.MinHeight + _globeRadius);
    _logMaxZoom = std::log(_globeRadius + _limits.MaxHeight);
}

void GameCameraController::SetControlEnabled(bool canControl) {
    if (!_loopManager || canControl == _controlled) {
        return;
    }
    _controlled = canControl;
    if (canControl) {
        _loopManager->Subscribe(*this);
    } else {
        _loopManager->Unsubscribe(*this);
    }
}

void GameCameraController::QuickRotate(float direction) {
    const glm::vec3 forward = _cameraData->RigTransform().Forward();
    const glm::quat turn = glm::angleAxis(glm::radians(direction * 90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    LookAt(turn * -forward, _limits.QuickRotateTime);
}

void GameCameraController::HandleRotation(const glm::vec2& delta) {
    _currentRotationVelocity = glm::vec3(_cameraSettings.RotationSensitivity * -delta.y,
                                         _cameraSettings.RotationSensitivity * delta.x, 0.0f);
}

void GameCameraController::HandleZoom(float zoomDelta) {
    const float level = _optionsContainer ? _optionsContainer->ZoomLevel() : 1.0f;
    _currentZoomVelocity = _cameraSettings.ZoomSensitivity * zoomDelta * level;
}

void GameCameraController::OnUpdate(float) {
    Rotate();
    ZoomStep();
}

void GameCameraController::Rotate() {
    if (ApproximatelyZero(_currentRotationVelocity.x) && ApproximatelyZero(_currentRotationVelocity.y)) {
        return;
    }
    Engine::Transform& rig = _cameraData->RigTransform();
    const glm::vec3 euler = Engine::Rotations::ToEuler(rig.LocalRotation());
    float p = euler.x + _currentRotationVelocity.x;
    if (p > 360.0f) {
        p -= 360.0f;
    }
    const float m = _limits.MaxPitchAngle;
    float pitch = p;
    if (m < p && p < 180.0f) {
        pitch = m;
    } else if (180.0f < p && p < 360.0f - m) {
        pitch = 360.0f - m;
    }
    rig.SetLocalRotation(Engine::Rotations::FromEuler(
        glm::vec3(pitch, euler.y + _currentRotationVelocity.y, euler.z + _currentRotationVelocity.z)));
    _currentRotationVelocity *= 1.0f - _cameraSettings.RotationDrag;
}

void GameCameraController::ZoomStep() {
    if (ApproximatelyZero(_currentZoomVelocity)) {
        return;
    }
    Engine::Transform& camera = _cameraData->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    float t = 0.0f;
    if (_logMaxZoom != _logMinZoom) {
        t = std::clamp((std::log(std::abs(local.z)) - _logMinZoom) / (_logMaxZoom - _logMinZoom), 0.0f, 1.0f);
    }
    const float next = std::clamp(t - _currentZoomVelocity, 0.0f, 1.0f);
    const float distance = std::exp(_logMinZoom + (_logMaxZoom - _logMinZoom) * next);
    camera.SetLocalPosition(glm::vec3(local.x, local.y, -distance));
    _currentZoomVelocity *= 1.0f - _cameraSettings.ZoomDrag;
}

void GameCameraController::OnDestroy() {
    StopJobs();
    _subscriptions.Dispose();
    if (_loopManager) {
        _loopManager->Detach(*this);
    }
    _controlled = false;
    if (_rotationInput) {
        _rotationInput->Resume();
    }
    if (_zoomInput) {
        _zoomInput->Resume();
    }
}

}  // namespace Quorvel::QuorCamera
