/*
 * Pins the binary layout of a saved match from two sides that have to agree. The test builds a
 * match world, lists the model types of the scene's serialized storages in the order they resolve,
 * and compares that list with a fixed table. It then saves the same world, decodes the Base64 text
 * and walks the bytes block by block to show that the written type indices follow the same order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/MatchKinds/MatchKindsInstaller.h"
#include "MatchWorld.h"
#include "Serialization/Base64.h"
#include "logging/ExceptionText.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/ISerializedStorage.h"

namespace Quorvel::Testing {
namespace {

// The type index of every block of a saved match names the kind at that position. A change
// here makes every saved match unreadable: add a new kind at its listed place, never move one.
const std::vector<std::string> kSavedKinds{
    "Quorvel::Game::Session::GameSessionModel",                   // 0
    "Quorvel::GameActions::GameActionModel",                      // 1
    "Quorvel::Game::Session::PlayerModel",                        // 2
    "Quorvel::Superpowers::SuperpowerModel",                      // 3
    "Quorvel::Superpowers::Abilities::SuperpowerAbilitiesModel",  // 4
    "Quorvel::Countries::CountryModel",                           // 5
    "Quorvel::Rockets::Offenders::OffenderModel",                 // 6
    "Quorvel::SpatialTargetActions::SpatialTargetActionModel",    // 7
    "Quorvel::Cooldowns::CooldownModel",                          // 8
    "Quorvel::Research::ResearchJobModel",                        // 9
    "Quorvel::Research::SuperpowerResearchModel",                 // 10
    "Quorvel::Superpowers::Abilities::AbilityModel",              // 11
    "Quorvel::Rockets::Offenders::OffendersHitHistoryModel",      // 12
    "Quorvel::Game::PlayTime::PlayTimeModel",                     // 13
    "Quorvel::Game::StateOfWar::StateOfWarModel",                 // 14
    "Quorvel::Constructions::ConstructionActionModel",            // 15
    "Quorvel::Nations::NationModel",                              // 16
    "Quorvel::Expanding::ExpansionModel",                         // 17
    "Quorvel::Cities::CityModel",                                 // 18
    "Quorvel::Rockets::AreaOfEffect::AreaOfEffectModel",          // 19
    "Quorvel::Rockets::Defenders::DefenderModel",                 // 20
};

TEST(MatchKindsInstaller, FixesTheTypeIndexOfEverySavedKind) {
    MatchWorld world(OctantGlobe(), TestStaticData());
    std::vector<std::string> kinds;
    // The comparison is by position, so registering the same kinds in another order fails just as
    // a missing kind does.
    for (const auto& storage : world.scene->ResolveAll<Quor::MVRP::Serialization::ISerializedStorage>()) {
        kinds.push_back(Utilities::Logging::DemangledName(storage->ModelType()));
    }
    EXPECT_EQ(kinds, kSavedKinds);

    // The saved match writes one block per kind, in that order, under that index.
    auto frame = *Serialization::Base64::Decode(world.Save());
    std::size_t index = 17;  // the description of a match without opponents
    std::vector<int> blocks;
    // The first condition keeps both integers of a block header inside the frame. The second stops
    // after as many blocks as there are kinds, so surplus bytes are left for the last check
    // instead of being read as another block.
    while (index + 8 <= frame.size() && blocks.size() < kSavedKinds.size()) {
        blocks.push_back(Quor::MVRP::Serialization::Bytes::IntAt(frame, index));
        // A block opens with two four-byte integers, its type index and its number of entries.
        const int count = Quor::MVRP::Serialization::Bytes::IntAt(frame, index + 4);
        index += 8;
        for (int i = 0; i < count; ++i) {
            // Each entry has eight bytes of header, whose second integer is the payload length, so
            // entries are skipped without being understood. A block at 17 with payloads of 10 and
            // 6 bytes moves index to 25, then 43, then 57.
            index += 8 + static_cast<std::size_t>(Quor::MVRP::Serialization::Bytes::IntAt(frame, index + 4));
        }
    }
    EXPECT_EQ(blocks,
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Landing exactly on the end shows that the counts and lengths add up and that nothing follows
    // the last block.
    EXPECT_EQ(index, frame.size());
}

}  // namespace
}  // namespace Quorvel::Testing
