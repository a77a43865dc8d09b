#include "SpatialTargetActions/SpatialTargetActionModel.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Serialization/SavedReference.h"

namespace Quorvel::SpatialTargetActions {

SpatialTargetActionModel::SpatialTargetActionModel(int id, const SpatialTargetActionInitializationData& data,
                                                   const std::shared_ptr<ReferenceFactory>& references)
    : SerializableModel(id), start_(data.Start), target_(data.Target), owner_(data.OwnerId), spawnType_(data.SpawnType) {
    namespace MS = Quor::MVRP::Serialization;
    _action.SetValue(data.Action);
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    Save({"Start", [this] { return MS::Bytes::OfVector3(start_); },
          [this](MS::ByteArrayConverter& c) { start_ = c.ReadVector3(); }});
    Save({"Target", [this] { return MS::Bytes::OfVector3(target_); },
          [this](MS::ByteArrayConverter& c) { target_ = c.ReadVector3(); }});
    Save({"Owner", [this] { return MS::Bytes::OfInt(owner_); }, [this](MS::ByteArrayConverter& c) { owner_ = c.ReadInt(); }});
    Save({"SpawnType", [this] { return MS::Bytes::OfInt(static_cast<std::int32_t>(spawnType_)); },
          [this](MS::ByteArrayConverter& c) { spawnType_ = Quor::QuorUtilities::DataUtilities::EnumUtils::FromInt<SpatialTargetActions::SpawnType>(c.ReadInt()); }});
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::SpatialTargetActions
