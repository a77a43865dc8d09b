#pragma once

#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Bots {

// The computer player of one superpower.
class IBot {
public:
    virtual ~IBot() = default;
    virtual int SuperpowerId() const = 0;
    // The opponent's set-up, whose rolls chose its personality and strategy.
    virtual const Game::Session::RemotePlayerSetup& Setup() const = 0;
};

// Makes the bot of a superpower from its set-up.
class IBotFactory {
public:
    virtual ~IBotFactory() = default;
    virtual std::shared_ptr<IBot> Create(int superpowerId, const Game::Session::RemotePlayerSetup& setup) = 0;
};

}  // namespace Quorvel::Bots
