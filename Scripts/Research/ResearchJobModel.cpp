/*
 * Sets up a research job's three properties, then registers each one twice: under its save name
 * and as a named data stream. A new property needs both registrations to be saved and observed
 * like the others.
 */
#include "Research/ResearchJobModel.h"

#include <utility>

#include "Serialization/SavedReference.h"

namespace Quorvel::Research {

ResearchJobModel::ResearchJobModel(int id, std::shared_ptr<GameActions::IGameAction> action,
                                   std::string researchName, int superpowerId,
                                   const std::shared_ptr<ActionReferences>& references)
    : SerializableModel(id) {
    _action.SetValue(std::move(action));
    _researchName.SetValue(std::move(researchName));
    _superpowerId.SetValue(superpowerId);
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    // Only a reference to the action is written with the job, resolved through the given
    // references, so the action's own state is not part of this entry.
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));
    Save("ResearchName", _researchName);
    Save("SuperpowerId", _superpowerId);
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action),
                         Quor::MVRP::Model::Single("_researchName", &_researchName),
                         Quor::MVRP::Model::Single("_superpowerId", &_superpowerId)});
}

std::string ResearchJobModel::ToString() const {
    // With the name "Radar" and superpower 3 this gives "Research Radar of superpower 3".
    return "Research " + _researchName.Value() + " of superpower " + std::to_string(_superpowerId.Value());
}

}  // namespace Quorvel::Research
