#pragma once

#include <utility>
#include <vector>

#include "Research/Data/IResearchEffectsReader.h"
#include "Research/Data/ResearchLibrary.h"
#include "Research/Effects/EffectsBlackboard.h"
#include "Research/ResearchType.h"

namespace Quorvel::Research {

// Gives a superpower joining a new match its research: the tree, and every research up to
// its starting level on each path.
class SuperpowerResearchFactory {
public:
    // The starting level of each research path that has one.
    using PathLevels = std::vector<std::pair<ResearchType, int>>;

    // Marks every node not yet researched whose path has a level at or above the node's level,
    // and applies its effect to `effects` (when given), in table order. Superweapon researches
    // are never granted.
    static void Grant(Data::ResearchLibrary& library, const PathLevels& levels,
                      Effects::EffectsBlackboard* effects, const Data::IResearchEffectsReader& reader);
};

}  // namespace Quorvel::Research
