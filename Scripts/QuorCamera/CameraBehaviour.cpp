/*
 * Turns the rig and moves the camera along its depth, each as a coroutine that reads its start
 * pose and then steps once a frame. Both take their progress from one shared timing helper. Look
 * and zoom keep separate job ids, so a new turn replaces a running turn but leaves a zoom alone.
 * An id is -1 when idle and 0 while a job is being started; only an id above 0 is handed to the
 * dispatcher to stop.
 */
#include "QuorCamera/CameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Rotations.h"

namespace Quorvel::QuorCamera {

void CameraBehaviour::Init(std::shared_ptr<CameraData> cameraData,
                           std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines,
                           std::shared_ptr<const Engine::FrameLoop> frames) {
    cameraData_ = std::move(cameraData);
    routines_ = std::move(routines);
    frames_ = std::move(frames);
}

Engine::Routine CameraBehaviour::Steps(float time, std::function<void(float)> step) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        step(elapsed / time);
        co_yield Engine::NextFrame{};
        elapsed += frames_ ? frames_->DeltaTime() : 0.0f;
    }
    step(1.0f);
}

Engine::Routine CameraBehaviour::LookRoutine(glm::vec3 lookAt, float time) {
    Engine::Transform& rig = cameraData_->RigTransform();
    const glm::quat start = rig.LocalRotation();
    // The camera sits behind the rig at a negative depth, so the rig has to face away from lookAt
    // for the camera to lie on that side.
    const glm::quat target = Engine::Rotations::LookRotation(-lookAt);
    auto steps =
        Steps(time, [&rig, start, target](float t) { rig.SetLocalRotation(glm::slerp(start, target, t)); });
    while (steps.Step()) {
        co_yield steps.Current();
    }
    lookJob_ = -1;
}

Engine::Routine CameraBehaviour::ZoomRoutine(float height, float time) {
    Engine::Transform& camera = cameraData_->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    const float start = local.z;
    const float target = -height;
    auto steps = Steps(time, [&camera, local, start, target](float t) {
        const float c = std::clamp(t, 0.0f, 1.0f);
        // Eases in and out: a quarter of the way through the time gives 0.15625, so a zoom from
        // -20 to -10 stands at about -18.4 then.
        const float smooth = 3.0f * c * c - 2.0f * c * c * c;
        camera.SetLocalPosition(glm::vec3(local.x, local.y, start + (target - start) * smooth));
    });
    while (steps.Step()) {
        co_yield steps.Current();
    }
    zoomJob_ = -1;
}

void CameraBehaviour::LookAt(const glm::vec3& lookAt, float time) {
    if (!routines_) {
        // Without a dispatcher (a scene built alone) the move is made at once.
        auto now = LookRoutine(lookAt, 0.0f);
        while (now.Step()) {
        }
        return;
    }
    if (lookJob_ > 0) {
        routines_->Stop(lookJob_);
    }
    lookJob_ = 0;
    const std::int64_t id = routines_->Run(LookRoutine(lookAt, time));
    // A routine that finished inside Run has already cleared the id.
    if (lookJob_ == 0) {
        lookJob_ = id;
    }
}

void CameraBehaviour::Zoom(float height, float time) {
    if (!routines_) {
        auto now = ZoomRoutine(height, 0.0f);
        while (now.Step()) {
        }
        return;
    }
    if (zoomJob_ > 0) {
        routines_->Stop(zoomJob_);
    }
    zoomJob_ = 0;
    const std::int64_t id = routines_->Run(ZoomRoutine(height, time));
    if (zoomJob_ == 0) {
        zoomJob_ = id;
    }
}

void CameraBehaviour::SetZoomAndLook(const glm::vec3& lookAt, float height, float time) {
    LookAt(lookAt, time);
    Zoom(height, time);
}

void CameraBehaviour::SetZoomAndLookNoAnimation(const glm::vec3& position) {
    const float d = glm::length(position);
    // For the position (0, 0, -10) d is 10, the rig faces (0, 0, 1) and the camera gets the local
    // depth -10, which puts it back at that position when the rig is at the origin.
    const glm::vec3 direction = d > 1e-5f ? position / d : glm::vec3(0.0f);
    cameraData_->RigTransform().SetLocalRotation(Engine::Rotations::LookRotation(-direction));
    Engine::Transform& camera = cameraData_->CameraTransform();
    const glm::vec3 local = camera.LocalPosition();
    camera.SetLocalPosition(glm::vec3(local.x, local.y, -d));
}

// Both routines keep references to this object and to the transforms, so they have to be stopped
// before any of these goes away.
void CameraBehaviour::StopJobs() {
    if (!routines_) {
        return;
    }
    if (lookJob_ > 0) {
        routines_->Stop(lookJob_);
    }
    if (zoomJob_ > 0) {
        routines_->Stop(zoomJob_);
    }
}

void CameraBehaviour::OnDestroy() {
    StopJobs();
}

}  // namespace Quorvel::QuorCamera
