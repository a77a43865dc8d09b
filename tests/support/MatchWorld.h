#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Cities/CitiesController.h"
#include "Countries/CountryController.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Data/StaticData.h"
#include "Expanding/ExpansionController.h"
#include "FixtureGlobe.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameActionWorld.h"
#include "Globe/WorldAsset.h"
#include "Nations/INation.h"
#include "Nations/NationsController.h"
#include "Rockets/RocketsRepository.h"
#include "Superpowers/EffectsBlackboard.h"
#include "Superpowers/ISuperpower.h"
#include "TestStaticData.h"

// A match world on a given globe: countries, nations, constructions, expansion and cities,
// with the superpowers and the peace flags of a match (links quorvel_world).
namespace Quorvel::Testing {

// The octant fixture globe, built once per test program.
const Globe::WorldAsset& OctantGlobe();

std::shared_ptr<Rockets::RocketsRepository> TestRockets();

// The blackboard a superpower starts with (the shipped "Variables" defaults).
std::shared_ptr<Superpowers::EffectsBlackboard> DefaultEffects();

struct MatchWorld : GameActionWorld {
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    // `newMatch` creates the countries, the cities and the peace flags; a world that is to
    // continue a saved match leaves them to the load. `localSuperpower` is the player's
    // superpower; `install` adds bindings before the world's, `alsoInstall` after the match's kinds.
    MatchWorld(const Globe::WorldAsset& asset, std::shared_ptr<Data::StaticData> staticData, bool newMatch = true,
               std::shared_ptr<Rockets::IRocketsRepository> rockets = TestRockets(), int localSuperpower = 0,
               const std::function<void(Quor::DI::Container&)>& install = {},
               const std::function<void(Quor::DI::Container&)>& alsoInstall = {});

    std::shared_ptr<Superpowers::ISuperpower> AddSuperpower(int id, int capital,
                                                            std::shared_ptr<Superpowers::EffectsBlackboard> effects =
                                                                DefaultEffects());

    // What a superpower entering the match does: its capital and further countries.
    std::vector<std::shared_ptr<Nations::INation>> Enter(Superpowers::ISuperpower& power, const std::vector<int>& others);

    std::shared_ptr<Game::StateOfWar::IStateOfWar> StateOfWar();

    // Runs game time in steps of `dt`.
    void Run(float seconds, float dt = 0.25f);

    std::shared_ptr<Countries::CountryController> countries = scene->Resolve<Countries::CountryController>();
    std::shared_ptr<Nations::NationsController> nations = scene->Resolve<Nations::NationsController>();
    std::shared_ptr<Storage> nationStorage = scene->Resolve<Storage>();
    std::shared_ptr<Expanding::ExpansionController> expansion = scene->Resolve<Expanding::ExpansionController>();
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage =
        scene->Resolve<Countries::DamageSystem::IDamageDealer>();
    std::shared_ptr<Cities::CitiesController> cities = scene->Resolve<Cities::CitiesController>();
};

}  // namespace Quorvel::Testing
