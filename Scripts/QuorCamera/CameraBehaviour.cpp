#include "QuorCamera/CameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Rotations.h"

namespace Quorvel::QuorCamera {

void CameraBehaviour::Init(std::shared_ptr<CameraData> cameraData,
                           std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines,
                           std::shared_ptr<const Engine::FrameLoop> frames) {
    _cameraData = std::move(cameraData);
    _routines = std::move(routines);
    _frames = std::move(frames);
}

Engine::Routine CameraBehaviour::Steps(float time, std::function<void(float)> step) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        step(elapsed / time);
        co_yield Engine::NextFrame{};
        elapsed += _frames ? _frames->DeltaTime() : 0.0f;
    }
    step(1.0f);
}

Engine::Routine CameraBehaviour::LookRoutine(glm::vec3 lookAt, float time) {
    Engine::Transform& rig = _cameraData->RigTransform();
    const glm::quat start = rig.LocalRotation();
    const glm::quat target = Engine::Rotations::LookRotation(-lookAt);
    auto steps = Steps(time, [&rig, start, target](float t) { rig.SetLocalRotation(glm::slerp(start, target, t)); });
    while (steps.Step()) {
        co_yield steps.Current();
    }
    _lookJob = -1;
}

Engine::Routine CameraBehaviour::ZoomRoutine(float height, float time) {
    Engine::Transform& camera = _cameraData->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    const float start = local.z;
    const float target = -height;
    auto steps = Steps(time, [&camera, local, start, target](float t) {
        const float c = std::clamp(t, 0.0f, 1.0f);
        const float smooth = 3.0f * c * c - 2.0f * c * c * c;
        camera.SetLocalPosition(glm::vec3(local.x, local.y, start + (target - start) * smooth));
    });
    while (steps.Step()) {
        co_yield steps.Current();
    }
    _zoomJob = -1;
}

void CameraBehaviour::LookAt(const glm::vec3& lookAt, float time) {
    if (!_routines) {
        // Without a dispatcher (a scene built alone) the move is made at once.
        auto now = LookRoutine(lookAt, 0.0f);
        while (now.Step()) {
        }
        return;
    }
    if (_lookJob > 0) {
        _routines->Stop(_lookJob);
    }
    _lookJob = 0;
    const std::int64_t id = _routines->Run(LookRoutine(lookAt, time));
    // A routine that finished inside Run has already cleared the id.
    if (_lookJob == 0) {
        _lookJob = id;
    }
}

void CameraBehaviour::Zoom(float height, float time) {
    if (!_routines) {
        auto now = ZoomRoutine(height, 0.0f);
        while (now.Step()) {
        }
        return;
    }
    if (_zoomJob > 0) {
        _routines->Stop(_zoomJob);
    }
    _zoomJob = 0;
    const std::int64_t id = _routines->Run(ZoomRoutine(height, time));
    if (_zoomJob == 0) {
        _zoomJob = id;
    }
}

void CameraBehaviour::SetZoomAndLook(const glm::vec3& lookAt, float height, float time) {
    LookAt(lookAt, time);
    Zoom(height, time);
}

void CameraBehaviour::SetZoomAndLookNoAnimation(const glm::vec3& position) {
    const float d = glm::length(position);
    const glm::vec3 direction = d > 1e-5f ? position / d : glm::vec3(0.0f);
    _cameraData->RigTransform().SetLocalRotation(Engine::Rotations::LookRotation(-direction));
    Engine::Transform& camera = _cameraData->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    camera.SetLocalPosition(glm::vec3(local.x, local.y, -d));
}

void CameraBehaviour::StopJobs() {
    if (!_routines) {
        return;
    }
    if (_lookJob > 0) {
        _routines->Stop(_lookJob);
    }
    if (_zoomJob > 0) {
        _routines->Stop(_zoomJob);
    }
}

void CameraBehaviour::OnDestroy() { StopJobs(); }

}  // namespace Quorvel::QuorCamera
