#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "GlobeInput/IObservableInput.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "PersistentData/IOptionsContainer.h"
#include "QuorCamera/CameraBehaviour.h"
#include "QuorCamera/CameraSettings.h"
#include "reactive/CompositeDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::QuorCamera {

// The match's camera: the timed moves of CameraBehaviour plus direct control, every real-time
// late-update frame: drag rotation with inertia (the pitch held within _maxPitchAngle of the
// equator) and pinch or wheel zoom on a logarithmic scale between MinHeight and MaxHeight,
// and two hotkeys that turn the view by a quarter turn.
class GameCameraController final : public CameraBehaviour, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Limits {
        float MaxPitchAngle = 80.0f;  // degrees
        float MinHeight = 3.0f;       // above the globe's surface
        float MaxHeight = 20.0f;
        float QuickRotateTime = 0.5f;

        bool operator==(const Limits&) const = default;
    };
    struct Collaborators {
        std::shared_ptr<CameraData> Camera;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Routines;
        std::shared_ptr<const Engine::FrameLoop> Frames;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> LoopManager;  // the late-update loop
        std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> RotationInput;
        std::shared_ptr<GlobeInput::IObservableInput<float>> ZoomInput;
        std::shared_ptr<Hotkeys::IHotkeyMonitor> Hotkeys;  // may be absent
        std::shared_ptr<const Game::PersistentData::IOptionsContainer>
            Options;  // may be absent: zoom level 1
        float GlobeRadius = 5.0f;
    };

    GameCameraController(Limits limits, CameraSettings settings)
        : limits_(limits), cameraSettings_(settings) {}
    ~GameCameraController() override;

    // Injection, before the component wakes.
    void Init(Collaborators collaborators);

    float MinHeight() const { return globeRadius_ + limits_.MinHeight; }
    float MaxHeight() const { return globeRadius_ + limits_.MaxHeight; }
    void SetControlEnabled(bool canControl);
    void QuickRotate(float direction);
    void HandleRotation(const glm::vec2& delta);
    void HandleZoom(float zoomDelta);
    void OnUpdate(float deltaTime) override;

    const glm::vec3& RotationVelocity() const { return currentRotationVelocity_; }
    float ZoomVelocity() const { return currentZoomVelocity_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Rotate();
    void ZoomStep();

    Limits limits_;
    CameraSettings cameraSettings_;
    glm::vec3 currentRotationVelocity_{0.0f};
    float currentZoomVelocity_ = 0.0f;
    float logMinZoom_ = 0.0f;
    float logMaxZoom_ = 0.0f;
    float globeRadius_ = 0.0f;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> rotationInput_;
    std::shared_ptr<GlobeInput::IObservableInput<float>> zoomInput_;
    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeys_;
    std::shared_ptr<const Game::PersistentData::IOptionsContainer> optionsContainer_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    bool controlled_ = false;
};

}  // namespace Quorvel::QuorCamera
