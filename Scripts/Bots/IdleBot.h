/*
 * Answers for one superpower with the id and set-up it was built from, and nests the factory that
 * turns such a pair into a shared bot.
 */
#pragma once

#include <memory>

#include "Bots/IBot.h"

namespace Quorvel::Bots {

// A bot that keeps its superpower and set-up and takes no action.
class IdleBot final : public IBot {
public:
    IdleBot(int superpowerId, Game::Session::RemotePlayerSetup setup)
        : superpowerId_(superpowerId), setup_(setup) {}

    int SuperpowerId() const override { return superpowerId_; }
    const Game::Session::RemotePlayerSetup& Setup() const override { return setup_; }

    class Factory final : public IBotFactory {
    public:
        // Each call makes a new bot, so asking twice for one id gives two separate objects.
        std::shared_ptr<IBot> Create(int superpowerId,
                                     const Game::Session::RemotePlayerSetup& setup) override {
            return std::make_shared<IdleBot>(superpowerId, setup);
        }
    };

private:
    int superpowerId_;
    Game::Session::RemotePlayerSetup setup_;
};

}  // namespace Quorvel::Bots
