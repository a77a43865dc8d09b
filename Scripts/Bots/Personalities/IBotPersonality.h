#pragma once

#include <array>
#include <string>

#include "Bots/Strategies/PrioritiesList.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Bots::Personalities {

enum class BotEmotion : int {
    Jealousy = 0,
    Ruthlessness = 1,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<BotEmotion>, 2> BotEmotionNames{{
    {BotEmotion::Jealousy, "Jealousy"},
    {BotEmotion::Ruthlessness, "Ruthlessness"},
}};
constexpr const auto& EnumNames(BotEmotion) {
    return BotEmotionNames;
}

// The fixed character of a bot: the biases its perception weighs the world with, how readily it
// seizes chances, and how it ranks attacks. Stateless, shared by every bot that rolls it.
class IBotPersonality {
public:
    virtual ~IBotPersonality() = default;
    virtual float ProductionBias() const = 0;
    virtual float OffensiveBias() const = 0;
    virtual float DefensiveBias() const = 0;
    // The chance of an opportunistic step on an action tick.
    virtual float Opportunism() const = 0;
    virtual float Vindictiveness() const = 0;
    virtual float Jealousy() const = 0;
    virtual float Ruthlessness() const = 0;
    virtual float Treachery() const = 0;
    virtual const Strategies::PrioritiesList<BotEmotion>& EmotionPriorities() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Quorvel::Bots::Personalities
