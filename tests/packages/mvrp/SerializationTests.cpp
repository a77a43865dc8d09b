/*
 * Fixes the byte format of saved models and the way it is written and read back. A model's
 * constructor lists its entries with Save, and the order of those calls is the order of the bytes
 * and of the bits in the patch mask. GetPatchByMask writes the selected entries and ApplyPatch
 * reads them back in the same order through a ByteArrayConverter. Serializer wraps a patch in a
 * record made of id, patch length and patch. The entries carry no names or types in the bytes, so
 * writer and reader must use the same list and the same mask.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "mvrp/Serialization/SerializableModelFactory.h"
#include "mvrp/Serialization/SerializedEntitiesStorage.h"
#include "mvrp/Serialization/Serializer.h"
#include "reactive/Event.h"

using namespace Quor::MVRP::Serialization;
using Quor::MVRP::Model::CollectionProperty;
using Quor::MVRP::Model::Single;
using Quor::MVRP::Model::SingleProperty;

namespace {

// The gap between 0 and 7 gives the tests numbers such as 3 that lie in the range but name no
// value.
enum class Mood : int { Calm = 0, Angry = 7 };
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<Mood>, 2> MoodNames{
    {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}}};
// The parameter only selects the overload and its value is unused. Because the function stands in
// Mood's own namespace, argument-dependent lookup can find it.
constexpr const auto& EnumNames(Mood) {
    return MoodNames;
}

class ISoldier : public ISerializableModel {};

// Saves one entry of every plain kind, in declaration order.
class SoldierModel final : public SerializableModel<SoldierModel, ISoldier> {
public:
    explicit SoldierModel(int id = 0, int extraEntries = 0) : SerializableModel(id) {
        // The order of these calls fixes the format: Rank is bit 0 of the mask, Health bit 1, and
        // so on to Mood at bit 6. The registration below lists the members in a different order,
        // which does not affect the bytes.
        Save("Rank", _rank);
        Save("Health", _health);
        Save("Alive", _alive);
        Save("Name", _name);
        Save("Position", _position);
        Save("Medals", _medals);
        Save("Mood", _mood);
        // Saving the same property repeatedly adds entries without adding members, which is how a
        // test gets past 64 entries.
        for (int i = 0; i < extraEntries; ++i) {
            Save("Extra", _extra);
        }
        RegisterDataStreams({Single("_rank", &_rank), Single("_health", &_health), Single("_alive", &_alive),
                             Single("_name", &_name), Single("_position", &_position),
                             Single("_mood", &_mood), Single("_extra", &_extra),
                             Quor::MVRP::Model::Collection("_medals", &_medals)});
    }
    SingleProperty<int> _rank;
    SingleProperty<float> _health;
    SingleProperty<bool> _alive;
    SingleProperty<std::string> _name;
    SingleProperty<glm::vec3> _position;
    SingleProperty<Mood> _mood;
    SingleProperty<int> _extra;
    CollectionProperty<int> _medals;
};

ByteBuffer Patch(SoldierModel& m, std::uint64_t mask, std::string* log = nullptr) {
    return m.GetPatchByMask(mask, log);
}

class IPost : public ISerializableModel {};

// One entry lives in the model, one in a block each model holds on the heap; with `swapped`
// the model lists its two entries the other way round.
class PostModel final : public SerializableModel<PostModel, IPost> {
public:
    explicit PostModel(bool swapped = false) : SerializableModel(0) {
        if (swapped) {
            // held_ has its initializer below, so the block already exists when the constructor
            // body runs. Save receives the int itself and not the pointer, so this entry refers to
            // memory outside the model object.
            Save("Held", *held_);
            Save("Guards", _guards);
        } else {
            Save("Guards", _guards);
            Save("Held", *held_);
        }
        RegisterDataStreams({Single("_guards", &_guards)});
    }
    SingleProperty<int> _guards;
    std::unique_ptr<int> held_ = std::make_unique<int>(0);
};

// A property class that changes how values are set: saved values above 100 are kept at 100.
class CappedProperty final : public SingleProperty<int> {
public:
    // Only the upper end is limited: 250 becomes 100, while 7 or a negative value passes
    // unchanged. A load must go through this override, since storing the value directly would
    // leave 250 in place.
    void SetValue(int value) override { SingleProperty<int>::SetValue(value > 100 ? 100 : value); }
};

class IDepot : public ISerializableModel {};

// Plain members beside properties, one property of a derived class, and watchers the
// constructor adds (as models that react to their own values do).
class DepotModel final : public SerializableModel<DepotModel, IDepot> {
public:
    DepotModel() : SerializableModel(0) {
        Save("Count", count_);
        Save("Load", load_);
        Save("Open", open_);
        Save("Spot", spot_);
        Save("Stock", _stock);
        Save("Capped", _capped);
        Save("Heading", _heading);
        // Adding the handler does not call it, so the counter stays at 0 until the value really
        // changes.
        _stock.ValueChanged().Add([this] { ++stockChanges; });
        // Subscribing delivers the current value at once, so headings already holds one zero
        // vector before any load.
        headingSubscription = _heading.Subscribe([this](const glm::vec3& v) { headings.push_back(v); });
        RegisterDataStreams(
            {Single("_stock", &_stock), Single("_capped", &_capped), Single("_heading", &_heading)});
    }
    std::int32_t count_ = 0;
    float load_ = 0;
    bool open_ = false;
    glm::vec3 spot_{};
    SingleProperty<float> _stock;
    CappedProperty _capped;
    SingleProperty<glm::vec3> _heading;
    int stockChanges = 0;
    std::vector<glm::vec3> headings;
    Quor::Reactive::Subscription headingSubscription;
};

class IBeacon : public ISerializableModel {};

// A property of every plain value kind.
class BeaconModel final : public SerializableModel<BeaconModel, IBeacon> {
public:
    // Nothing watches these properties, unlike those of DepotModel and ConvoyModel. A full patch
    // takes 4 + 4 + 1 + 12 = 21 bytes.
    BeaconModel() : SerializableModel(0) {
        Save("Code", _code);
        Save("Range", _range);
        Save("Lit", _lit);
        Save("At", _at);
        RegisterDataStreams(
            {Single("_code", &_code), Single("_range", &_range), Single("_lit", &_lit), Single("_at", &_at)});
    }
    SingleProperty<int> _code;
    SingleProperty<float> _range;
    SingleProperty<bool> _lit;
    SingleProperty<glm::vec3> _at;
};

class IConvoy : public ISerializableModel {};

// Two ints around a float whose ValueChanged handler reads them: it sees the model as far as
// the load has gone in the saved order.
class ConvoyModel final : public SerializableModel<ConvoyModel, IConvoy> {
public:
    ConvoyModel() : SerializableModel(0) {
        Save("Lead", _lead);
        Save("Speed", _speed);
        Save("Tail", _tail);
        // The handler keeps a pointer to this model, so the model must stay at the address where
        // it was built. The handler is held by the model's own property and so does not outlive
        // it.
        _speed.ValueChanged().Add([this] { seen.emplace_back(_lead.Value(), _tail.Value()); });
        RegisterDataStreams({Single("_lead", &_lead), Single("_speed", &_speed), Single("_tail", &_tail)});
    }
    SingleProperty<int> _lead;
    SingleProperty<float> _speed;
    SingleProperty<int> _tail;
    std::vector<std::pair<int, int>> seen;
};

}  // namespace

TEST(SerializableModel, LoadedValuesReachMembersDerivedSettersAndWatchers) {
    // The patch is put together by hand in the order of DepotModel's Save calls, so the test
    // checks loading without relying on the model's own writer. It comes to 4 + 4 + 1 + 12 + 4 + 4
    // + 12 = 41 bytes.
    ByteBuffer patch;
    Bytes::AppendInt(patch, -4);
    Bytes::AppendFloat(patch, 2.5f);
    Bytes::AppendBool(patch, true);
    Bytes::AppendVector3(patch, {1, 2, 3});
    Bytes::AppendFloat(patch, 7.0f);
    Bytes::AppendInt(patch, 250);
    Bytes::AppendVector3(patch, {0, 0, 1});

    DepotModel m;
    auto reader = ByteArrayConverter::Over(patch);
    m.ApplyPatch(AllEntries, reader, nullptr);
    // Nothing left over means that the entries together consumed exactly the bytes written for
    // them.
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(m.count_, -4);
    EXPECT_EQ(m.load_, 2.5f);
    EXPECT_TRUE(m.open_);
    EXPECT_EQ(m.spot_, glm::vec3(1, 2, 3));
    EXPECT_EQ(m._stock.Value(), 7.0f);
    EXPECT_EQ(m.stockChanges, 1) << "a ValueChanged handler hears the loaded value";
    EXPECT_EQ(m._capped.Value(), 100) << "a derived property's own setter runs";
    EXPECT_EQ(m.headings, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}})) << "an observer hears it";

    // The same values again change nothing, so nobody is told.
    auto again = ByteArrayConverter::Over(patch);
    m.ApplyPatch(AllEntries, again, nullptr);
    EXPECT_EQ(m.stockChanges, 1);
    EXPECT_EQ(m.headings.size(), 2u);

    // Cut inside the last vector: every value before it is read, then the end is reported.
    DepotModel cut;
    auto shorter = ByteArrayConverter::Over(std::span(patch).first(patch.size() - 2));
    // The last vector has only 10 of its 12 bytes. Entries are set as they are read and are not
    // rolled back, so Capped already holds its value when the exception arrives. A caller that
    // catches it is left with a partly loaded model.
    EXPECT_THROW(cut.ApplyPatch(AllEntries, shorter, nullptr), EndOfDataException);
    EXPECT_EQ(cut._capped.Value(), 100);
}

TEST(SerializableModel, ARecordIsTheSameBytesWithOrWithoutATrail) {
    DepotModel m;
    m.count_ = -4;
    m.load_ = 2.5f;
    m.open_ = true;
    m.spot_ = {1, -2, 3};
    m._stock.SetValue(0.75f);
    m._capped.SetValue(7);
    m._heading.SetValue({0, 0.5f, 1});
    // The expected bytes are built value by value, so a mistake shared by the writer and the
    // reader would still show here, which a round trip could not reveal.
    ByteBuffer expected;
    Bytes::AppendInt(expected, -4);
    Bytes::AppendFloat(expected, 2.5f);
    Bytes::AppendBool(expected, true);
    Bytes::AppendVector3(expected, {1, -2, 3});
    Bytes::AppendFloat(expected, 0.75f);
    Bytes::AppendInt(expected, 7);
    Bytes::AppendVector3(expected, {0, 0.5f, 1});

    // The same bytes with a trail, and without an entry the mask leaves out.
    EXPECT_EQ(m.GetPatchByMask(AllEntries, nullptr), expected);
    std::string log;
    EXPECT_EQ(m.GetPatchByMask(AllEntries, &log), expected);
    // Count is bit 0 and the first int, so clearing that bit removes exactly the first 4 bytes.
    // The remaining entries move up, with nothing to mark the gap.
    const ByteBuffer withoutCount(expected.begin() + 4, expected.end());
    EXPECT_EQ(m.GetPatchByMask(AllEntries & ~std::uint64_t{1}, nullptr), withoutCount);

    ByteBuffer after{9};  // appended after what the buffer holds
    // The 9 already in the buffer must survive, since a caller may be adding this patch to bytes
    // written earlier.
    m.AppendPatchByMask(AllEntries, after, nullptr);
    EXPECT_EQ(ByteBuffer(after.begin() + 1, after.end()), expected);
    EXPECT_EQ(after.front(), 9);

    BeaconModel b;
    b._code.SetValue(-300);
    b._range.SetValue(1.5f);
    b._lit.SetValue(true);
    b._at.SetValue({4, -5, 6});
    ByteBuffer beacon;
    Bytes::AppendInt(beacon, -300);
    Bytes::AppendFloat(beacon, 1.5f);
    Bytes::AppendBool(beacon, true);
    Bytes::AppendVector3(beacon, {4, -5, 6});
    EXPECT_EQ(b.GetPatchByMask(AllEntries, nullptr), beacon);
    // The log still holds the names from the depot above; its contents have no influence on the
    // bytes.
    EXPECT_EQ(b.GetPatchByMask(AllEntries, &log), beacon);
}

TEST(SerializableModel, ALoadSetsInTheSavedOrderWhileAnyoneWatches) {
    ByteBuffer patch;
    Bytes::AppendInt(patch, 1);
    Bytes::AppendFloat(patch, 2.0f);
    Bytes::AppendInt(patch, 3);
    for (int round = 0; round < 2; ++round) {  // the kind's first model and a later one
        ConvoyModel m;
        auto reader = ByteArrayConverter::Over(patch);
        m.ApplyPatch(AllEntries, reader, nullptr);
        // The handler ran once, when Lead had become 1 and Tail still held its default 0. A load
        // that set both ints before the float would give {1, 3} instead.
        EXPECT_EQ(m.seen, (std::vector<std::pair<int, int>>{{1, 0}})) << "the tail is not read yet";
        EXPECT_EQ(m._tail.Value(), 3);
    }
}

TEST(ByteEncoding, ValueKindsHaveTheirExactBytes) {
    struct Case {
        const char* name;
        ByteBuffer bytes;
        ByteBuffer expected;
    };
    std::vector<int> list{5, 7};
    std::vector<int> empty;
    // Numbers are stored with the lowest byte first: 1.0f has the bit pattern 0x3F800000 and is
    // written as 00 00 80 3F. Strings and int lists begin with a 4-byte count, and no terminator
    // follows the characters. Empty ones consist of the count alone.
    const Case cases[] = {
        {"int -1", Bytes::OfInt(-1), {0xFF, 0xFF, 0xFF, 0xFF}},
        {"float 1", Bytes::OfFloat(1.0f), {0x00, 0x00, 0x80, 0x3F}},
        {"vector", Bytes::OfVector3({1, 2, 3}), {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}},
        {"abc", Bytes::OfString("abc"), {3, 0, 0, 0, 0x61, 0x62, 0x63}},
        {"empty string", Bytes::OfString(""), {0, 0, 0, 0}},
        {"true", Bytes::OfBool(true), {1}},
        {"[5,7]",
         Bytes::Make([&](ByteBuffer& b) { Bytes::AppendIntList(b, list); }),
         {2, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}},
        {"[]", Bytes::Make([&](ByteBuffer& b) { Bytes::AppendIntList(b, empty); }), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    }
    // The first byte is 2, which shows that a bool other than 0 or 1 can be read and counts as
    // true, although true is written as 1. The next eight bytes hold -1 and 1.0f.
    ByteArrayConverter reader({2, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0x3F});
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadInt(), -1);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    // All 9 bytes have been used, so even a read of a single byte must fail.
    EXPECT_THROW(reader.ReadBool(), EndOfDataException);
}

TEST(ByteArrayConverter, ReadArrayUpdatesTheListInPlace) {
    // The target starts with five items. A count of 3 covers removing the two that are left over,
    // and a count of 7 covers adding two after the first five have been replaced.
    for (auto [count, expected] : {std::pair{3, std::vector<int>{10, 11, 12}},
                                   std::pair{7, std::vector<int>{10, 11, 12, 13, 14, 15, 16}}}) {
        ByteBuffer bytes = Bytes::OfInt(count);
        for (int i = 0; i < count; ++i) {
            Bytes::AppendInt(bytes, 10 + i);
        }
        CollectionProperty<int> target(std::vector<int>{1, 2, 3, 4, 5});
        auto* list = &target.Collection();
        ByteArrayConverter reader(bytes);
        reader.ReadIntArray(target.Collection());
        EXPECT_EQ(list->Items(), expected);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ByteArrayConverter, CountsAndLengthsAreCheckedBeforeUse) {
    CollectionProperty<int> target;
    // The count promises 2147483647 ints but no bytes follow. It must be compared with the bytes
    // that remain before the list is resized, or the read would ask for about 8 GB first. The
    // product of count and item size also exceeds 32 bits.
    ByteArrayConverter huge(Bytes::OfInt(std::numeric_limits<int>::max()));
    EXPECT_THROW(huge.ReadIntArray(target.Collection()), EndOfDataException);
    ByteArrayConverter longString(Bytes::OfInt(1000));
    EXPECT_THROW(longString.ReadString(), EndOfDataException);
    // A negative length is reported as the end of the data as well. Converted to an unsigned size
    // without a check, -3 would become an enormous length.
    ByteArrayConverter negativeString(Bytes::OfInt(-3));
    EXPECT_THROW(negativeString.ReadString(), EndOfDataException);
}

TEST(SerializableModel, ASavedEnumerationReadsBackOnlyItsDefinedValues) {
    // Mood is the seventh Save call in SoldierModel, so it has bit 6.
    const std::uint64_t moodOnly = 1u << 6;
    // 0 and 7 are the defined values. A check of the range alone would refuse -1 but let 3
    // through, so the number has to be matched against the values themselves.
    for (const auto& [saved, expected] :
         {std::pair{7, true}, std::pair{0, true}, std::pair{3, false}, std::pair{-1, false}}) {
        SoldierModel m;
        ByteArrayConverter reader(Bytes::OfInt(saved));
        if (expected) {
            m.ApplyPatch(moodOnly, reader, nullptr);
            EXPECT_EQ(static_cast<int>(m._mood.Value()), saved);
        } else {
            EXPECT_THROW(m.ApplyPatch(moodOnly, reader, nullptr), std::out_of_range) << saved;
        }
    }
}

TEST(SerializableModel, MaskSelectsEntriesInOrderAndLogsTheirNames) {
    SoldierModel m;
    m._rank.SetValue(3);
    m._alive.SetValue(true);
    std::string log;
    // 0b101 selects bit 0, Rank, and bit 2, Alive. That gives four bytes for 3 and one for true,
    // and the skipped Health leaves no trace.
    EXPECT_EQ(Patch(m, 0b101, &log), (ByteBuffer{3, 0, 0, 0, 1}));
    // Writing logs the bare names, whereas a load puts a comma and a space after each, as the
    // round trip below shows.
    EXPECT_EQ(log, "RankAlive");
}

TEST(SerializableModel, RoundTripThroughARecordRestoresEveryEntry) {
    SoldierModel a(0);
    a._rank.SetValue(9);
    a._health.SetValue(0.25f);
    a._alive.SetValue(true);
    // The first letter takes two bytes in UTF-8, so five letters make six bytes. A length counted
    // in letters would cut the text short and shift every entry behind it.
    a._name.SetValue("Ōtake");
    a._position.SetValue({1, -2, 3.5f});
    a._medals.Assign({4, 8});
    a._mood.SetValue(Mood::Angry);
    ByteBuffer buffer;
    Serializer::Serialize(a, buffer, nullptr);
    Bytes::AppendInt(buffer, 12345);  // the next record's id

    SoldierModel b(a.Id());
    // A record begins with its 4-byte id. Deserialize expects the index to be past the id already,
    // on the patch length.
    std::size_t index = 4;
    std::string log;
    Serializer::Deserialize(b, buffer, index, &log);
    // The index has moved to the end of the record, onto the 4 bytes added behind it, so a caller
    // can go on reading the next record from there.
    EXPECT_EQ(index, buffer.size() - 4);
    EXPECT_EQ(b._rank.Value(), 9);
    EXPECT_EQ(b._health.Value(), 0.25f);
    EXPECT_TRUE(b._alive.Value());
    EXPECT_EQ(b._name.Value(), "Ōtake");
    EXPECT_EQ(b._position.Value(), glm::vec3(1, -2, 3.5f));
    EXPECT_EQ(b._medals.Collection().Items(), (std::vector<int>{4, 8}));
    EXPECT_EQ(b._mood.Value(), Mood::Angry);
    EXPECT_EQ(log, "Rank, Health, Alive, Name, Position, Medals, Mood, ");
}

TEST(SerializableModel, OnlyTheFirst64EntriesAreSaved) {
    SoldierModel a(0, 63);  // 7 + 63 = 70 entries
    a._extra.SetValue(5);
    // The mask has 64 bits, so entries from the 65th on have none and are left out without an
    // error. Of the 70 entries listed, the last 6 are missing from the patch.
    ByteBuffer patch = Patch(a, AllEntries);
    // 7 entries of their own (4+4+1+4+12+4+4 bytes) and 57 extras of 4 bytes
    EXPECT_EQ(patch.size(), 33u + 57u * 4u);
}

TEST(SerializableModel, EntriesHeldOutsideTheModelStayEachModelsOwn) {
    PostModel a;
    PostModel b;
    a._guards.SetValue(3);
    *a.held_ = 11;
    *b.held_ = 22;
    ByteBuffer record = a.GetPatchByMask(AllEntries, nullptr);
    EXPECT_EQ(record, (ByteBuffer{3, 0, 0, 0, 11, 0, 0, 0}));
    // The heap blocks of a and b lie at unrelated distances from their models. Locating Held by an
    // offset measured on another model would miss b's own block, so the 22 shows that each model's
    // own block is read.
    EXPECT_EQ(b.GetPatchByMask(AllEntries, nullptr), (ByteBuffer{0, 0, 0, 0, 22, 0, 0, 0}));

    PostModel c;
    auto converter = ByteArrayConverter::Over(record);
    std::string log;
    c.ApplyPatch(AllEntries, converter, &log);
    EXPECT_EQ(c._guards.Value(), 3);
    // Loading writes into the block that c allocated for itself; the checks on a and b show that
    // theirs were not touched.
    EXPECT_EQ(*c.held_, 11);
    EXPECT_EQ(*a.held_, 11);
    EXPECT_EQ(*b.held_, 22) << "another model's block is left alone";
    EXPECT_EQ(log, "Guards, Held, ");
}

TEST(SerializableModel, AModelListingOtherEntriesThanItsKindIsRefused) {
    // Building one model in the usual order makes sure that the kind's list is known, whichever
    // tests ran before.
    PostModel first;
    // The swapped model lists Held before Guards and is refused in its constructor. Both entries
    // are ints, so a patch in the wrong order would have the right size and load without
    // complaint, with the two values exchanged.
    EXPECT_THROW(PostModel(true), Quor::MVRP::Exceptions::QuorMVRPException);
}

TEST(Serializer, TrailingPatchBytesRefuseTheRecord) {
    SoldierModel a;
    ByteBuffer buffer;
    Serializer::Serialize(a, buffer, nullptr);
    // Grow the patch by two junk bytes and fix its length.
    buffer.insert(buffer.end(), {0xAB, 0xCD});
    // The first 8 bytes are the id and the old length, so the new length is everything after them,
    // junk included.
    std::int32_t length = static_cast<std::int32_t>(buffer.size() - 8);
    ByteBuffer fixed = Bytes::OfInt(a.Id());
    Bytes::AppendInt(fixed, length);
    fixed.insert(fixed.end(), buffer.begin() + 8, buffer.end());
    SoldierModel b;
    std::size_t index = 4;
    std::string log;
    try {
        Serializer::Deserialize(b, fixed, index, &log);
        // The enlarged length makes the record consistent from outside, so the fault appears only
        // once the entries have been read and 2 bytes remain. Leftover bytes mean that writer and
        // reader disagree on the entries, which is why the record is refused instead of the rest
        // being skipped.
        ADD_FAILURE() << "a patch with bytes its entries do not read was taken";
    } catch (const SerializationException& e) {
        EXPECT_EQ(std::string(e.what()), "Error while applying patch for " +
                                             Quor::MVRP::Model::DemangledTypeName(typeid(SoldierModel)) +
                                             ".");
        EXPECT_EQ(e.InnerMessage(), "2 bytes of the patch were left unread");
        EXPECT_TRUE(log.ends_with("CRASH!")) << log;
    }
}

TEST(Serializer, FailuresNameThePositionsAndEndTheLogWithCrash) {
    SoldierModel m;
    struct Case {
        ByteBuffer stream;
        std::size_t index;
        std::string message;
        std::string logEnd;
    };
    // Demangled type names can differ between compilers, so the expected text is computed instead
    // of written out.
    const std::string cls = Quor::MVRP::Model::DemangledTypeName(typeid(SoldierModel));
    ByteBuffer shortPatch = Bytes::OfInt(1);
    Bytes::AppendInt(shortPatch, 4);
    shortPatch.insert(shortPatch.end(), {1, 0, 0, 0});  // only the rank: Health reads past the end
    // The cases fail at three successive steps. In the first, only 2 bytes remain at index 4 where
    // the 4-byte length should be. In the second, the length says 50 but the stream ends at 8. In
    // the third, the 4-byte patch is enough for Rank but leaves nothing for Health, and the log
    // ends with the last entry that was read.
    const Case cases[] = {
        {{1, 0, 0, 0, 9, 9},
         4,
         "Error while obtaining length of patch for " + cls +
             ". Stream has length of 6 and current index is 4",
         "CRASH!"},
        {[] {
             ByteBuffer b = Bytes::OfInt(1);
             Bytes::AppendInt(b, 50);
             return b;
         }(),
         4,
         "Error while obtaining patch for " + cls +
             ". Stream has length of 8, current index is 8 and length of patch is 50",
         "CRASH!"},
        {shortPatch, 4, "Error while applying patch for " + cls + ".", "Rank, CRASH!"},
    };
    for (const auto& c : cases) {
        std::string log;
        std::size_t index = c.index;
        try {
            Serializer::Deserialize(m, c.stream, index, &log);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const SerializationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            // The exception carries the same trail that the caller's log received, CRASH!
            // included.
            EXPECT_EQ(e.SerializationLog(), log);
            EXPECT_TRUE(log.ends_with(c.logEnd)) << log;
        }
    }
    std::size_t index = 4;
    try {
        // Without a log there is no trail to carry, so the exception holds a fixed text in its
        // place.
        Serializer::Deserialize(m, ByteBuffer{1, 0, 0, 0}, index, nullptr);
        ADD_FAILURE() << "no failure for a stream without a patch length";
    } catch (const SerializationException& e) {
        EXPECT_EQ(e.SerializationLog(), "No logging information available.");
    }
}

TEST(SerializableModelFactory, RebuildsWithTheSavedIdWithoutAddingOrMovingTheCounter) {
    using Presenter = Quor::MVRP::Presenter::EmptyReactivePresenter<SoldierModel>;
    auto storage = std::make_shared<SerializedEntitiesStorage<ISoldier, SoldierModel, Presenter>>(
        std::make_shared<Quor::MVRP::Presenter::ReactivePresenterFactory<SoldierModel, Presenter>>());
    SerializableModelFactory<ISoldier, SoldierModel> factory(storage);
    SoldierModel original(57);
    original._rank.SetValue(2);
    ByteBuffer buffer;
    Serializer::Serialize(original, buffer, nullptr);
    // Next() itself takes an id, so two calls with nothing drawn between them differ by exactly 1.
    // A rebuild that drew a fresh id before taking on 57 would make the difference 2.
    int before = Quor::MVRP::Model::ID::Next();
    std::size_t index = 4;
    auto rebuilt = factory.CreateFromRecord(57, buffer, index, nullptr);
    EXPECT_EQ(rebuilt->Id(), 57);
    EXPECT_EQ(static_cast<SoldierModel&>(*rebuilt)._rank.Value(), 2);
    EXPECT_TRUE(storage->Entities().empty());
    EXPECT_EQ(factory.ModelType(), typeid(SoldierModel));
    EXPECT_EQ(Quor::MVRP::Model::ID::Next(), before + 1);

    int calls = 0;
    // The vector has its full size from the start because each handler keeps a reference to its
    // slot; growing it later could move the slots and leave those references dangling.
    std::vector<Quor::Reactive::HandlerId> ids(3);
    for (auto& id : ids) {
        // The id is known only once Add has returned, so the handler captures the slot by
        // reference and reads it when it runs.
        id = storage->DeserializationFinished().Add([&, &self = id] {
            ++calls;
            // Each handler removes itself while the event is being raised. The first round must
            // still reach all three, with none skipped as the list shrinks, and the second must
            // reach none, which gives 3 calls in total.
            storage->DeserializationFinished().Remove(self);
        });
    }
    storage->NotifySerializationFinished();
    storage->NotifySerializationFinished();
    EXPECT_EQ(calls, 3);
}
