#pragma once

#include <memory>
#include <vector>

#include "Bots/Actions/PossibleActionFactories.h"
#include "Bots/Actions/PossibleAttackFactory.h"
#include "Bots/Actions/PossibleDefendFactory.h"
#include "Bots/Actions/PossibleResearchFactory.h"

namespace Quorvel::Bots::Actions {

// The one place the driver asks for a bot's candidates of a kind.
class BotPossibleActionFactory {
public:
    BotPossibleActionFactory(std::shared_ptr<PossibleExpansionsFactory> expansions,
                             std::shared_ptr<PossibleConstructionFactory> constructions,
                             std::shared_ptr<PossibleAttackFactory> attacks,
                             std::shared_ptr<PossibleDefendFactory> defences,
                             std::shared_ptr<PossibleResearchFactory> research = nullptr,
                             std::shared_ptr<PossibleNegotiationsFactory> negotiations = nullptr);

    // Candidates of `type` for the bot from `nation`. Construct needs the nation in the bot's
    // NationsPerception (std::out_of_range otherwise); a kind without candidates of its own
    // (or Research without its factory) is std::invalid_argument.
    ActionList Create(GameActions::GameActionType type, IBot& self,
                      const std::shared_ptr<Nations::INation>& nation);

    // Attacks on `target` with bias 1 - mercy, mercy taken within 0..1.
    AggressiveList CreateAttacks(IBot& self, const std::shared_ptr<Nations::INation>& target, float mercy);
    std::shared_ptr<PossibleDravel> CreateDravel(IBot& self, const Nations::INation& target);
    ActionList CreateDefenses(IBot& self);
    // The first power the bot could make a pact with, or null.
    std::shared_ptr<IActionValuePerception> CreateNegotiations(
        IBot& self, const std::vector<std::shared_ptr<IBot>>& bots);
    // Whether the bot's superpower is in talks.
    bool IsNegotiating(IBot& self) const;

    // Empties the list, then Cruise, IRBM and ICBM as far as the superpower's research allows.
    void RefreshAvailableRockets(IBot& self);
    const std::vector<Rockets::WeaponType>& AvailableRockets() const { return availableRockets_; }

private:
    std::shared_ptr<PossibleExpansionsFactory> expansions_;
    std::shared_ptr<PossibleConstructionFactory> constructions_;
    std::shared_ptr<PossibleAttackFactory> attacks_;
    std::shared_ptr<PossibleDefendFactory> defences_;
    std::shared_ptr<PossibleResearchFactory> research_;
    std::shared_ptr<PossibleNegotiationsFactory> negotiations_;
    std::vector<Rockets::WeaponType> availableRockets_;
};

}  // namespace Quorvel::Bots::Actions
