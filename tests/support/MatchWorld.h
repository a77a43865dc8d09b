#pragma once

#include <functional>
#include <memory>
#include <string>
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
#include "Superpowers/ISuperpowersController.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestStaticData.h"
#include "data-management/DataRepository.h"

// A match world on a given globe: countries, nations, constructions, expansion and cities,
// with the superpowers and the peace flags of a match (links quorvel_test_world).
namespace Quorvel::Testing {

// The octant fixture globe, built once per test program.
const Globe::WorldAsset& OctantGlobe();

std::shared_ptr<Rockets::RocketsRepository> TestRockets();

// The "Variables" table a superpower's blackboard starts from (the shipped defaults).
std::string DefaultVariables();

// The tables of a match without a research tree: `globals`, the default "Variables" and empty
// "Effects" and "Research" tables.
std::shared_ptr<Quor::DataManagement::DataRepository> MatchTables(const std::string& globals);
// What a match world reads when its installers bind no tables: the world's globals and a research time.
std::shared_ptr<Quor::DataManagement::DataRepository> DefaultTables();

struct MatchWorld : GameActionWorld {
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
    using NationList = std::vector<std::shared_ptr<Nations::INation>>;
    // Sets values of a superpower's blackboard before its countries are claimed.
    using EffectsSetup = std::function<void(Superpowers::EffectsBlackboard&)>;

    // `newMatch` creates the countries, the cities and the state of war; a world that is to
    // continue a saved match leaves them to the load. `localSuperpower` is the player's
    // superpower; `install` adds bindings before the world's, `alsoInstall` after the match's kinds.
    // Without `rockets`, an installer in `install` binds the rocket tables. Offender rows and flight
    // paths not bound in `install` are `rockets`' rows (none when it has no such rows) and great circles.
    // The root scope holds a catalogue of the world's own (`catalogue`) and a blackboard factory
    // over the default "Variables" (a research installer in the scene takes its place).
    MatchWorld(const Globe::WorldAsset& asset, std::shared_ptr<Data::StaticData> staticData,
               bool newMatch = true, std::shared_ptr<Rockets::IRocketsRepository> rockets = TestRockets(),
               int localSuperpower = 0, const std::function<void(Quor::DI::Container&)>& install = {},
               const std::function<void(Quor::DI::Container&)>& alsoInstall = {});

    // The blackboard factory of a match, over the default "Variables" table.
    static void BindEffects(Quor::DI::Container& c);

    // The catalogue entry `id` starting on `countries` (the capital first), made once per world.
    std::shared_ptr<const Superpowers::ISuperpowerData> Entry(int id, const std::vector<int>& countries);

    // A superpower joining the match on `countries` as match set-up adds it, with two Tsar
    // superweapons; `setup` runs as it enters its storage, before its countries are claimed.
    std::shared_ptr<Superpowers::ISuperpower> AddSuperpower(int id, const std::vector<int>& countries,
                                                            const EffectsSetup& setup = {});
    // The same superpower holding none of its countries yet (the entry still names its capital).
    std::shared_ptr<Superpowers::ISuperpower> AddBareSuperpower(int id, const std::vector<int>& countries,
                                                                const EffectsSetup& setup = {});
    // The same for a given catalogue entry (added to the catalogue unless its id is there).
    std::shared_ptr<Superpowers::ISuperpower> AddBareSuperpower(
        std::shared_ptr<const Superpowers::ISuperpowerData> data, const EffectsSetup& setup = {});

    // Its nations, in order.
    static NationList NationsOf(Superpowers::ISuperpower& power) {
        return {power.Nations().begin(), power.Nations().end()};
    }

    std::shared_ptr<Game::StateOfWar::IStateOfWar> StateOfWar();

    // Runs game time in steps of `dt`.
    void Run(float seconds, float dt = 0.25f);

    std::shared_ptr<Countries::CountryController> countries = scene->Resolve<Countries::CountryController>();
    std::shared_ptr<Nations::NationsController> nations = scene->Resolve<Nations::NationsController>();
    std::shared_ptr<Storage> nationStorage = scene->Resolve<Storage>();
    std::shared_ptr<Expanding::ExpansionController> expansion =
        scene->Resolve<Expanding::ExpansionController>();
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage =
        scene->Resolve<Countries::DamageSystem::IDamageDealer>();
    std::shared_ptr<Cities::CitiesController> cities = scene->Resolve<Cities::CitiesController>();
    std::shared_ptr<Superpowers::ISuperpowersController> superpowers =
        scene->Resolve<Superpowers::ISuperpowersController>();
    std::shared_ptr<Superpowers::SuperpowersInfo> catalogue = root->Resolve<Superpowers::SuperpowersInfo>();

private:
    Quor::Reactive::Subscription SetUpOnEntry(int id, const EffectsSetup& setup);
};

}  // namespace Quorvel::Testing
