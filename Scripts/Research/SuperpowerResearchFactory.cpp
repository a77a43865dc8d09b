#include "Research/SuperpowerResearchFactory.h"

#include <algorithm>

namespace Quorvel::Research {

void SuperpowerResearchFactory::Grant(Data::ResearchLibrary& library, const PathLevels& levels,
                                      Effects::EffectsBlackboard* effects,
                                      const Data::IResearchEffectsReader& reader) {
    for (const auto& node : library.Nodes()) {
        // A superweapon is researched during the match, never granted at its start.
        if (node->IsResearched().Value() || node->Type() == ResearchType::SuperWeapon) {
            continue;
        }
        const auto path = std::find_if(levels.begin(), levels.end(),
                                       [&](const auto& entry) { return entry.first == node->Type(); });
        if (path == levels.end() || path->second < node->Level()) {
            continue;
        }
        node->IsResearched().SetValue(true);
        if (const auto* effect = reader.Get(node->Id()); effect && effects) {
            effects->Set(*effect);
        }
    }
}

}  // namespace Quorvel::Research
