#pragma once

#include <memory>
#include <vector>

#include "Bots/IBot.h"

namespace Quorvel::Bots {

// The bots of a match, in the order they were added.
class BotsController {
public:
    void AddBot(std::shared_ptr<IBot> bot) { bots_.push_back(std::move(bot)); }
    const std::vector<std::shared_ptr<IBot>>& Bots() const { return bots_; }

private:
    std::vector<std::shared_ptr<IBot>> bots_;
};

}  // namespace Quorvel::Bots
