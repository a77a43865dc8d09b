/*
 * Plays one long match on the shipped globe and checks that a save taken midway restores it
 * exactly. Two powers expand, build rockets and lose a nation and a city; then the match is saved
 * with an expansion and a build still running. A second world loads that save, and both run for
 * the same time and must end alike. The steps share one world and depend on their order, and the
 * helpers pick targets from the globe instead of fixed ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Data/DataAssetsLoader.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"
#include "ShippedWorld.h"
#include "TestAssets.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using Rockets::WeaponType;
using Testing::MatchWorld;

// The shipped globe and balancing data.
const Testing::ShippedWorld& Real() {
    return Testing::Shipped();
}

// Passing false prepares a world for Load, which needs Entry called first for each power with the
// same ids and countries as in the saved match.
struct RealMatch : MatchWorld {
    explicit RealMatch(bool newMatch = true)
        : MatchWorld(Real().asset, Real().staticData, newMatch, Real().rockets) {}
};

// The tile farthest from tile 0.
int FarthestFromZero(const Globe::IGlobeInfo& globe) {
    // Normalized positions make the dot product the cosine of the angle between two tiles, from 1
    // for the same direction to -1 for opposite ones. The smallest cosine is therefore the
    // farthest tile.
    const glm::vec3 origin = glm::normalize(globe.Tiles()[0]->WorldPosition());
    int best = 1;
    // Starts above any possible cosine so that tile 1 is taken first. The strict comparison keeps
    // the lower index on a tie, which makes the choice repeatable.
    float lowest = 2.0f;
    for (std::size_t i = 1; i < globe.Tiles().size(); ++i) {
        const float cosine = glm::dot(origin, glm::normalize(globe.Tiles()[i]->WorldPosition()));
        if (cosine < lowest) {
            lowest = cosine;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A neighbour of the nation's country that it may expand into now.
int FreeNeighbour(MatchWorld& world, const Nations::INation& nation) {
    // Takes the first neighbour in graph order that passes and returns -1 when none does, so
    // callers check the result before using it. The answer holds for the present moment and must
    // be asked for again after an expansion.
    for (const int n : world.scene->Resolve<Globe::IGlobeInfo>()->Graph().Adjacent(nation.GraphId())) {
        if (world.expansion->CanExpandTo(nation, n)) {
            return n;
        }
    }
    return -1;
}

// Every country's state and health and every nation's place, owner, capacity and rockets
// (new models get fresh ids in each world, so the saved bytes of later models differ).
std::string Summary(MatchWorld& world) {
    // Entries follow storage order, so two summaries match only if both worlds keep their models
    // in the same order. Rockets count as the number ready, not those under construction.
    std::string text;
    for (const auto& country :
         world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>()->Entities()) {
        text += std::to_string(country->GraphId()) + ":" +
                Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(country->State()) + ":" +
                std::to_string(country->HitPoints()) + " ";
    }
    for (const auto& nation : world.nationStorage->Entities()) {
        text += "N" + std::to_string(nation->GraphId()) + "/" + std::to_string(nation->Owner()) + "/" +
                std::to_string(nation->SiloCapacity()) + "/" + std::to_string(nation->Silos()->Ready()) + " ";
    }
    return text;
}

TEST(WorldScenario, TwoSuperpowersExpandBuildLoseANationAndTheWorldReloadsIdentically) {
    RealMatch world;
    auto globe = world.scene->Resolve<Globe::IGlobeInfo>();
    const int capitalA = 0;
    // Capitals far apart keep the two powers from competing for the same countries.
    const int capitalB = FarthestFromZero(*globe);
    const std::vector<int> countriesA{capitalA, globe->Graph().Adjacent(capitalA).front()};
    const std::vector<int> countriesB{capitalB, globe->Graph().Adjacent(capitalB).front()};
    auto a = world.AddSuperpower(1, countriesA);
    auto b = world.AddSuperpower(2, countriesB);
    auto nationsA = world.NationsOf(*a);
    auto nationsB = world.NationsOf(*b);
    ASSERT_EQ(nationsA.size(), 2u);
    ASSERT_EQ(nationsB.size(), 2u);
    for (const auto& nation : {nationsA[0], nationsA[1], nationsB[0], nationsB[1]}) {
        ASSERT_NE(nation, nullptr);
    }
    EXPECT_EQ(a->Capital(), nationsA[0]);
    EXPECT_EQ(nationsA[0]->SiloCapacity(), 4) << "3 and one more for the capital";

    // Both capitals expand; the other nations build Cruise rockets.
    const int targetA = FreeNeighbour(world, *nationsA[0]);
    const int targetB = FreeNeighbour(world, *nationsB[0]);
    ASSERT_GE(targetA, 0);
    ASSERT_GE(targetB, 0);
    nationsA[0]->ExpandCommand()->Execute(targetA);
    nationsB[0]->ExpandCommand()->Execute(targetB);
    nationsA[1]->BuildCommand()->Execute(WeaponType::Cruise);
    nationsB[1]->BuildCommand()->Execute(WeaponType::Cruise);
    // The extra half second carries the run past the end of the expansions. Each capital gains a
    // third nation, and each build delivers one rocket in the same time.
    world.Run(Real().staticData->ExpansionTime() + 0.5f);
    EXPECT_EQ(a->Nations().Count(), 3u);
    EXPECT_EQ(b->Nations().Count(), 3u);
    EXPECT_EQ(nationsA[1]->Silos()->Ready(), 1);
    EXPECT_EQ(nationsB[1]->Silos()->Ready(), 1);

    // ICBM-size blasts on B's second nation until its country falls.
    const auto struck = nationsB[1]->Country();
    // Six degrees in radians, about 0.105.
    const float radius = 6.0f * 3.14159265f / 180.0f;
    // The limit of 100 hits turns damage that has no effect into a failed check below instead of
    // an endless loop. The country is held separately because its nation goes away when it falls.
    for (int hit = 0; hit < 100 && !struck->IsDestroyed(); ++hit) {
        world.damage->DealDamageInArea(struck->Position(), radius, 0.8f);
    }
    EXPECT_EQ(struck->State(), CountryState::Destroyed);
    EXPECT_TRUE(nationsB[1]->IsDisposing());
    EXPECT_EQ(b->Nations().Count(), 2u);

    // A hit on a city's own spot destroys it.
    auto cityList = world.scene->Resolve<Cities::CitiesData>();
    ASSERT_FALSE(cityList->Cities().empty());
    world.cities->OnRocketHit(radius, cityList->Cities()[0].Position);
    auto cityStorage = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Cities::ICity>>();
    EXPECT_TRUE(cityStorage->Entities()[0]->IsDestroyed());

    // A build and an expansion are under way when the match is saved.
    nationsA[1]->BuildCommand()->Execute(WeaponType::Cruise);
    // The first target is now owned, so a new neighbour has to be looked up.
    const int nextA = FreeNeighbour(world, *nationsA[0]);
    ASSERT_GE(nextA, 0);
    nationsA[0]->ExpandCommand()->Execute(nextA);
    world.Run(2.0f);
    const std::string saved = world.Save();

    RealMatch continued(false);
    continued.Entry(1, countriesA);
    continued.Entry(2, countriesB);
    continued.Load(saved);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both complete saves.
    EXPECT_TRUE(continued.Save() == saved) << "the reloaded match saves the same bytes";
    EXPECT_EQ(continued.nationStorage->Entities().size(), world.nationStorage->Entities().size());
    auto capital = continued.nations->GetNationByCountryId(capitalA);
    ASSERT_NE(capital, nullptr);
    ASSERT_NE(capital->Activity(), nullptr);
    EXPECT_EQ(continued.countries->GetCountry(struck->GraphId())->State(), CountryState::Destroyed);
    auto continuedCities = continued.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Cities::ICity>>();
    ASSERT_EQ(continuedCities->Entities().size(), cityStorage->Entities().size());
    EXPECT_TRUE(continuedCities->Entities()[0]->IsDestroyed());

    // Both worlds finish the same way.
    world.Run(Real().staticData->ExpansionTime() + 0.5f);
    continued.Run(Real().staticData->ExpansionTime() + 0.5f);
    EXPECT_NE(continued.nations->GetNationByCountryId(nextA), nullptr);
    EXPECT_EQ(continued.nations->GetNationByCountryId(nationsA[1]->GraphId())->Silos()->Ready(), 2);
    EXPECT_EQ(Summary(continued), Summary(world));
}

}  // namespace
