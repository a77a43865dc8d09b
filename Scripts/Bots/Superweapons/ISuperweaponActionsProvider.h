#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Bots/Actions/IActionValuePerception.h"
#include "Bots/Perception/GeneralValuePerception.h"
#include "Rockets/Offenders/IOffender.h"

namespace Quorvel::Bots::Superweapons {

// Hostile rocket -> the harm the bot imagines it doing to the bot's nations, in the order the
// rockets were first valued.
using PerceivedImpact = std::vector<
    std::pair<std::shared_ptr<Rockets::Offenders::IOffender>, Perception::GeneralValuePerception>>;

// A bot's candidates for firing its ready superweapons. Each answer is valid until the next call
// of the same operation.
class ISuperweaponActionsProvider {
public:
    using AggressiveList = std::vector<std::shared_ptr<Actions::IAggressiveActionValuePerception>>;
    using ActionList = std::vector<std::shared_ptr<Actions::IActionValuePerception>>;

    virtual ~ISuperweaponActionsProvider() = default;
    virtual const AggressiveList& GetAggressiveActions() = 0;
    virtual const ActionList& GetDefensiveActions(const PerceivedImpact& perceivedImpact) = 0;
    virtual const ActionList& GetExpansionActions() = 0;
};

}  // namespace Quorvel::Bots::Superweapons
