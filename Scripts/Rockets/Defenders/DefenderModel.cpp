/*
 * Builds an interceptor's model from its launch data and declares how it is saved and read back.
 * The constructor copies the plain values into fields, places the action and the target in
 * observable properties, then registers one named entry per saved value and finally the two data
 * streams. On a load the readers of those entries overwrite what the constructor put there, so a
 * model made from default data can be filled from a save.
 */
#include "Rockets/Defenders/DefenderModel.h"

#include <cstdint>

#include "Rockets/Offenders/SavedPath.h"
#include "Serialization/SavedReference.h"
#include "mvrp/Exceptions/QuorMVRPException.h"

namespace Quorvel::Rockets::Defenders {

namespace MS = Quor::MVRP::Serialization;

// The row is copied, so the model does not depend on the caller's pointer after construction. With
// no row given, an empty `DefenderData` stands in until a load replaces it.
DefenderModel::DefenderModel(int id, const DefenderInitializationData& data,
                             const std::shared_ptr<ActionReferences>& actions,
                             const std::shared_ptr<OffenderReferences>& offenders,
                             std::shared_ptr<const IDefendersRepository> rows)
    : SerializableModel(id),
      origin_(data.Origin),
      interceptionPoint_(data.InterceptionPoint),
      trajectory_(data.Trajectory),
      level_(data.Level),
      staticData_(data.StaticData != nullptr ? *data.StaticData : DefenderData({})),
      rows_(std::move(rows)) {
    _action.SetValue(data.Action);
    _target.SetValue(data.Target);
    // Only the action is linked this way. No cascade is set up here for the target, so the
    // interceptor's flight is not tied to the rocket it chases.
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);

    Save("Origin", origin_);
    Save("InterceptionPoint", interceptionPoint_);
    Save(MS::PropertySerialization{
        "Trajectory", [this] { return trajectory_.Serialize(); },
        [this](MS::ByteArrayConverter& c) { trajectory_ = Offenders::ReadPath(c); }});
    Save(Serialization::SavedReference<Offenders::IOffender>("Target", offenders, _target));
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", actions, _action));
    Save("Level", level_);
    // Only the type's number is written, so a loaded interceptor takes its damage and other
    // figures from the repository's present row, not from the one it was launched with.
    Save(MS::PropertySerialization{"StaticData",
                                   [this](MS::ByteBuffer& out) {
                                       MS::Bytes::AppendInt(out,
                                                            static_cast<std::int32_t>(staticData_.Type()));
                                   },
                                   [this](MS::ByteArrayConverter& c) {
                                       const auto type = static_cast<WeaponType>(c.ReadInt());
                                       if (!rows_) {
                                           throw Quor::MVRP::Exceptions::QuorMVRPException(
                                               "A defender made outside a match cannot read its interceptor");
                                       }
                                       // A type without a row throws std::out_of_range, which fails the load.
                                       staticData_ = rows_->GetDefenderData(type);
                                   }});

    RegisterDataStreams(
        {Quor::MVRP::Model::Single("_action", &_action), Quor::MVRP::Model::Single("_target", &_target)});
}

}  // namespace Quorvel::Rockets::Defenders
