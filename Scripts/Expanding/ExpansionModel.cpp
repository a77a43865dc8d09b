/*
 * Builds an expansion's state: the constructor fills the properties, ties the lifetimes of nation,
 * action and expansion together, then declares what is saved and what is exposed as data streams.
 * The values are set first, so the later steps find them in place.
 */
#include "Expanding/ExpansionModel.h"

#include <utility>

#include "Serialization/SavedReference.h"

namespace Quorvel::Expanding {

ExpansionModel::ExpansionModel(int id, std::shared_ptr<Nations::INation> nation,
                               std::shared_ptr<GameActions::IGameAction> action, int targetCountryId,
                               int superpowerId, const std::shared_ptr<NationReferences>& nationReferences,
                               const std::shared_ptr<ActionReferences>& actionReferences)
    : SerializableModel(id) {
    _expandingNation.SetValue(std::move(nation));
    _action.SetValue(std::move(action));
    _targetCountryId.SetValue(targetCountryId);
    _superpowerId.SetValue(superpowerId);
    // Goes with its nation; goes with its action, and takes the action along.
    Cascade(_expandingNation, Quor::MVRP::Attributes::CascadeDirection::Upstream);
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    // Either reference factory may be null, since the header defaults them so and MakeModel uses
    // TryResolve. Keys and order make up the saved layout described in the header.
    Save(Serialization::SavedReference<Nations::INation>("ExpandingNation", nationReferences,
                                                         _expandingNation));
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", actionReferences, _action));
    Save("TargetCountryId", _targetCountryId);
    Save("SuperpowerId", _superpowerId);
    // Passes the members' addresses, so the model must stay in place while the streams are in use.
    RegisterDataStreams({Quor::MVRP::Model::Single("_expandingNation", &_expandingNation),
                         Quor::MVRP::Model::Single("_action", &_action),
                         Quor::MVRP::Model::Single("_targetCountryId", &_targetCountryId),
                         Quor::MVRP::Model::Single("_superpowerId", &_superpowerId)});
}

}  // namespace Quorvel::Expanding
