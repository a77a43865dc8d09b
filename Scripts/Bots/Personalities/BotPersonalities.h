/*
 * Gives each kind of bot its fixed character as a table of numbers behind one shared base class.
 * The subclasses only pass a name and their traits to the base, which answers every getter from
 * them. Nothing changes after construction, so one object can serve several bots.
 */
#pragma once

#include <string>
#include <utility>

#include "Bots/Personalities/IBotPersonality.h"

namespace Quorvel::Bots::Personalities {

// One personality's fixed values; every personality tries jealousy before ruthlessness.
class BotPersonality : public IBotPersonality {
public:
    // Filled by position in the subclasses below. All fields are floats, so a swapped pair
    // compiles without complaint and gives a bot another character.
    struct Traits {
        float production;
        float offensive;
        float defensive;
        float opportunism;
        float vindictiveness;
        float jealousy;
        float ruthlessness;
        float treachery;
    };

    float ProductionBias() const override { return traits_.production; }
    float OffensiveBias() const override { return traits_.offensive; }
    float DefensiveBias() const override { return traits_.defensive; }
    float Opportunism() const override { return traits_.opportunism; }
    float Vindictiveness() const override { return traits_.vindictiveness; }
    float Jealousy() const override { return traits_.jealousy; }
    float Ruthlessness() const override { return traits_.ruthlessness; }
    float Treachery() const override { return traits_.treachery; }
    const Strategies::PrioritiesList<BotEmotion>& EmotionPriorities() const override { return emotions_; }
    std::string ToString() const override { return "<b>" + name_ + "</b>"; }

protected:
    BotPersonality(std::string name, Traits traits) : name_(std::move(name)), traits_(traits) {
        // The order matters: BotStrategy::GetOpportunity stops at the first emotion that yields an
        // attack.
        emotions_.Add(BotEmotion::Jealousy);
        emotions_.Add(BotEmotion::Ruthlessness);
    }

private:
    std::string name_;
    Traits traits_;
    Strategies::PrioritiesList<BotEmotion> emotions_;
};

// Vindictiveness 2/3 and treachery 0.4 add up to more than 1, so PickBestAttack gives an attack's
// own value no weight and ranks by grudges.
class AggressiveBotPersonality final : public BotPersonality {
public:
    AggressiveBotPersonality()
        : BotPersonality("AggressiveBotPersonality",
                         {0.8f, 1.5f, 0.7f, 0.75f, 2.0f / 3.0f, 2.0f / 3.0f, 0.1f, 0.4f}) {}
};

// Leaves 1 - (0.3 + 0.25) = 0.45 as the weight of an attack's own value.
class BalancedBotPersonality final : public BotPersonality {
public:
    BalancedBotPersonality()
        : BotPersonality("BalancedBotPersonality", {1.0f, 1.0f, 1.0f, 0.25f, 0.25f, 0.5f, 0.25f, 0.3f}) {}
};

// Leaves 1 - (0.2 + 1/3), about 0.47, for an attack's own value.
class DefensiveBotPersonality final : public BotPersonality {
public:
    DefensiveBotPersonality()
        : BotPersonality("DefensiveBotPersonality",
                         {1.0f, 0.7f, 1.3f, 0.75f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.2f}) {}
};

}  // namespace Quorvel::Bots::Personalities
