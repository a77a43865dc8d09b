#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "QuorCamera/CameraData.h"
#include "QuorCamera/ICameraController.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/Routine.h"
#include "engine/Scene/Component.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::QuorCamera {

// The timed camera moves: a look animation (spherical interpolation of the rig's rotation)
// and a zoom animation (smooth step of the camera's depth), each one job at a time on the
// routine dispatcher, timed by real frame time.
class CameraBehaviour : public Engine::Component, public ICameraController {
public:
    // Injection, before the component wakes.
    void Init(std::shared_ptr<CameraData> cameraData,
              std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines,
              std::shared_ptr<const Engine::FrameLoop> frames);

    void LookAt(const glm::vec3& lookAt, float time) override;
    void Zoom(float height, float time) override;
    void SetZoomAndLook(const glm::vec3& lookAt, float height, float time) override;
    void SetZoomAndLookNoAnimation(const glm::vec3& position) override;

    std::int64_t LookJob() const { return lookJob_; }
    std::int64_t ZoomJob() const { return zoomJob_; }
    CameraData& Data() const { return *cameraData_; }

protected:
    void OnDestroy() override;
    void StopJobs();

    std::shared_ptr<CameraData> cameraData_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines_;
    std::shared_ptr<const Engine::FrameLoop> frames_;
    std::int64_t lookJob_ = -1;
    std::int64_t zoomJob_ = -1;

private:
    Engine::Routine LookRoutine(glm::vec3 lookAt, float time);
    Engine::Routine ZoomRoutine(float height, float time);
    Engine::Routine Steps(float time, std::function<void(float)> step);
};

}  // namespace Quorvel::QuorCamera
