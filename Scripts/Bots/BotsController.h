#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Bots/BotOverrides.h"
#include "Bots/IBot.h"

namespace Quorvel::Bots {

// The bots of a match, in the order they were added, and the switches that freeze them or hand
// their nations to the player.
class BotsController final : public BotOverrides, public IBotsStorage {
public:
    void AddBot(std::shared_ptr<IBot> bot) { bots_.push_back(std::move(bot)); }
    const std::vector<std::shared_ptr<IBot>>& Bots() const { return bots_; }
    std::shared_ptr<IBot> GetBotBySuperpowerId(int superpowerId) const override {
        return BotExtensions::PickBotBySuperpowerId(&bots_, superpowerId);
    }

private:
    std::vector<std::shared_ptr<IBot>> bots_;
};

}  // namespace Quorvel::Bots
