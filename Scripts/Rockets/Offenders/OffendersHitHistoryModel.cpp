/*
 * Defines how the two hit collections are written to and read from a save, and exposes both as
 * data streams. Each collection is stored as a count followed by fixed-size entries, with a writer
 * and a reader that must name the fields in the same order.
 */
#include "Rockets/Offenders/OffendersHitHistoryModel.h"

#include <cstdint>

namespace Quorvel::Rockets::Offenders {

namespace MS = Quor::MVRP::Serialization;

// The save lambdas capture this object and reach the collections through its accessors, so a load
// fills the same collections that the data streams expose.
OffendersHitHistoryModel::OffendersHitHistoryModel(int id) : SerializableModel(id) {
    Save(MS::PropertySerialization{"HitHistory",
                                   [this](MS::ByteBuffer& out) {
                                       // The count goes first because the reader needs it before
                                       // the entries. Two impacts take 4 + 2 * 16 = 36 bytes.
                                       MS::Bytes::AppendInt(out,
                                                            static_cast<std::int32_t>(HitHistory().Count()));
                                       for (const auto& hit : HitHistory()) {
                                           MS::Bytes::AppendVector3(out, hit.Point);
                                           MS::Bytes::AppendFloat(out, hit.Radius);
                                       }
                                   },
                                   [this](MS::ByteArrayConverter& c) {
                                       // The closing 16 is the size of one entry: three floats for
                                       // the point and one for the radius, four bytes each. A
                                       // field added to the writer has to be added to the reader
                                       // and to this number.
                                       c.ReadArray(
                                           HitHistory(),
                                           [&c] {
                                               HitHistoryEntry hit;
                                               hit.Point = c.ReadVector3();
                                               hit.Radius = c.ReadFloat();
                                               return hit;
                                           },
                                           16);
                                   }});
    Save(MS::PropertySerialization{"DirtyBombHits",
                                   [this](MS::ByteBuffer& out) {
                                       MS::Bytes::AppendInt(
                                           out, static_cast<std::int32_t>(DirtyBombHits().Count()));
                                       // Two warheads take 4 + 2 * 24 = 52 bytes with the count.
                                       for (const auto& hit : DirtyBombHits()) {
                                           MS::Bytes::AppendVector3(out, hit.Position);
                                           MS::Bytes::AppendFloat(out, hit.XyEulerAngles.x);
                                           MS::Bytes::AppendFloat(out, hit.XyEulerAngles.y);
                                           MS::Bytes::AppendFloat(out, hit.Scale);
                                       }
                                   },
                                   [this](MS::ByteArrayConverter& c) {
                                       // Here an entry is 24 bytes: 12 for the position, 8 for the
                                       // two angles and 4 for the scale.
                                       c.ReadArray(
                                           DirtyBombHits(),
                                           [&c] {
                                               DirtyBombHitEntry hit;
                                               hit.Position = c.ReadVector3();
                                               // The angles are read one statement at a time, x
                                               // before y, to match the writer; swapping them would
                                               // still load but turn the warhead wrongly.
                                               hit.XyEulerAngles.x = c.ReadFloat();
                                               hit.XyEulerAngles.y = c.ReadFloat();
                                               hit.Scale = c.ReadFloat();
                                               return hit;
                                           },
                                           24);
                                   }});
    RegisterDataStreams({Quor::MVRP::Model::Collection("_hitHistory", &_hitHistory),
                         Quor::MVRP::Model::Collection("_dirtyBombHits", &_dirtyBombHits)});
}

}  // namespace Quorvel::Rockets::Offenders
