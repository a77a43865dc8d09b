/*
 * Checks which tiles the default aggressive superweapon strategy aims at, and in what order, on a
 * globe with uneven numbers of neighbours. Crowded lays out the superpowers and creates the bot;
 * its Targets method then sets the blast radius, runs the strategy and returns the proposed tiles
 * in their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Bots/Superweapons/MoreUseStrategies.h"
#include "BotsWorld.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Game/Session/RemotePlayerSetup.h"

namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;

// The octant globe with three more borders, so that tile 0 has five neighbours and tile 1 four.
const Globe::WorldAsset& CrowdedGlobe() {
    // Built once by a lambda called on the spot and kept for the whole run, so the returned
    // reference stays valid for every world made from it.
    static const Globe::WorldAsset asset = [] {
        Globe::WorldAsset crowded = OctantGlobe();
        // The numbers in each pair differ in two bits, so none repeats a border of the octant
        // globe, where neighbours differ in one.
        for (const auto& edge : {std::pair{0, 3}, std::pair{0, 5}, std::pair{1, 2}}) {
            crowded.NeighbourEdges.push_back(edge);
        }
        return crowded;
    }();
    return asset;
}

// Superpower 1 on tiles 0 to 4 and superpower 3 on tile 5 around the bot, superpower 2, on 7 and 6.
// Enemy neighbours: tile 0 five, tile 1 four, tiles 2, 3 and 5 three, tile 4 two.
struct Crowded : OffenceWorld {
    Crowded()
        : OffenceWorld(CrowdedGlobe(), RegularRows(), TestRockets(), TestStaticData(), true, "", 0,
                       [](Quor::DI::Container& c) { c.Install(Bots::BotsInstaller{}); }) {
        AddSuperpower(1, {0, 1, 2, 3, 4});
        AddSuperpower(3, {5});
        AddSuperpower(2, {7, 6});
        bot = scene->Resolve<Bots::IBotFactory>()->Create(
            2, Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::Trident, 2, 0));
    }
    std::vector<int> Targets(float blastRadius) {
        rows->Add(Row(WeaponType::Tsar, 1.0f, blastRadius, 10.0f));
        // Both weapons are Tsar, so the row added above, with its blast radius, applies whichever
        // of the two the strategy looks up.
        Bots::Superweapons::DefaultAggressiveSuperweaponStrategy strategy(
            WeaponType::Tsar, WeaponType::Tsar, rows, scene->Resolve<Globe::IGlobeInfo>(),
            scene->Resolve<Countries::DamageSystem::IDamageDealer>(), nationStorage);
        std::vector<std::shared_ptr<Bots::Actions::IAggressiveActionValuePerception>> actions;
        strategy.Evaluate(*bot, nullptr, actions);
        std::vector<int> targets;
        for (const auto& action : actions) {
            targets.push_back(action->TargetGraphId());
            EXPECT_EQ(action->Defense(), 1.0f);
            EXPECT_EQ(action->Offense(), 10.0f);
            EXPECT_EQ(action->Production(), 1.0f);
            // Holds because the crowded tiles are superpower 1's; a proposal for tile 5 would fail
            // here.
            EXPECT_EQ(action->TargetSuperpowerId(), 1);
            EXPECT_EQ(action->Type(), GameActions::GameActionType::Attack);
            EXPECT_EQ(action->Origin(), nullptr);
            // The cast is to a reference, so an action of another type throws and fails the test.
            EXPECT_EQ(dynamic_cast<Bots::Actions::PossibleAttack&>(*action).CommandParam(),
                      CountryPosition(action->TargetGraphId()));
        }
        return targets;
    }
    std::shared_ptr<Bots::IBot> bot;
};

TEST(DefaultSuperweaponStrategy, AimsAtCrowdedEnemyNationsFewestNeighboursFirstUnlessTheBlastReachesHome) {
    Crowded world;
    // Tile 1 borders 0, 2, 3 and 5, and reaches four only because superpower 3's tile 5 counts.
    // Tile 0 has five, so it comes second.
    EXPECT_EQ(world.Targets(0.1f), (std::vector<int>{1, 0}))
        << "tiles with four or more enemy neighbours, the fewest first; superpower 3's count too";
    EXPECT_TRUE(world.Targets(10.0f).empty()) << "a blast over the whole globe would hit the bot";
}

}  // namespace
}  // namespace Quorvel::Testing
