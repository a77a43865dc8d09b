#pragma once

#include <memory>
#include <vector>

#include "Bots/Actions/IActionValuePerception.h"
#include "Bots/Strategies/PrioritiesList.h"
#include "GameActions/GameActionType.h"

namespace Quorvel::Bots {
class IBot;
}

namespace Quorvel::Bots::Strategies {

// How one bot orders the kinds of action on an ordinary action tick and which candidate of a kind
// it takes.
class IBotStrategy {
public:
    using Action = std::shared_ptr<Actions::IActionValuePerception>;
    using Aggressive = std::shared_ptr<Actions::IAggressiveActionValuePerception>;
    using ActionList = std::vector<Action>;
    using AggressiveList = std::vector<Aggressive>;

    virtual ~IBotStrategy() = default;
    // An attack the bot's emotions seize on, or null.
    virtual Aggressive GetOpportunity(IBot& self, const AggressiveList& actions, float earlyGameProgress,
                                      float gameProgress) = 0;
    // The same list object on every call, refilled.
    virtual const PrioritiesList<GameActions::GameActionType>& GetPriorities(IBot& self) = 0;
    // The best attack by value, grudges and pact; null for an empty list.
    virtual Aggressive PickBestAttack(IBot& self, const AggressiveList& actions, float currentTimestamp) = 0;
    // A dismantling while the bot holds more rockets than `rocketCountToLevel`, or null.
    virtual Action PickDeconstruction(IBot& self, int rocketCountToLevel) = 0;
    virtual Action PickDefense(IBot& self, ActionList& actions) = 0;
    virtual Action PickConstruction(IBot& self, ActionList& actions) = 0;
    virtual Action PickExpansion(IBot& self, ActionList& actions) = 0;
    virtual Action PickResearch(IBot& self, ActionList& actions) = 0;
    virtual std::string ToString() const = 0;
};

class IBotStrategyFactory {
public:
    virtual ~IBotStrategyFactory() = default;
    virtual std::shared_ptr<IBotStrategy> Create() = 0;
};

}  // namespace Quorvel::Bots::Strategies
