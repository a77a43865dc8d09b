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
// camera position), then lets the drag rotate it. A position with no direction (the
// description's zero default, or one that is not finite) would put the camera inside the
// globe: it is logged and the camera stays where the scene placed it.
class CameraInitialPositionSetter final : public Engine::Component {
public:
    void Init(std::shared_ptr<ICameraController> camera,
              std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session,
              std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> rotationInput) {
        camera_ = std::move(camera);
        session_ = std::move(session);
        rotationInput_ = std::move(rotationInput);
    }

protected:
    void Start() override;

private:
    std::shared_ptr<ICameraController> camera_;
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>> session_;
    std::shared_ptr<GlobeInput::IObservableInput<glm::vec2>> rotationInput_;
};

}  // namespace Quorvel::QuorCamera
