/*
 * Builds a bot's expansion and rocket construction candidates as lists, without starting any of
 * them. Both factories first turn away a nation that already has an activity, then walk its
 * options and wrap each usable one in a valued candidate. Expansion reads worth the bot has
 * already perceived, while construction perceives an imagined state of the nation again for each
 * rocket type and compares it with the worth passed in.
 */
#include "Bots/Actions/PossibleActionFactories.h"

#include <utility>

#include "Superpowers/ISuperpower.h"

namespace Quorvel::Bots::Actions {

PossibleExpansionsFactory::PossibleExpansionsFactory(std::shared_ptr<Globe::IGlobeInfo> globe,
                                                     std::shared_ptr<const Data::StaticData> data)
    : globe_(std::move(globe)), data_(std::move(data)) {}

ActionList PossibleExpansionsFactory::Create(IBot& self,
                                             const std::shared_ptr<Nations::INation>& origin) const {
    ActionList result;
    if (!origin || origin->Activity() || !origin->ExpandCommand()) {
        return result;
    }
    const auto& neighbours = globe_->Graph()[origin->GraphId()];
    const auto& seen = self.CountriesPerception();
    for (const int graphId : neighbours) {
        if (!origin->ExpandCommand()->CanExecute(graphId)) {
            continue;
        }
        // A neighbour missing from the bot's perception is skipped without an error. Find gives a
        // pointer to the stored pointer, hence the double dereference below.
        if (const auto* entry = seen.Find(graphId)) {
            if (result.empty()) {
                result.reserve(8);
            }
            const auto& value = **entry;
            result.push_back(std::make_shared<PossibleExpansion>(value.Defense(), value.Offense(),
                                                                 value.Production(), origin, graphId,
                                                                 data_->ExpansionTime()));
        }
    }
    return result;
}

PossibleConstructionFactory::PossibleConstructionFactory(
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
    std::shared_ptr<Rockets::IRocketsRepository> rockets,
    std::shared_ptr<Perception::NationImaginaryState::Repository> images)
    : perceptions_(std::move(perceptions)), rockets_(std::move(rockets)), images_(std::move(images)) {}

ActionList PossibleConstructionFactory::Create(
    IBot& self, const Nations::INation& nation, const Perception::INationValuePerception& current,
    const std::vector<Rockets::WeaponType>& availableRockets) const {
    ActionList result;
    const auto& image = images_->Create(nation);
    if (nation.Activity() || image->Silos()->Count() == image->SiloCapacity()) {
        return result;
    }
    result.reserve(availableRockets.size());
    for (const auto type : availableRockets) {
        const float buildTime = rockets_->GetByType(type).BuildTimeAt(0);
        // The negated comparison turns away NaN along with zero and negative times.
        if (!(buildTime > 0.0f)) {
            // A row without a build time would make the gain infinite.
            continue;
        }
        // Afresh for every type: each candidate is the gain of its own rocket alone.
        images_->Create(nation)->Silos()->GetRockets(type).ModifyReadyCount(1);
        // `image` must still refer to the state refreshed just above, or the added rocket would
        // not show in this perception.
        const auto seen = perceptions_->Create(self.SuperpowerId(), *image, self.Personality());
        // Each part is the change against `current` per unit of build time: a defence of 16
        // against 10 with a build time of 4 gives 1.5.
        result.push_back(std::make_shared<PossibleConstruction>(
            (seen->Defense() - current.Defense()) / buildTime,
            (seen->Offense() - current.Offense()) / buildTime,
            (seen->Production() - current.Production()) / buildTime, image, type));
    }
    return result;
}

}  // namespace Quorvel::Bots::Actions
