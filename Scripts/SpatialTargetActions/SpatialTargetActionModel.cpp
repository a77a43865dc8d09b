#include "SpatialTargetActions/SpatialTargetActionModel.h"

namespace Quorvel::SpatialTargetActions {

SpatialTargetActionModel::SpatialTargetActionModel(int id, const SpatialTargetActionInitializationData& data)
    : Model(id), start_(data.Start), target_(data.Target), owner_(data.OwnerId), spawnType_(data.SpawnType) {
    _action.SetValue(data.Action);
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::SpatialTargetActions
