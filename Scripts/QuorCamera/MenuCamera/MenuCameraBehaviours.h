#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "QuorCamera/CameraData.h"
#include "QuorCamera/ICameraController.h"
#include "QuorCamera/ISuperpowerSelectionCamera.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/Framework/IUiController.h"
#include "engine/Frame/FrameLoop.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::QuorCamera::MenuCamera {

// Spins the menu globe (the rig's local angles, degrees per second about its axes, in real time)
// while a window is shown: from the end of its enter transition to the end of its exit.
class CameraRotateBehavior final : public Quor::QuorTime::Update::IUpdateable,
                                   public Quor::Reactive::IDisposable {
public:
    CameraRotateBehavior(UiSystem::IUiController& window,
                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                         std::shared_ptr<CameraData> camera, glm::vec3 rotationVelocity);
    ~CameraRotateBehavior() override { Dispose(); }
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::shared_ptr<CameraData> camera_;
    glm::vec3 velocity_;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
};

// Zooms to the menu distance the first time a window has been shown, once.
class CameraZoomBehavior final : public Quor::Reactive::IDisposable {
public:
    CameraZoomBehavior(UiSystem::IUiController& window, std::shared_ptr<ICameraController> camera,
                       float distance, float zoomTime);
    void Dispose() override { entered_.Dispose(); }

private:
    Quor::Reactive::Subscription entered_;
};

// Levels the view onto the equator's plane, keeping its heading, each time a window has been shown.
class CameraResetVerticalBehaviour final : public Quor::Reactive::IDisposable {
public:
    CameraResetVerticalBehaviour(UiSystem::IUiController& window, std::shared_ptr<CameraData> data,
                                 std::shared_ptr<ICameraController> camera, float resetTime);
    void Dispose() override { entered_.Dispose(); }

private:
    Quor::Reactive::Subscription entered_;
};

// Where each superpower's homeland is: marker positions above it, by superpower name.
class SuperpowerPositionData {
public:
    struct SuperpowerPosition {
        std::string Name;
        glm::vec3 Position{0.0f};
    };
    explicit SuperpowerPositionData(std::function<std::vector<SuperpowerPosition>()> markers)
        : markers_(std::move(markers)) {}
    // The first marker of that name; without one, logged, the first marker (the origin when there
    // is no marker at all).
    glm::vec3 GetSuperpowerPosition(const std::string& superpowerName) const;

private:
    const std::vector<SuperpowerPosition>& Markers() const;
    std::function<std::vector<SuperpowerPosition>()> markers_;
    mutable std::vector<SuperpowerPosition> made_;
    mutable bool looked_ = false;
};

// Swings the menu camera to the homeland of the superpower chosen in the selection window, over
// one second: when the window has been shown and whenever the choice changes.
class SuperpowerSelectionCamera final : public ISuperpowerSelectionCamera,
                                        public Quor::Reactive::IDisposable {
public:
    SuperpowerSelectionCamera(std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
                              std::shared_ptr<ICameraController> camera, SuperpowerPositionData positions,
                              float cameraDistance)
        : superpowers_(std::move(superpowers)),
          camera_(std::move(camera)),
          positions_(std::move(positions)),
          distance_(cameraDistance) {}
    // `selected` gives the configuration's superpower when the window has been shown.
    void ListenTo(UiSystem::IUiController& window, std::function<std::optional<int>()> selected);
    void OnSuperpowerSelected(int superpowerId) override;
    void Dispose() override { entered_.Dispose(); }

    static constexpr float LOOK_TIME = 1.0f;

private:
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    std::shared_ptr<ICameraController> camera_;
    SuperpowerPositionData positions_;
    float distance_;
    Quor::Reactive::Subscription entered_;
};

// Moves the camera aside and turns the globe behind the credits: when the credits have entered,
// the camera zooms to the credits distance while the rig slides sideways (in real time), then the
// rig circles the globe's vertical axis; when they have left, it zooms back to the menu distance
// and slides home, still circling, and stops when it is there. Leaving during the slide aside
// stops that slide before the circling starts. The rig's world position when this is made is home.
class CreditsCamera final : public Quor::QuorTime::Update::IUpdateable, public Quor::Reactive::IDisposable {
public:
    struct Settings {
        float SideDistance = 4.0f;
        float ZoomDistance = 20.0f;
        float ZoomTime = 1.2f;
        float RotateSpeed = 6.0f;  // degrees per second
    };
    struct Services {
        std::shared_ptr<ICameraController> Camera;
        std::shared_ptr<CameraData> Data;
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<const Engine::FrameLoop> Frames;
        float MenuDistance = 16.5f;
    };
    CreditsCamera(UiSystem::IUiController& credits, Settings settings, Services services);
    ~CreditsCamera() override { Dispose(); }
    void OnUpdate(float deltaTime) override;
    void Dispose() override;
    bool IsRotating() const { return rotating_; }

private:
    void MoveTo(glm::vec3 target, bool rotateWhenThere);

    Settings settings_;
    Services services_;
    glm::vec3 originalPosition_{0.0f};
    bool shown_ = false;
    std::int64_t routineId_ = 0;
    bool rotating_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
};

}  // namespace Quorvel::QuorCamera::MenuCamera
