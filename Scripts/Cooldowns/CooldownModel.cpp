/*
 * Builds a cooldown holder by storing its action, linking the two lifetimes and registering the
 * action for saving.
 */
#include "Cooldowns/CooldownModel.h"

#include <utility>

#include "Serialization/SavedReference.h"

namespace Quorvel::Cooldowns {

CooldownModel::CooldownModel(int id, std::shared_ptr<GameActions::IGameAction> action,
                             const std::shared_ptr<ReferenceFactory>& references)
    : SerializableModel(id) {
    _action.SetValue(std::move(action));
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    // This works on the _action property, not on a fixed pointer, so it covers an action set
    // later.
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::Cooldowns
