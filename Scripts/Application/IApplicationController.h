#pragma once

#include <memory>

#include "Game/Config/IGameSessionConfig.h"

namespace Quorvel::Application {

class IApplicationController {
public:
    virtual ~IApplicationController() = default;
    // Leaves the menu for a match described by the menu's configuration. The description is
    // copied from it when the menu has faded out, so the configuration is held until then
    // (it may be disposed meanwhile; its values stay readable).
    virtual void StartGame(std::shared_ptr<const Game::Config::IGameSessionConfig> config) = 0;
};

}  // namespace Quorvel::Application
