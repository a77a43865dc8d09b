/*
 * Takes one real saved match, breaks a single thing in it and checks how a Continue copes with the
 * result. Played() plays and saves the match once, and the cases share that text and its ids.
 * SavedFrame decodes the text into a description and blocks of records, a case edits one of these,
 * and Text() writes them back with fresh counts and lengths, so the layout stays well formed while
 * the content is wrong. The parameterised test starts a scene from the damaged text and looks at
 * the files, flow calls, progression and log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Session/GameSessionDescription.h"
#include "GameSceneWorld.h"
#include "Nations/NationSilos.h"
#include "PersistentData/ProgressionDataManager.h"
#include "Progression/PlayerProgressionTracker.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationRequest.h"
#include "mvrp/Serialization/Bytes.h"

// Saved matches whose bytes still parse but whose contents do not hold together: each is kept
// aside, the main menu opens and the player's progression stays as it was.
namespace Quorvel::Testing {
namespace {

using Quor::MVRP::Serialization::ByteBuffer;
namespace Bytes = Quor::MVRP::Serialization::Bytes;

// The saved kinds' type indices this test damages (pinned by the match kinds' own test).
enum Kind : std::int32_t {
    // These numbers are compared with the first integer of a block, so Of(Players) finds the block
    // that starts with 2.
    MatchModel = 0,
    Players = 2,
    Superpowers = 3,
    Countries = 5,
    HitHistory = 12,
    PlayTime = 13,
    StateOfWar = 14,
    Nations = 16,
};

// A saved match cut into its description and its records, and put together again.
struct SavedFrame {
    struct Record {
        std::int32_t id;
        ByteBuffer patch;
    };
    struct Block {
        std::int32_t type;
        std::vector<Record> records;
    };

    explicit SavedFrame(const std::string& text) {
        const ByteBuffer bytes = *Serialization::Base64::Decode(text);
        // The description has 17 fixed bytes, the last four being a count at offset 13, then 20
        // bytes for each counted entry. Two entries give 17 + 20 * 2 = 57, which is where the
        // first block starts.
        std::size_t at = 17 + 20 * static_cast<std::size_t>(Bytes::IntAt(bytes, 13));
        description.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        while (at < bytes.size()) {
            Block block{Bytes::IntAt(bytes, at), {}};
            // A block opens with its type and its record count, 4 bytes each, hence the step of 8.
            const std::int32_t count = Bytes::IntAt(bytes, at + 4);
            at += 8;
            for (std::int32_t i = 0; i < count; ++i) {
                const auto length = static_cast<std::size_t>(Bytes::IntAt(bytes, at + 4));
                const auto patch = bytes.begin() + static_cast<std::ptrdiff_t>(at + 8);
                block.records.push_back({Bytes::IntAt(bytes, at),
                                         ByteBuffer(patch, patch + static_cast<std::ptrdiff_t>(length))});
                // A record is its id, its patch length and the patch: with a 12 byte patch the
                // next record starts 20 bytes on.
                at += 8 + length;
            }
            blocks.push_back(std::move(block));
        }
    }

    // Mirrors the constructor. Counts and lengths come from the vectors as they are now, so a
    // dropped record or a lengthened patch still gives text that can be cut up again.
    std::string Text() const {
        ByteBuffer bytes = description;
        for (const auto& block : blocks) {
            Bytes::AppendInt(bytes, block.type);
            Bytes::AppendInt(bytes, static_cast<std::int32_t>(block.records.size()));
            for (const auto& record : block.records) {
                Bytes::AppendInt(bytes, record.id);
                Bytes::AppendInt(bytes, static_cast<std::int32_t>(record.patch.size()));
                bytes.insert(bytes.end(), record.patch.begin(), record.patch.end());
            }
        }
        return Serialization::Base64::Encode(bytes);
    }

    Block& Of(Kind type) {
        auto it = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.type == type; });
        EXPECT_NE(it, blocks.end()) << "no block of type " << type;
        return *it;
    }
    // The reference points into the record itself, so an edit through it reaches Text(). Dropping
    // or adding records of the same type can invalidate it.
    ByteBuffer& Patch(Kind type, int id) {
        auto& records = Of(type).records;
        auto it = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.id == id; });
        EXPECT_NE(it, records.end()) << "no record " << id << " of type " << type;
        return it->patch;
    }
    // An id that no record has removes nothing; the test then stops because the text has not
    // changed.
    void Drop(Kind type, int id) {
        std::erase_if(Of(type).records, [&](const Record& r) { return r.id == id; });
    }

    ByteBuffer description;
    std::vector<Block> blocks;
};

// A seeded match of the game scene, played for two seconds and saved, with the ids the cases
// damage.
struct PlayedMatch {
    PlayedMatch() {
        GameSceneWorld world(NewMatchDescription(1, 2));
        // The set-up needs several frames; the bound of 200 ends the loop if it does not finish.
        for (int frame = 0; frame < 200 && !world.scene->Resolve<Game::GameDataSetup>()->IsFinished();
             ++frame) {
            world.Step();
        }
        for (int frame = 0; frame < 120; ++frame) {
            world.Step();
        }
        const auto match =
            world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
                ->Value();
        const auto& local = match->Players()[0];
        player = local->Id();
        superpower = local->Superpower()->Id();
        const auto& nationModel = local->Superpower()->Nations()[0];
        nation = nationModel->Id();
        // The byte length of the serialized silos, needed because they sit before the owner in a
        // nation's patch.
        nationSilos = nationModel->Silos()->Serialize().size();
        country = nationModel->Country()->Id();
        // The save is made on request, so the request has to come before the read. Without a save
        // the text is empty, and the damage test stops at its first assertion.
        world.root->Resolve<Serialization::SerializationRequest>()->Notify();
        text = world.gameSave->Read().Base64GameData.value_or("");
    }

    std::string text;
    int player = 0;
    int superpower = 0;
    int nation = 0;
    std::size_t nationSilos = 0;
    int country = 0;
};

const PlayedMatch& Played() {
    // Built on first use and kept for the whole run, so the cases do not each play a match. It is
    // const, and a case edits its own SavedFrame.
    static const PlayedMatch played;
    return played;
}

constexpr std::int32_t kUnknownId = 999999;

// The menu's description of a Continue: the saved text, no opponents of its own.
std::shared_ptr<Game::Session::GameSessionDescription> Continuing(const std::string& text) {
    return std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::vector<Game::Session::RemotePlayerSetup>{}, text, std::vector<int>{},
        std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f));
}

// The "GameSave" container holds `text` when the match starts.
void WriteSave(Quor::DI::Container& scene, const std::string& text) {
    scene.Resolve<Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>()
        ->WriteImmediate(Game::PersistentData::PersistentGameSave(text));
}

struct DamageCase {
    const char* name;
    std::function<void(SavedFrame&, const PlayedMatch&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSave : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSave, IsKeptAsideTheMenuOpensAndProgressionStaysAsItWas) {
    const auto& played = Played();
    ASSERT_FALSE(played.text.empty());
    SavedFrame frame(played.text);
    GetParam().damage(frame, played);
    const std::string damaged = frame.Text();
    // Guards against a case that changed nothing, which would otherwise test an intact save.
    ASSERT_NE(damaged, played.text);

    auto progression = std::make_shared<Game::PersistentData::ProgressionDataManager>();
    int progressionWrites = 0;
    progression->AddDataUpdated([&](const std::string&) { ++progressionWrites; });
    const auto before = progression->Read();
    CapturingLog log;
    // The tracker is bound to the counted progression, so a write made through it raises
    // progressionWrites. The damaged text goes into the container as well as the description, so
    // there is a stored save to keep aside.
    GameSceneWorld world(Continuing(damaged), [&](Quor::DI::Container& c) {
        c.Bind<Progression::PlayerProgressionTracker>().FromInstance(
            std::make_shared<Progression::PlayerProgressionTracker>(progression));
        WriteSave(c, damaged);
    });
    // Runs on for 180 frames, so a late progression write or a second trip to the menu would show
    // up too.
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
    }

    EXPECT_EQ(world.files->keptAside, (std::vector<std::string>{"GameSave"}));
    EXPECT_FALSE(world.gameSave->Read().HasSavedMatch()) << "a later Continue does not read it again";
    EXPECT_EQ(world.flow->calls, (std::vector<std::string>{"SwitchGameToMainMenu", "show MainMenu"}));
    EXPECT_FALSE(world.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    EXPECT_EQ(progressionWrites, 0);
    EXPECT_EQ(progression->Read().GamesPlayed, before.GamesPlayed);
    EXPECT_FALSE(progression->Read().WorldPeaceAchieved);
    bool reported = false;
    for (const auto& message : log.Messages(Utilities::Logging::LogSeverity::Error)) {
        reported = reported || message.find("could not be read") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// The offsets follow the saved layout: a player's patch starts with its superpower, a nation's
// with its country, and the description holds the local superpower at 0, the hardcore byte at 12
// and the first opponent's superpower at 17.
INSTANTIATE_TEST_SUITE_P(
    Continue, DamagedSave,
    testing::Values(
        DamageCase{"a nation record dropped",
                   [](SavedFrame& f, const PlayedMatch& p) { f.Drop(Nations, p.nation); }},
        DamageCase{"a superpower's nation that no record has",
                   [](SavedFrame& f, const PlayedMatch& p) {
                       // Offset 8 is the first nation reference in the superpower's patch.
                       Bytes::SetIntAt(f.Patch(Superpowers, p.superpower), 8, kUnknownId);
                   }},
        DamageCase{"an empty slot in a superpower's nations",
                   [](SavedFrame& f, const PlayedMatch& p) {
                       Bytes::SetIntAt(f.Patch(Superpowers, p.superpower), 8, -1);
                   }},
        DamageCase{
            "a player without a superpower",
            [](SavedFrame& f, const PlayedMatch& p) { Bytes::SetIntAt(f.Patch(Players, p.player), 0, -1); }},
        DamageCase{"a player's superpower that no record has",
                   [](SavedFrame& f, const PlayedMatch& p) {
                       Bytes::SetIntAt(f.Patch(Players, p.player), 0, kUnknownId);
                   }},
        DamageCase{
            "a nation without a country",
            [](SavedFrame& f, const PlayedMatch& p) { Bytes::SetIntAt(f.Patch(Nations, p.nation), 0, -1); }},
        DamageCase{"a nation whose owner is not in the match",
                   [](SavedFrame& f, const PlayedMatch& p) {
                       // The owner follows the 4 byte country reference and the silos, so with 30
                       // bytes of silos it is written at 34.
                       Bytes::SetIntAt(f.Patch(Nations, p.nation), 4 + p.nationSilos, 77);
                   }},
        DamageCase{"no match model",
                   [](SavedFrame& f, const PlayedMatch&) { f.Of(MatchModel).records.clear(); }},
        DamageCase{"no state of war",
                   [](SavedFrame& f, const PlayedMatch&) { f.Of(StateOfWar).records.clear(); }},
        DamageCase{"no play time", [](SavedFrame& f, const PlayedMatch&) { f.Of(PlayTime).records.clear(); }},
        DamageCase{"no hit history",
                   [](SavedFrame& f, const PlayedMatch&) { f.Of(HitHistory).records.clear(); }},
        DamageCase{
            "a patch with bytes left unread",
            [](SavedFrame& f, const PlayedMatch& p) { Bytes::AppendInt(f.Patch(Countries, p.country), 0); }},
        DamageCase{"a local superpower outside the catalogue",
                   [](SavedFrame& f, const PlayedMatch&) { Bytes::SetIntAt(f.description, 0, 99); }},
        DamageCase{"an opponent's superpower outside the catalogue",
                   [](SavedFrame& f, const PlayedMatch&) { Bytes::SetIntAt(f.description, 17, 99); }},
        DamageCase{"a hardcore byte of 2", [](SavedFrame& f, const PlayedMatch&) { f.description[12] = 2; }}),
    [](const testing::TestParamInfo<DamageCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            // Test names take letters, digits and underscores, so "a hardcore byte of 2" becomes
            // a_hardcore_byte_of_2. The names must stay unique after this.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// The save the damage is made from loads whole: the refusals above come from the damage.
TEST(DamagedSave, TheUndamagedSaveContinues) {
    // Same start as a damaged case, but here the set-up has to finish and nothing may be kept
    // aside.
    const auto& played = Played();
    GameSceneWorld world(Continuing(played.text), [&](Quor::DI::Container& c) { WriteSave(c, played.text); });
    for (int frame = 0; frame < 60 && !world.scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
        world.Step();
    }
    EXPECT_TRUE(world.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    EXPECT_TRUE(world.files->keptAside.empty());
}

}  // namespace
}  // namespace Quorvel::Testing
