/*
 * Sets up the state of one nation's fire: the nation that burns and the action that times its
 * current period. The constructor fills in the nation first, then describes both properties to the
 * save system and to the data streams, so either can be restored or watched from outside.
 */
#include "Superweapons/NationFire/NationFireModel.h"

#include <utility>

#include "Serialization/SavedReference.h"
#include "Superweapons/NationFire/NationFireKind.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::NationFire::NationFireKind>::Installer;

namespace Quorvel::Superweapons::NationFire {

NationFireModel::NationFireModel(int id, std::shared_ptr<Nations::INation> nation,
                                 const std::shared_ptr<ActionReferences>& actionReferences,
                                 const std::shared_ptr<NationReferences>& nationReferences)
    : SerializableModel(id) {
    _nation.SetValue(std::move(nation));
    Cascade(_nation, Quor::MVRP::Attributes::CascadeDirection::Upstream);
    Save(Serialization::SavedReference<GameActions::IGameAction>("BurningAction", actionReferences,
                                                                 _burningAction));
    // Marked Required, unlike the action above: a fire may be without an action for a moment, but
    // it cannot exist without a nation.
    Save(Serialization::SavedReference<Nations::INation>("Nation", nationReferences, _nation,
                                                         Serialization::Presence::Required));
    RegisterDataStreams({Quor::MVRP::Model::Single("_burningAction", &_burningAction),
                         Quor::MVRP::Model::Single("_nation", &_nation)});
}

}  // namespace Quorvel::Superweapons::NationFire
