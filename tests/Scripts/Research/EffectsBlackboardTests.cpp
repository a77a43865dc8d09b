/*
 * Tests a store of named int, float and bool values that is filled from a table of variables and
 * saved as bytes. A factory reads the table once and starts new boards from it; setting a value
 * then raises events, while loading bytes replaces values silently. The order of the entries
 * matters throughout, since it decides the saved bytes. Bad rows and reads of the wrong type are
 * logged and do not throw, whereas bytes that end too early do.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "Data/DataRepositoryInstaller.h"
#include "Research/Effects/EffectsBlackboard.h"
#include "mvrp/Serialization/SerializationException.h"
#include "reactive/Event.h"

namespace {

using Quor::MVRP::Serialization::ByteArrayConverter;
using Quor::MVRP::Serialization::ByteBuffer;
using Quorvel::Research::Effects::EffectsBlackboard;
using Quorvel::Research::Effects::ResearchEffect;
using Quorvel::Research::Effects::ResearchEffectType;
using Quorvel::Testing::CapturingLog;
using ::testing::ElementsAre;
using ::testing::Pair;

// Builds a repository whose only table is Variables, from text with a header row, so that each
// test can supply its own rows.
std::shared_ptr<Quor::DataManagement::DataRepository> Tables(const std::string& variables) {
    return Quorvel::Data::DataRepositoryInstaller({Quorvel::Data::TextAsset{"Variables", variables}})
        .Initialize();
}

// The rows mix the types on purpose: the board groups entries by type, and within a type the row
// order must survive.
const char* const kVariables =
    "Id,Type,Value\n"
    "Cruise,int,1\n"
    "FogOfWar,bool,True\n"
    "MenuTimescale,float,0.5\n"
    "SiloCapacity,int,3\n"
    "HitpointsMultiplier,float,1\n";

TEST(EffectsBlackboardTest, SavesTheMapsAsFloatIntBoolBlocks) {
    EffectsBlackboard empty;
    // Three blocks, each just a count of 0 in four bytes, make 12 zero bytes.
    EXPECT_EQ(empty.Serialize(), ByteBuffer(12, 0));

    EffectsBlackboard board;
    board.Set("ICBM", 2);
    // A block is a count followed by its entries, and an entry is the length of the key, the key
    // and the value. Numbers take four bytes, lowest byte first.
    EXPECT_EQ(board.Serialize(),
              (ByteBuffer{0, 0, 0, 0,                                              // no floats
                          1, 0, 0, 0, 4, 0, 0, 0, 'I', 'C', 'B', 'M', 2, 0, 0, 0,  // ICBM = 2
                          0, 0, 0, 0}));                                           // no bools

    board.Set("Warnings", true);
    // The float was set last but is written first, as the blocks have a fixed order. 1.5 is
    // 0x3FC00000, hence the bytes 00 00 C0 3F after the 16 letters of the key; a bool takes a
    // single byte.
    board.Set("ExpandMultiplier", 1.5f);
    EXPECT_EQ(board.Serialize(),
              (ByteBuffer{1,   0,   0,   0,   16,  0,   0,   0,   'E',  'x',  'p',  'a',  'n', 'd', 'M', 'u',
                          'l', 't', 'i', 'p', 'l', 'i', 'e', 'r', 0x00, 0x00, 0xC0, 0x3F, 1,   0,   0,   0,
                          4,   0,   0,   0,   'I', 'C', 'B', 'M', 2,    0,    0,    0,    1,   0,   0,   0,
                          8,   0,   0,   0,   'W', 'a', 'r', 'n', 'i',  'n',  'g',  's',  1}));
}

TEST(EffectsBlackboardTest, RoundTripKeepsInsertionOrderAndRaisesNothing) {
    const auto tables = Tables(kVariables);
    const EffectsBlackboard::Factory factory(*tables);
    auto saved = factory.Create();
    saved->Set("SiloCapacity", 5);  // replaced: keeps its place
    // In UTF-8 the six characters take seven bytes, and the saved length must count bytes or the
    // reader would stop inside the key.
    saved->Set("Zürich", 7);        // new, and longer in bytes than in characters
    saved->Set("FogOfWar", false);
    const ByteBuffer bytes = saved->Serialize();

    EffectsBlackboard loaded;
    loaded.Set("Zürich", 0);  // present before the load: replaced in place
    int modified = 0;
    int published = 0;
    // Subscribed after the value above was set, so the counters see only what the load raises.
    auto m = loaded.ValueModified().Subscribe([&](EffectsBlackboard&) { ++modified; });
    auto p = loaded.Variables().Subscribe([&](const ResearchEffect&) { ++published; });
    ByteArrayConverter converter(bytes);
    loaded.Deserialize(converter);

    EXPECT_EQ(modified, 0);
    EXPECT_EQ(published, 0);
    // Every byte must be used up, so that data stored after the board would be read from the right
    // place.
    EXPECT_EQ(converter.Remaining(), 0u);
    // The bytes hold Cruise, SiloCapacity, Zürich. Zürich comes first here because it was present
    // before the load and keeps its place, while new keys are appended in the order read.
    EXPECT_THAT(loaded.EntriesOf<std::int32_t>(),
                ElementsAre(Pair("Zürich", 7), Pair("Cruise", 1), Pair("SiloCapacity", 5)));
    EXPECT_THAT(loaded.EntriesOf<float>(),
                ElementsAre(Pair("MenuTimescale", 0.5f), Pair("HitpointsMultiplier", 1.0f)));
    EXPECT_THAT(loaded.EntriesOf<bool>(), ElementsAre(Pair("FogOfWar", false)));

    // Read into a blackboard of the same factory, the bytes give back the saved board exactly.
    auto again = factory.Create();
    ByteArrayConverter second(bytes);
    again->Deserialize(second);
    EXPECT_EQ(again->Serialize(), bytes);
}

TEST(EffectsBlackboardTest, TruncatedBytesFailTheRead) {
    EffectsBlackboard board;
    board.Set("ICBM", 2);
    ByteBuffer bytes = board.Serialize();
    // Of the 24 bytes 18 remain: the count of bools is gone and so are two of the four bytes of
    // the value, so the read ends in the middle of a number.
    bytes.resize(bytes.size() - 6);
    EffectsBlackboard loaded;
    ByteArrayConverter converter(bytes);
    EXPECT_THROW(loaded.Deserialize(converter), Quor::MVRP::Serialization::EndOfDataException);
}

TEST(EffectsBlackboardTest, ReadingAKeyOfAnotherTypeLogsAndGivesTheDefault) {
    EffectsBlackboard board;
    board.Set("FogOfWar", true);
    CapturingLog log;
    // The stored true is not converted to 1. A key of another type is treated like a missing one,
    // with the default and the same kind of message.
    EXPECT_EQ(board.Get<std::int32_t>("FogOfWar"), 0);
    EXPECT_EQ(board.Get<float>("Missing"), 0.0f);
    EXPECT_TRUE(board.Get<bool>("FogOfWar"));
    EXPECT_THAT(log.Messages(), ElementsAre("Failed to get blackboard entry of type int with key FogOfWar",
                                            "Failed to get blackboard entry of type float with key Missing"));
}

TEST(EffectsBlackboardTest, EverySetRaisesValueModifiedBeforeTheEffectIsPublished) {
    EffectsBlackboard board;
    std::vector<std::string> seen;
    auto m = board.ValueModified().Subscribe([&](EffectsBlackboard& b) {
        // Reads the board inside the callback, which proves that the new value is stored before
        // the event is raised.
        seen.push_back("modified " + std::to_string(b.Get<std::int32_t>("IRBM")));
    });
    auto p =
        board.Variables().Subscribe([&](const ResearchEffect& e) { seen.push_back("published " + e.Key()); });
    board.Set("IRBM", 1);
    // Setting an equal value is not filtered out: it raises the event again.
    board.Set("IRBM", 1);
    // Only a value set as an effect is published, and that happens after the modified event; the
    // two calls by key above publish nothing.
    board.Set(ResearchEffect::Of("IRBM", 2));
    EXPECT_THAT(seen, ElementsAre("modified 1", "modified 1", "modified 2", "published IRBM"));

    CapturingLog log;
    board.Set(ResearchEffect::Untyped("IRBM"));
    // The untyped effect is refused before either event, so the list keeps its four entries.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_THAT(log.Messages(), ElementsAre("Blackboard doesn't accept values of type none"));

    bool completed = false;
    auto c = board.Variables().Subscribe([](const ResearchEffect&) {}, [&] { completed = true; });
    board.Dispose();
    // Disposing of the board ends the stream, which subscribers learn through their completion
    // callback.
    EXPECT_TRUE(completed);
}

TEST(EffectsBlackboardFactoryTest, StartsEveryBlackboardWithTheVariablesInRowOrder) {
    // The added row has a known type but a value that is no number. It is kept with 0 and costs
    // one message.
    const auto tables = Tables(kVariables + std::string("Broken,int,many\n"));
    CapturingLog log;
    // Built after the log is opened, so that the message about the broken value is captured.
    const EffectsBlackboard::Factory factory(*tables);
    auto board = factory.Create();
    EXPECT_THAT(board->EntriesOf<std::int32_t>(),
                ElementsAre(Pair("Cruise", 1), Pair("SiloCapacity", 3), Pair("Broken", 0)));
    EXPECT_TRUE(board->Get<bool>("FogOfWar"));
    EXPECT_EQ(board->Get<float>("MenuTimescale"), 0.5f);
    EXPECT_EQ(log.Messages().size(), 1u);
    // Each call makes a separate board, so changes to one cannot reach another.
    EXPECT_NE(factory.Create(), board);
}

// A broken row costs that key only: every other row still starts the blackboards.
TEST(EffectsBlackboardFactoryTest, RowOfAnUnknownTypeIsLoggedAndSkipped) {
    const auto tables = Tables("Id,Type,Value\nCruise,int,1\nOdd,double,2\nFogOfWar,bool,True\n");
    CapturingLog log;
    // Held by pointer so that the construction can sit inside the macro below while the factory
    // stays usable after it.
    std::unique_ptr<EffectsBlackboard::Factory> factory;
    ASSERT_NO_THROW(factory = std::make_unique<EffectsBlackboard::Factory>(*tables));
    auto board = factory->Create();
    EXPECT_THAT(board->EntriesOf<std::int32_t>(), ElementsAre(Pair("Cruise", 1)));
    EXPECT_THAT(board->EntriesOf<bool>(), ElementsAre(Pair("FogOfWar", true)));
    EXPECT_TRUE(log.Contains("Failed to parse type double when creating research effects repository."));
    // The second message names the row, which the first does not, so the faulty line can be found
    // in the table.
    EXPECT_TRUE(log.Contains("Variables row Odd skipped: its type double is none of int, float and bool"));
}

TEST(ResearchEffectTest, ParsesTheThreeTypeNamesExactly) {
    CapturingLog log;
    EXPECT_EQ(ResearchEffect::ParseType("int"), ResearchEffectType::Int);
    EXPECT_EQ(ResearchEffect::ParseType("float"), ResearchEffectType::Float);
    EXPECT_EQ(ResearchEffect::ParseType("bool"), ResearchEffectType::Bool);
    // The match is case-sensitive: a capital letter is enough to make the type invalid, which is
    // logged but does not throw.
    EXPECT_EQ(ResearchEffect::ParseType("Int"), ResearchEffectType::Invalid);
    EXPECT_THAT(log.Messages(),
                ElementsAre("Failed to parse type Int when creating research effects repository."));
    // Parsing tolerates an unknown type, but making an effect of it throws, so callers must sort
    // out the invalid type first.
    EXPECT_THROW(
        (void)ResearchEffect::Make(ResearchEffectType::Invalid, "K", Quor::DataManagement::DataRecord()),
        std::invalid_argument);
}

}  // namespace
