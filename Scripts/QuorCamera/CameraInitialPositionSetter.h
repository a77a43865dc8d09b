#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "Game/Session/ISession.h"
#include "GlobeInput/IObservableInput.h"
#include "QuorCamera/ICameraController.h"
#include "engine/Scene/Component.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::QuorCamera {

// At the start of a match puts the camera where the menu left it (the match description's
// camera position), then lets the drag rotate it.
class CameraInitialPositionSetter final : public Engine::Component {
public:
    void Init(std::shared_ptr<ICameraController> camera,
              std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session,
              std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> rotationInput) {
        _camera = std::move(camera);
        _session = std::move(session);
        _rotationInput = std::move(rotationInput);
    }

protected:
    void Start() override {
        const auto session = _session ? _session->Value() : nullptr;
        const auto& description = session ? session->GameSessionDescription() : nullptr;
        if (_camera && description) {
            _camera->SetZoomAndLookNoAnimation(description->CameraPosition());
        }
        if (_rotationInput) {
            _rotationInput->Resume();
        }
    }

private:
    std::shared_ptr<ICameraController> _camera;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> _session;
    std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> _rotationInput;
};

}  // namespace Quorvel::QuorCamera
