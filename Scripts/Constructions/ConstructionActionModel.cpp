/*
 * Builds a construction record in one pass: set the initial values, tie the record to its action,
 * declare what is saved, then expose the properties as data streams. The order of the Save calls
 * is the order of the saved entries.
 */
#include "Constructions/ConstructionActionModel.h"

#include <utility>

#include "Nations/SavedCount.h"
#include "Serialization/SavedReference.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Constructions {

ConstructionActionModel::ConstructionActionModel(int id, Rockets::WeaponType weapon,
                                                 std::shared_ptr<Nations::INation> nation, int amount,
                                                 std::shared_ptr<GameActions::IGameAction> action,
                                                 const std::shared_ptr<NationReferences>& nationReferences,
                                                 const std::shared_ptr<ActionReferences>& actionReferences)
    : SerializableModel(id) {
    _weapon.SetValue(weapon);
    _amount.SetValue(amount);
    _nation.SetValue(std::move(nation));
    _action.SetValue(std::move(action));
    // Only the action is cascaded here. The nation gets no such link, as it outlives any single
    // construction.
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    Save("Weapon", _weapon);
    // The amount has its own reader, so a loaded value goes through ReadSavedCount instead of
    // being assigned directly.
    Save({"Amount", [this] { return Quor::MVRP::Serialization::Bytes::OfInt(_amount.Value()); },
          [this](Quor::MVRP::Serialization::ByteArrayConverter& c) {
              _amount.SetValue(Nations::ReadSavedCount(c, "construction amount"));
          }});
    // The nation and the action are stored as ids and looked up again through their reference
    // factories.
    Save(Serialization::SavedReference<Nations::INation>("Nation", nationReferences, _nation));
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", actionReferences, _action));
    RegisterDataStreams(
        {Quor::MVRP::Model::Single("_weapon", &_weapon), Quor::MVRP::Model::Single("_amount", &_amount),
         Quor::MVRP::Model::Single("_nation", &_nation), Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::Constructions
