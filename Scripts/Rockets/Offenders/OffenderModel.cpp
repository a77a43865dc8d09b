/*
 * Builds the state of one offender in flight and declares how it is saved and read back. The
 * constructor moves the launch data into reactive properties and plain fields, registers the save
 * entries, then exposes the reactive properties as data streams. Several save entries hold lambdas
 * that capture this object, so a load fills an offender that has already been constructed, if need
 * be from default launch data. The damage forecast has its own writer and reader, which must agree
 * on the byte layout.
 */
#include "Rockets/Offenders/OffenderModel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Rockets/Offenders/SavedPath.h"
#include "Serialization/SavedReference.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Serialization/SerializationException.h"

namespace Quorvel::Rockets::Offenders {

namespace MS = Quor::MVRP::Serialization;

namespace {

// Layout is a count followed by country and points for each entry, so two countries take 4 + 2 * 8
// = 20 bytes. ReadDistribution depends on this order.
void AppendDistribution(MS::ByteBuffer& out, const DamageDictionary& distribution) {
    MS::Bytes::AppendInt(out, static_cast<std::int32_t>(distribution.size()));
    for (const auto& [country, points] : distribution) {
        MS::Bytes::AppendInt(out, country);
        MS::Bytes::AppendInt(out, points);
    }
}

DamageDictionary ReadDistribution(MS::ByteArrayConverter& c) {
    const std::int32_t count = c.ReadInt();
    // A negative count reads as an empty forecast.
    const std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
    // Each entry needs eight bytes. With 20 bytes left, 20 / 8 gives 2, so a count of 3 throws
    // here, before reserve can request memory for a damaged count.
    if (n > c.Remaining() / 8) {
        throw MS::EndOfDataException("A forecast of " + std::to_string(count) +
                                     " countries does not fit in the " + std::to_string(c.Remaining()) +
                                     " remaining bytes");
    }
    DamageDictionary distribution;
    distribution.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The country is read in its own statement because C++ does not fix the order in which
        // call arguments are evaluated; two reads inside the call could swap country and points.
        const int country = c.ReadInt();
        distribution.emplace_back(country, c.ReadInt());
    }
    return distribution;
}

}  // namespace

// The weapon row is copied, so the pointer in the launch data has to stay valid only during
// construction. A null pointer leaves a row built from empty data until a load replaces it.
OffenderModel::OffenderModel(int id, float hitPoints, OffenderInitializationData data,
                             const std::shared_ptr<ReferenceFactory>& references,
                             std::shared_ptr<const IOffendersRepository> rows)
    : SerializableModel(id),
      ownerId_(data.OwnerId),
      offenderData_(data.OffenderData != nullptr ? *data.OffenderData : Rockets::OffenderData({})),
      level_(data.Level),
      crashState_(data.CrashState),
      damageDistribution_(std::move(data.DamageDistribution)),
      rows_(std::move(rows)) {
    _origin.SetValue(data.Origin);
    _destination.SetValue(data.Destination);
    _trajectory.SetValue(std::move(data.Trajectory));
    _hitPoints.SetValue(hitPoints);
    _action.SetValue(std::move(data.Action));
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Upstream);

    Save("Origin", _origin);
    Save("Destination", _destination);
    Save(MS::PropertySerialization{"Trajectory", [this] { return _trajectory.Value().Serialize(); },
                                   [this](MS::ByteArrayConverter& c) { _trajectory.SetValue(ReadPath(c)); }});
    Save("HitPoints", _hitPoints);
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));
    Save("OwnerId", ownerId_);
    // Only the weapon type is written. A loaded offender therefore takes its row values from the
    // repository as it stands at load time, not from the launch.
    Save(MS::PropertySerialization{"OffenderData",
                                   [this](MS::ByteBuffer& out) {
                                       MS::Bytes::AppendInt(out,
                                                            static_cast<std::int32_t>(offenderData_.Type()));
                                   },
                                   [this](MS::ByteArrayConverter& c) {
                                       const auto type = static_cast<WeaponType>(c.ReadInt());
                                       if (!rows_) {
                                           throw Quor::MVRP::Exceptions::QuorMVRPException(
                                               "An offender made outside a match cannot read its weapon");
                                       }
                                       // A type without a row throws std::out_of_range, which fails the load.
                                       offenderData_ = rows_->GetOffenderData(type);
                                   }});
    Save("Level", level_);
    Save(MS::PropertySerialization{
        "DamageDistribution", [this](MS::ByteBuffer& out) { AppendDistribution(out, damageDistribution_); },
        [this](MS::ByteArrayConverter& c) { damageDistribution_ = ReadDistribution(c); }});

    RegisterDataStreams({Quor::MVRP::Model::Single("_origin", &_origin),
                         Quor::MVRP::Model::Single("_destination", &_destination),
                         Quor::MVRP::Model::Single("_trajectory", &_trajectory),
                         Quor::MVRP::Model::Single("_hitPoints", &_hitPoints),
                         Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::Rockets::Offenders
