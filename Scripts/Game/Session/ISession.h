#pragma once

#include <memory>
#include <string>

#include "Game/Session/IGameSessionDescription.h"
#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Model/IModel.h"

namespace Quorvel::Game::Session {

// The application session: one for the whole run, carrying the menu's choices to a match.
class ISession : public Quor::MVRP::Model::IModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual const std::string& CurrentWindow() const = 0;
    virtual void SetCurrentWindow(std::string value) = 0;
    // Empty until the first match is started.
    virtual const std::shared_ptr<IGameSessionDescription>& GameSessionDescription() const = 0;
    virtual void SetGameSessionDescription(std::shared_ptr<IGameSessionDescription> value) = 0;
};

}  // namespace Quorvel::Game::Session
