#pragma once

#include "Game/Session/IGameSessionDescription.h"

namespace Quorvel::Application {

class IApplicationController {
public:
    virtual ~IApplicationController() = default;
    // Leaves the menu for a match made from the menu's configuration (copied).
    virtual void StartGame(const Game::Session::IGameSessionDescription& config) = 0;
};

}  // namespace Quorvel::Application
