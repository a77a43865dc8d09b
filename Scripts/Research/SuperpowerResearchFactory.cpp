/*
 * Creates a superpower's research through the wrapped factory, works out a starting level per
 * catalogue path, then marks the nodes those levels cover. Without a catalogue the level list
 * stays empty and nothing is granted.
 */
#include "Research/SuperpowerResearchFactory.h"

#include <algorithm>
#include <cstddef>

#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Research {

std::shared_ptr<ISuperpowerResearch> SuperpowerResearchFactory::Create(int superpowerId) {
    auto research = services_.Made->Create(superpowerId);
    const auto data = services_.Catalogue ? services_.Catalogue->GetById(superpowerId) : nullptr;
    const auto power = services_.Superpowers
                           ? Superpowers::SuperpowerExtensions::Find(*services_.Superpowers, superpowerId)
                           : nullptr;
    const auto session = services_.Session ? services_.Session->Value() : nullptr;
    const auto description = session ? session->GameSessionDescription() : nullptr;
    PathLevels levels;
    if (services_.Catalogue) {
        const auto& paths = services_.Catalogue->ResearchPaths();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            int level = data ? data->GetInitialResearchLevel(paths[i]) : 0;
            // Bonuses are matched by position in the catalogue's path list, not by the path's enum
            // value. An initial level of 2 with a bonus of 1 gives 3, and a path beyond the end of
            // the bonus list keeps its initial level.
            if (description && i < description->BonusResearch().size()) {
                level += description->BonusResearch()[i];
            }
            levels.emplace_back(paths[i], level);
        }
    }
    // If the superpower is not found, the nodes are still marked but no effects are applied.
    Grant(research->Subjects(), levels, power ? &power->Effects() : nullptr, *services_.Effects);
    return research;
}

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
        // With a path level of 2, nodes of level 1 and 2 pass and level 3 is skipped, as is a node
        // whose path is not listed.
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
