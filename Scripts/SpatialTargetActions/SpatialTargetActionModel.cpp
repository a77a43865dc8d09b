/*
 * Builds the record from its construction data, ties its lifetime to its action's, and registers
 * which values are saved and which property is streamed.
 */
#include "SpatialTargetActions/SpatialTargetActionModel.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Serialization/SavedReference.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"

namespace Quorvel::SpatialTargetActions {

SpatialTargetActionModel::SpatialTargetActionModel(int id, const SpatialTargetActionInitializationData& data,
                                                   const std::shared_ptr<ReferenceFactory>& references)
    : SerializableModel(id),
      start_(data.Start),
      target_(data.Target),
      owner_(data.OwnerId),
      spawnType_(data.SpawnType) {
    _action.SetValue(data.Action);
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    Save("Start", start_);
    Save("Target", target_);
    Save("Owner", owner_);
    Save("SpawnType", spawnType_);
    // No presence is passed, so the action is optional: a record without one writes -1 and loads
    // with none, while another id that names no action refuses the load.
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::SpatialTargetActions

template class Quor::MVRP::Installer::ModelKind<
    Quorvel::SpatialTargetActions::SpatialTargetActionKind>::Installer;
