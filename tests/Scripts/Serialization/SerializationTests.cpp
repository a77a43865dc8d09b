/*
 * Checks the saved form of a match from the inside out: the text encoding, the fixed description
 * bytes, single reference entries, whole frames, and the save request and installer around them.
 * Most tests build a source match, turn it into text and load that text into a second match, then
 * compare storages, references and the bind trail. The failure tests decode the text, change
 * chosen bytes and encode it again, so their offsets depend on the record layout in the shared
 * world header. Model ids come from one counter for the process and differ between runs, so
 * expected names are built from live ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CapturingLog.h"
#include "Game/Session/GameSessionDescriptionExtensions.h"
#include "SavedWorld.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationInstaller.h"

using namespace SavedWorld;
using Quor::MVRP::Serialization::ByteBuffer;
using Quor::MVRP::Serialization::SerializationException;
using Quorvel::Game::Session::GameSessionDescription;
using Quorvel::Game::Session::GameSessionDescriptionExtensions;
using Quorvel::Game::Session::RemotePlayerSetup;
using Quorvel::Rockets::WeaponType;
namespace Bytes = Quor::MVRP::Serialization::Bytes;

namespace {

// Dereferences the result unchecked, so the text has to be valid Base64, as the serializer's own
// output is.
ByteBuffer Frame(const std::string& text) {
    return *Base64::Decode(text);
}

// The factory returns the interface; the cast is valid because the realm kind makes nothing but
// RealmModel, and it gives access to the fields.
std::shared_ptr<RealmModel> Realm(Match& m, const std::string& ruler) {
    auto realm = std::static_pointer_cast<RealmModel>(m.RealmFactory()->Create());
    realm->_ruler.SetValue(ruler);
    return realm;
}

// Links both directions by hand, as setting the town's realm does not add the town to the realm's
// list. The name comes from the population, so 5 gives "town5" and 200 gives "town200", which byte
// offsets and later checks use.
std::shared_ptr<TownModel> Town(Match& m, int population, const std::shared_ptr<RealmModel>& realm) {
    auto town = std::static_pointer_cast<TownModel>(m.TownFactory()->Create(population));
    town->_name.SetValue("town" + std::to_string(population));
    town->_realm.SetValue(realm);
    if (realm) {
        realm->_towns.Collection().Add(town);
    }
    return town;
}

}  // namespace

TEST(Base64, EncodesAndRejectsMalformedText) {
    EXPECT_EQ(Base64::Encode({'f', 'o', 'o', 'b', 'a'}), "Zm9vYmE=");
    EXPECT_EQ(*Base64::Decode("Zm9vYmE="), (ByteBuffer{'f', 'o', 'o', 'b', 'a'}));
    EXPECT_EQ(*Base64::Decode(""), ByteBuffer{});
    // Every length of the last group, and each byte value, both ways.
    const std::pair<std::string, std::string> texts[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\0", 3), "//4A"}};
    // The last table entry passes its length explicitly, because the literal contains a zero byte
    // that would otherwise end the string early.
    for (const auto& [plain, encoded] : texts) {
        const ByteBuffer buffer(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(buffer), encoded) << encoded;
        EXPECT_EQ(Base64::Decode(encoded), buffer) << encoded;
    }
    ByteBuffer all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    // Every length over a few groups, and a foreign letter or a '=' at each place before the last group.
    for (std::size_t n = 0; n <= 120; ++n) {
        const ByteBuffer part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << n;
    }
    // Thirty bytes give exactly 40 letters without padding. The loop stops before the last four,
    // where a '=' at the very end could be legal padding.
    const std::string text = Base64::Encode(ByteBuffer(all.begin() + 200, all.begin() + 230));
    for (std::size_t i = 0; i + 4 < text.size(); ++i) {
        for (const char c : {'!', '='}) {
            std::string bad = text;
            bad[i] = c;
            EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
        }
    }
    // Each byte value at places across a long text.
    const std::string longText = Base64::Encode(ByteBuffer(all.begin(), all.begin() + 150));
    for (const std::size_t i : {0, 5, 31, 32, 63, 100, 159, 191}) {
        for (int c = 0; c < 256; ++c) {
            std::string changed = longText;
            changed[i] = static_cast<char>(c);
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '+' || c == '/';
            const auto decoded = Base64::Decode(changed);
            ASSERT_EQ(decoded.has_value(), letter) << i << " " << c;
            if (letter) {
                // A full group has no spare bits, so encoding the decoded bytes must bring back
                // the changed letter exactly.
                EXPECT_EQ(Base64::Encode(*decoded), changed) << i << " " << c;
            }
        }
    }
    // These break the form in different ways: a length that is no multiple of four, a foreign
    // sign, too much padding, padding inside a group, padding before the last group, and a letter
    // after padding.
    for (const char* bad : {"Zm9", "Zm9v!mE=", "Z===", "Zm=vYmE=", "Zg==Zg==", "Zm8=Zm9v", "Zg=A", "===="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

// The layout has 17 fixed bytes and 20 for each opponent, so three opponents take 17 + 60 = 77.
// The save name, the bonus research and the camera position are not written, and the target keeps
// its own.
TEST(DescriptionBytes, FixedLayoutRoundTripsTheSavedMembersOnly) {
    GameSessionDescription d(4, true,
                             {RemotePlayerSetup{1, WeaponType::Tsar, WeaponType::None, 11, 12},
                              RemotePlayerSetup{2, WeaponType::Trident, WeaponType::IronDome, 21, 22},
                              RemotePlayerSetup{5, WeaponType::None, WeaponType::None, 31, 0x01020304}},
                             "save", {1, 2}, {WeaponType::Damascus, WeaponType::None}, glm::vec3(1, 2, 3));
    ByteBuffer bytes = GameSessionDescriptionExtensions::GetDescriptionBytes(d);
    ASSERT_EQ(bytes.size(), 77u);
    // The last member of the last opponent is 0x01020304, so its bytes show that integers are
    // stored lowest byte first.
    EXPECT_EQ((ByteBuffer(bytes.begin() + 73, bytes.end())), (ByteBuffer{4, 3, 2, 1}));
    EXPECT_EQ(bytes[12], 1);

    GameSessionDescription target(0, false, {}, "other", {9}, {}, glm::vec3(7));
    // The index is a running position that grows by the bytes read, 5 + 77 = 82. Reading itself
    // starts at the front of the given buffer, which would be too short if 5 were an offset into
    // it.
    std::size_t index = 5;
    GameSessionDescriptionExtensions::SetDescriptionBytes(target, bytes, index);
    EXPECT_EQ(index, 82u);
    EXPECT_EQ(target.SelectedSuperpower(), 4);
    EXPECT_TRUE(target.HardcoreMode());
    EXPECT_EQ(target.BotsSetup(), d.BotsSetup());
    EXPECT_EQ(target.SelectedSuperweapons(), d.SelectedSuperweapons());
    EXPECT_EQ(target.GameSave(), std::optional<std::string>("other"));
    EXPECT_EQ(target.BonusResearch(), std::vector<int>{9});
    EXPECT_EQ(target.CameraPosition(), glm::vec3(7));

    ByteBuffer hardcore = bytes;  // another superpower, and a hardcore byte that is no flag
    // The changed superpower comes before the bad flag in the buffer. That the target still has 4
    // and not 6 shows that nothing is assigned until the whole description has been read.
    hardcore[0] = 6;
    hardcore[12] = 2;
    index = 0;
    EXPECT_THROW(GameSessionDescriptionExtensions::SetDescriptionBytes(target, hardcore, index),
                 std::out_of_range);
    EXPECT_EQ(target.SelectedSuperpower(), 4);
    EXPECT_EQ(index, 0u);

    // The third opponent takes bytes 57 to 76, so 70 bytes break off inside it. The target must
    // keep its three opponents instead of the two that could still be read.
    bytes.resize(70);  // ends inside the third opponent
    index = 0;
    EXPECT_THROW(GameSessionDescriptionExtensions::SetDescriptionBytes(target, bytes, index),
                 Quor::MVRP::Serialization::EndOfDataException);
    EXPECT_EQ(target.BotsSetup().size(), 3u);
}

TEST(ReferenceEntries, AreIdsOrMinusOneAndEmptyListSlotsSaveAsMinusOne) {
    Match m;
    auto realm = Realm(m, "A");
    auto lonely = Town(m, 1, nullptr);
    // Bit 2 picks the realm entry alone, so the patch is just the four bytes of -1 for a missing
    // reference.
    auto patch = lonely->GetPatchByMask(0b100, nullptr);
    EXPECT_EQ(patch, (ByteBuffer{0xFF, 0xFF, 0xFF, 0xFF}));

    // With two arguments, Create takes the id first. Fixed ids make the expected bytes below
    // constant.
    auto t12 = std::static_pointer_cast<TownModel>(m.TownFactory()->Create(12, 0));
    auto t40 = std::static_pointer_cast<TownModel>(m.TownFactory()->Create(40, 0));
    realm->_towns.Assign({t12, t40});
    // A list is written as its count followed by one id per element, four bytes each: 2, 12, 40.
    EXPECT_EQ(realm->GetPatchByMask(0b10, nullptr), (ByteBuffer{2, 0, 0, 0, 12, 0, 0, 0, 40, 0, 0, 0}));
    // An empty slot still counts and keeps its place, so the count becomes 3 and the slot is
    // written as -1.
    realm->_towns.Collection().Add(nullptr);
    EXPECT_EQ(realm->GetPatchByMask(0b10, nullptr),
              (ByteBuffer{3, 0, 0, 0, 12, 0, 0, 0, 40, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Follows a full save and load of three towns and two realms, with handlers that look at the half
// of the load a caller normally can't see.
TEST(ModelSerializer, FrameRoundTripRestoresIdsPropertiesAndReferencesBeforeAnyAdded) {
    Match source({RemotePlayerSetup{7, WeaponType::Tsar, WeaponType::SolarLaser, 1, 2}});
    auto north = Realm(source, "North");
    auto south = Realm(source, "South");
    auto a = Town(source, 100, north);
    auto b = Town(source, 200, south);
    auto c = Town(source, 300, north);
    std::string text = source.Serializer()->GetGameStateAsBase64(false);
    // Saving again without a change gives the same text, so a save leaves no mark on the match.
    EXPECT_EQ(source.Serializer()->GetGameStateAsBase64(false), text);
    // 17 fixed bytes and one opponent of 20 put the first block at offset 37.
    ByteBuffer frame = Frame(text);
    // 37 bytes of description with one opponent, then the town block's type index 0.
    EXPECT_EQ((ByteBuffer(frame.begin() + 37, frame.begin() + 41)), (ByteBuffer{0, 0, 0, 0}));

    Match target;
    std::vector<std::string> seenAtAdded;
    (void)target.TownStorage()->Added().Add([&](const std::shared_ptr<ITown>& t) {
        auto& town = static_cast<TownModel&>(*t);
        // Every reference is resolved before the first Added.
        seenAtAdded.push_back(town._realm.Value()
                                  ? static_cast<RealmModel&>(*town._realm.Value())._ruler.Value()
                                  : std::string("none"));
        // Both realms are already in their storage while towns are being announced, although the
        // realm block comes later in the frame.
        EXPECT_EQ(target.RealmStorage()->Entities().size(), 2u);
    });
    target.trail->events.clear();
    // Handlers must be attached before this call, as it announces the loaded models while it runs.
    target.Serializer()->DeserializeAll(text);

    EXPECT_EQ(seenAtAdded, (std::vector<std::string>{"North", "South", "North"}));
    const auto& towns = target.TownStorage()->Entities();
    ASSERT_EQ(towns.size(), 3u);
    EXPECT_EQ(towns[0]->Id(), a->Id());
    EXPECT_EQ(towns[2]->Id(), c->Id());
    EXPECT_EQ(static_cast<TownModel&>(*towns[1])._name.Value(), "town200");
    auto& restoredNorth = static_cast<RealmModel&>(*target.RealmStorage()->Entities()[0]);
    ASSERT_EQ(restoredNorth._towns.Collection().Count(), 2u);
    // Compares pointers: the list holds the very town that the storage holds, not a copy with the
    // same id.
    EXPECT_EQ(restoredNorth._towns.Collection()[1], towns[2]);
    // Presenters of the first storage in the list are all built before those of the second.
    EXPECT_EQ(target.trail->events.size(), 5u);
    // Events 0 to 2 belong to the towns and 3 and 4 to the realms, in the order of the blocks.
    EXPECT_EQ(target.trail->events[0], "TownModel#" + std::to_string(a->Id()));
    EXPECT_EQ(target.trail->events[3], "RealmModel#" + std::to_string(north->Id()));
    auto bots =
        target.scope->Resolve<Quor::MVRP::Storage::ISingletonStorage<Quorvel::Game::Session::ISession>>()
            ->Value()
            ->GameSessionDescription()
            ->BotsSetup();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0].Superweapon2, WeaponType::SolarLaser);
    // Nothing may be left waiting in the utility once the load is over.
    EXPECT_EQ(target.utility->PendingCount(), 0u);
    (void)b;
}

TEST(ModelSerializer, ModelsCreatedAfterALoadNeverTakeALoadedId) {
    // All three matches are built before the id is read below, so models made in their
    // constructors can't take an id that the saved models are about to use.
    Match source;
    Match continued;
    Match reloaded;
    // A saved match from another process: its ids lie just above this process's counter.
    const int next = Quor::MVRP::Model::ID::Next();
    // Built directly with a chosen id instead of through the factory, which would draw the id from
    // the counter. The model is then put into the storage by hand.
    auto oldRealm =
        std::make_shared<RealmModel>(next + 1, source.scope->Resolve<IPropertySerializationFactory<ITown>>());
    oldRealm->_ruler.SetValue("Old");
    auto oldTown = std::make_shared<TownModel>(
        next + 2, 1, source.scope->Resolve<IPropertySerializationFactory<IRealm>>());
    oldTown->_realm.SetValue(oldRealm);
    source.RealmStorage()->Add(std::static_pointer_cast<IRealm>(oldRealm));
    source.TownStorage()->Add(std::static_pointer_cast<ITown>(oldTown));

    // Handlers of the load make models too: before the load is over, they already pass every
    // loaded id.
    std::vector<int> madeDuringTheLoad;
    (void)continued.RealmStorage()->DeserializationFinished().Add(
        [&] { madeDuringTheLoad.push_back(Realm(continued, "Finished")->Id()); });
    (void)continued.TownStorage()->Added().Add(
        [&](const std::shared_ptr<ITown>&) { madeDuringTheLoad.push_back(Realm(continued, "Added")->Id()); });
    continued.Serializer()->DeserializeAll(source.Serializer()->GetGameStateAsBase64(false));
    // One finished load and one loaded town give two models. The count is checked here, before a
    // new town is made that can trigger the Added handler again.
    ASSERT_EQ(madeDuringTheLoad.size(), 2u);
    for (const int id : madeDuringTheLoad) {
        EXPECT_GT(id, next + 2);
    }
    auto newRealm = Realm(continued, "New");
    auto newTown = Town(continued, 2, newRealm);
    EXPECT_GT(newRealm->Id(), next + 2);
    EXPECT_GT(newTown->Id(), next + 2);

    // A second save and load shows the effect of a repeated id: if the new realm shared the old
    // one's id, a town's reference could lead to the wrong ruler.
    reloaded.Serializer()->DeserializeAll(continued.Serializer()->GetGameStateAsBase64(false));
    std::vector<std::string> rulers;
    for (const auto& town : reloaded.TownStorage()->Entities()) {
        const auto& realm = static_cast<TownModel&>(*town)._realm.Value();
        rulers.push_back(realm ? static_cast<RealmModel&>(*realm)._ruler.Value() : "none");
    }
    EXPECT_EQ(rulers, (std::vector<std::string>{"Old", "New"}));
}

// Each damaged frame or throwing callback must end in the same exception and leave all three
// storages empty, notifications switched on and nothing pending. The match must then work as
// before.
TEST(ModelSerializer, AFailedLoadLeavesNothingHalfDone) {
    Match source;
    auto realm = Realm(source, "R");
    auto town = Town(source, 5, realm);
    ByteBuffer frame = Frame(source.Serializer()->GetGameStateAsBase64(false));
    ByteBuffer chronicleRecords;
    for (int id : {9001, 9002}) {
        ChronicleModel chronicle(id);
        Quor::MVRP::Serialization::Serializer::Serialize(chronicle, chronicleRecords, nullptr);
    }
    // The two records are equally long, as a chronicle saves one fixed-size int, so half of the
    // bytes is one record.
    const std::size_t oneRecord = chronicleRecords.size() / 2;
    // A block header is the type index and the record count, four bytes each, so the first town
    // record starts at offset 25. In it come the id at +0, the patch length at +4 and the patch at
    // +8.
    const std::size_t towns = 17 + 8;  // after the description and the town block's header

    ByteBuffer badIndex = frame;
    Bytes::AppendInt(badIndex, 9);  // a further block naming a storage beyond the list
    Bytes::AppendInt(badIndex, 0);
    ByteBuffer truncated(frame.begin(), frame.end() - 3);  // the last block's header is cut short
    ByteBuffer flipped = frame;
    flipped[towns] = 0xFF;  // the first town record's id bytes stay, its patch length turns huge
    // Offset +7 is the highest byte of the patch length, so 17, or 0x11, becomes 0x7F000011, far
    // more than the frame holds.
    flipped[towns + 4 + 3] = 0x7F;
    ByteBuffer hugeId = frame;
    hugeId[towns + 3] = 0x7F;  // the town's id is beyond any id a match reaches
    // Block type 2 is the chronicle. Here one block claims two records, while the next case
    // spreads the same two records over two blocks, so both routes to a second singleton are
    // covered.
    ByteBuffer twoSingletons = frame;
    Bytes::AppendInt(twoSingletons, 2);
    Bytes::AppendInt(twoSingletons, 2);
    twoSingletons.insert(twoSingletons.end(), chronicleRecords.begin(), chronicleRecords.end());
    ByteBuffer singletonTwice = frame;
    for (int block = 0; block < 2; ++block) {
        Bytes::AppendInt(singletonTwice, 2);
        Bytes::AppendInt(singletonTwice, 1);
        singletonTwice.insert(singletonTwice.end(), chronicleRecords.begin() + block * oneRecord,
                              chronicleRecords.begin() + (block + 1) * oneRecord);
    }
    ByteBuffer hugeCount = frame;  // the town block claims the largest count its field holds
    // The count sits in the four bytes just before the first record, at offset 21.
    Bytes::SetIntAt(hugeCount, towns - 4, std::numeric_limits<std::int32_t>::max());
    // Ten bytes end inside the 17 fixed bytes, before any block begins.
    ByteBuffer truncatedDescription(frame.begin(), frame.begin() + 10);
    // The town's patch: population, its name "town5" and its realm's id.
    const std::size_t townPatch = towns + 8;
    // Confirms the layout that the next cases depend on: 4 for the population, 4 + 5 for "town5"
    // and 4 for the realm id. If an entry is added to the town, this stops the test before wrong
    // bytes are changed.
    ASSERT_EQ(Bytes::IntAt(frame, towns + 4), 4 + 9 + 4);
    ByteBuffer unknownRealm = frame;
    // Offset 13 in the patch is past the population and the name, 4 + 9, and so is the realm id.
    Bytes::SetIntAt(unknownRealm, townPatch + 13, 424242);
    ByteBuffer unreadBytes = frame;  // four more bytes in the town's patch than its entries read
    // The length is raised from 17 to 21 together with the inserted bytes. The frame stays
    // consistent, and the only fault is that the entries stop reading after 17.
    Bytes::SetIntAt(unreadBytes, towns + 4, 4 + 9 + 4 + 4);
    unreadBytes.insert(unreadBytes.begin() + static_cast<std::ptrdiff_t>(townPatch + 17), 4, 0);

    // Each case names its frame and what goes wrong in the target match.
    struct Case {
        const char* name;
        ByteBuffer bytes;
        std::function<void(Match&)> arrange;
    };
    // A load keeps the saved ids, so this name from the source match also fits the loaded town in
    // the target.
    const std::string townName = "TownModel#" + std::to_string(town->Id());
    std::vector<Case> cases{
        {"type index", badIndex, {}},
        {"truncated", truncated, {}},
        {"flipped", flipped, {}},
        {"huge id", hugeId, {}},
        {"huge count", hugeCount, {}},
        {"truncated description", truncatedDescription, {}},
        {"a reference to a model the match does not hold", unknownRealm, {}},
        {"a patch its entries do not read to its end", unreadBytes, {}},
        {"two records in a singleton block", twoSingletons, {}},
        {"a singleton in two blocks", singletonTwice, {}},
        {"a presenter throws", frame, [&](Match& m) { m.trail->failingBind = townName; }},
        {"a finished-load handler throws", frame,
         [](Match& m) {
             (void)m.RealmStorage()->DeserializationFinished().Add(
                 [] { throw std::logic_error("handler failed"); });
         }},
    };
    for (const auto& c : cases) {
        Match target;
        if (c.arrange) {
            c.arrange(target);
        }
        // Created before the load, so that it catches the errors logged while the load fails.
        Quorvel::Testing::CapturingLog log;
        target.trail->events.clear();
        EXPECT_THROW(target.Serializer()->DeserializeAll(Base64::Encode(c.bytes)), SerializationException)
            << c.name;
        EXPECT_TRUE(target.TownStorage()->Entities().empty()) << c.name;
        EXPECT_TRUE(target.RealmStorage()->Entities().empty()) << c.name;
        EXPECT_TRUE(target.ChronicleStorage()->Entities().empty()) << c.name;
        // If a storage were left suppressed, later models would be added without being announced.
        EXPECT_FALSE(target.TownStorage()->SuppressNotifications()) << c.name;
        EXPECT_FALSE(target.RealmStorage()->SuppressNotifications()) << c.name;
        EXPECT_FALSE(target.ChronicleStorage()->SuppressNotifications()) << c.name;
        EXPECT_EQ(target.utility->PendingCount(), 0u) << c.name;
        EXPECT_FALSE(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error).empty()) << c.name;
        // The match still works: a later model is announced at once.
        auto later = Realm(target, "Later");
        EXPECT_TRUE(!target.trail->events.empty() && target.trail->events.back() == later->ToString())
            << c.name;
    }
    Match target;
    EXPECT_THROW(target.Serializer()->DeserializeAll("not base64!"), SerializationException);
}

// Breaks a record at its third entry and checks the messages from the outermost stage inwards.
TEST(ModelSerializer, RecordFailureLogsItsDetailsInOrder) {
    Match source;
    Town(source, 5, nullptr);
    ByteBuffer frame = Frame(source.Serializer()->GetGameStateAsBase64(false));
    // Cut the town's last entry (its realm reference) off its patch.
    frame[17 + 8 + 4] -= 4;
    frame.erase(frame.begin() + 17 + 8 + 8 + 13, frame.begin() + 17 + 8 + 8 + 17);
    Match target;
    Quorvel::Testing::CapturingLog log;
    EXPECT_THROW(target.Serializer()->DeserializeAll(Base64::Encode(frame)), SerializationException);
    auto errors = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error);
    // Has to stop the test on failure, because errors[2] is read further down.
    ASSERT_GE(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "Deserialization failed when trying to deserialize SavedWorld::TownModel, at the stage of "
              "object number 0 (id: " +
                  std::to_string(source.TownStorage()->Entities()[0]->Id()) + ").");
    EXPECT_EQ(errors[1], "Error while applying patch for SavedWorld::TownModel.");
    // The load's trail is for a developer: at debug level, not among the errors a player sees.
    const auto isTrail = [](const std::string& m) { return m.ends_with("Population, Name, CRASH!"); };
    EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), isTrail)) << errors[2];
    const auto debug = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Debug);
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), isTrail));
}

TEST(ModelSerializer, RequestSavesIntoTheContainerUntilCleared) {
    Match m;
    Town(m, 1, nullptr);
    // No one resolves the serializer in this test; it listens because the scope built it on start.
    m.request->Notify();
    EXPECT_EQ(m.writes, 1);
    EXPECT_FALSE(m.savedText.empty());
    // After Clear the request has no listener, so the next Notify must leave the counter at 1.
    m.request->Clear();
    m.request->Notify();
    EXPECT_EQ(m.writes, 1);
}

TEST(SerializationInstaller, BindsOneUtilityAndOneRequest) {
    auto root = Quor::DI::Container::CreateRoot("Bootstrap");
    root->Install(Quorvel::Serialization::SerializationInstaller{});
    root->Start();
    // Two resolves giving the same pointer show a shared instance instead of a new one for each
    // call.
    EXPECT_EQ(root->Resolve<SerializationUtility>(), root->Resolve<SerializationUtility>());
    // A single entry shows that the installer exposes one disposable and does not register it
    // twice.
    EXPECT_EQ(root->ResolveAll<Quor::Reactive::IDisposable>().size(), 1u);
    EXPECT_NE(root->Resolve<SerializationRequest>(), nullptr);
}

TEST(ModelSerializer, TheLoadTrailNumbersEachRecordWithAtLeastTwoDigits) {
    Match source;
    // Eleven towns get the numbers 0 to 10, just enough to pass from one digit to two.
    for (int i = 0; i < 11; ++i) {
        Town(source, i, nullptr);
    }
    const std::string text = source.Serializer()->GetGameStateAsBase64(false);
    Match target;
    Quorvel::Testing::CapturingLog log;
    target.Serializer()->DeserializeAll(text);
    const auto infos = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Info);
    // The line break after the class name picks the message that goes on with the numbered
    // records. The iterator points into infos, so that list has to stay alive while it is used.
    const auto trail = std::find_if(infos.begin(), infos.end(), [](const std::string& m) {
        return m.find("TownModel\n") != std::string::npos;
    });
    ASSERT_NE(trail, infos.end());
    // 00 and 09 show the padded zero, and 10 shows that a number already two digits long gets
    // none.
    for (const char* number : {"\n  00. Population, ", "\n  09. Population, ", "\n  10. Population, "}) {
        EXPECT_NE(trail->find(number), std::string::npos) << number << " in\n" << *trail;
    }
}
