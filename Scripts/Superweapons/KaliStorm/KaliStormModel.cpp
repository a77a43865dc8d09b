/*
 * Sets up a storm's model around its zone, with the lifetime link and the saved reference, and
 * holds the one instantiation of the kind's installer.
 */
#include "Superweapons/KaliStorm/KaliStormModel.h"

#include <utility>

#include "Serialization/SavedReference.h"
#include "Superweapons/KaliStorm/KaliStormKind.h"

template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::KaliStorm::KaliStormKind>::Installer;

namespace Quorvel::Superweapons::KaliStorm {

KaliStormModel::KaliStormModel(int id, std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe,
                               const std::shared_ptr<AreaReferences>& references)
    : SerializableModel(id) {
    _aoe.SetValue(std::move(aoe));
    // Both directions: disposing either the storm or its zone disposes the other, so neither is
    // left behind alone.
    Cascade(_aoe, Quor::MVRP::Attributes::CascadeDirection::Both);
    Save(Serialization::SavedReference<Rockets::AreaOfEffect::IAreaOfEffect>(
        "Aoe", references, _aoe, Serialization::Presence::Required));
    RegisterDataStreams({Quor::MVRP::Model::Single("_aoe", &_aoe)});
}

}  // namespace Quorvel::Superweapons::KaliStorm
