#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Cities/CityInstaller.h"
#include "Constructions/ConstructionsInstaller.h"
#include "Countries/CountryController.h"
#include "Countries/CountryKind.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Expanding/ExpansionController.h"
#include "Expanding/ExpansionInstaller.h"
#include "FixtureGlobe.h"
#include "Game/MatchKinds/MatchKindsInstaller.h"
#include "Game/StateOfWar/StateOfWarModel.h"
#include "GameActionWorld.h"
#include "Globe/WorldAsset.h"
#include "Nations/NationsController.h"
#include "Nations/NationsInstaller.h"
#include "Nations/SuperpowerModel.h"
#include "Rockets/RocketsRepository.h"
#include "Superpowers/SuperpowerData.h"
#include "TestStaticData.h"

// A match world on a given globe: countries, nations, constructions, expansion and cities,
// with the superpowers and the peace flags of a match (links quorvel_world).
namespace Quorvel::Testing {

// The octant fixture globe, built once per test program.
inline const Globe::WorldAsset& OctantGlobe() {
    static const Globe::WorldAsset asset = FixtureGlobe::Create();
    return asset;
}

inline std::shared_ptr<Rockets::RocketsRepository> TestRockets() {
    using Rockets::WeaponType;
    return std::make_shared<Rockets::RocketsRepository>(std::vector<Rockets::RocketStaticData>{
        {WeaponType::Cruise, {6.0f, 5.0f, 4.0f}, 4.0f},
        {WeaponType::IRBM, {20.0f, 10.0f, 8.0f}, 8.0f},
        {WeaponType::ICBM, {20.0f, 17.0f, 14.0f}, 15.0f}});
}

// The blackboard a superpower starts with (the shipped "Variables" defaults).
inline std::shared_ptr<Superpowers::EffectsBlackboard> DefaultEffects() {
    auto effects = std::make_shared<Superpowers::EffectsBlackboard>();
    effects->Set("Cruise", 1);
    effects->Set("SiloCapacity", 3);
    effects->Set("StatusColoring", false);
    effects->Set("CruiseBuildIncrement", 1);
    effects->Set("IRBM", 0);
    effects->Set("ICBM", 0);
    effects->Set("ExpandMultiplier", 1.0f);
    effects->Set("HitpointsMultiplier", 1.0f);
    effects->Set("CooldownReduction", 0.0f);
    return effects;
}

struct MatchWorld : GameActionWorld {
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    // `newMatch` creates the countries, the cities and the peace flags; a world that is to
    // continue a saved match leaves them to the load. `localSuperpower` is the player's
    // superpower; `install` adds bindings before the world's, `alsoInstall` after the match's kinds.
    MatchWorld(const Globe::WorldAsset& asset, std::shared_ptr<Data::StaticData> staticData, bool newMatch = true,
               std::shared_ptr<Rockets::IRocketsRepository> rockets = TestRockets(), int localSuperpower = 0,
               const std::function<void(Quor::DI::Container&)>& install = {},
               const std::function<void(Quor::DI::Container&)>& alsoInstall = {})
        : GameActionWorld(localSuperpower, [&](Quor::DI::Container& c) {
              if (install) {
                  install(c);
              }
              c.Bind<Data::StaticData>().FromInstance(staticData);
              c.Bind<Rockets::IRocketsRepository>().FromInstance(rockets);
              c.Install(Game::MatchKinds::MatchKindsInstaller(asset.CreateGlobeInfo(), asset.CreateDamagePointMesh(),
                                                             asset.CreateCitiesData()));
              if (alsoInstall) {
                  alsoInstall(c);
              }
          }, false) {
        scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::StateOfWar::IStateOfWar>>()->Create();
        if (newMatch) {
            countries->Initialize();
            cities->CreateCities(*scene->Resolve<Quor::MVRP::Model::IModelFactory<Cities::ICity, int>>());
        }
    }

    std::shared_ptr<Superpowers::ISuperpower> AddSuperpower(int id, int capital,
                                                            std::shared_ptr<Superpowers::EffectsBlackboard> effects =
                                                                DefaultEffects()) {
        return scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<Superpowers::ISuperpower,
                                                       std::shared_ptr<const Superpowers::ISuperpowerData>,
                                                       std::shared_ptr<Superpowers::EffectsBlackboard>>>()
            ->Create(std::make_shared<Superpowers::SuperpowerData>(id, "Power" + std::to_string(id), capital),
                     std::move(effects));
    }

    // What a superpower entering the match does: its capital and further countries.
    std::vector<std::shared_ptr<Nations::INation>> Enter(Superpowers::ISuperpower& power, const std::vector<int>& others) {
        std::vector<std::shared_ptr<Nations::INation>> claimed;
        const int id = power.StaticData()->SuperpowerId();
        claimed.push_back(nations->ClaimCapital(id, power.StaticData()->CapitalCountry()));
        for (const int country : others) {
            claimed.push_back(nations->ClaimNation(id, country));
        }
        for (const auto& nation : claimed) {
            if (nation) {
                power.Nations().Add(nation);
            }
        }
        return claimed;
    }

    std::shared_ptr<Game::StateOfWar::IStateOfWar> StateOfWar() {
        return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()->Value();
    }

    // Runs game time in steps of `dt`.
    void Run(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            Step(dt);
        }
    }

    std::shared_ptr<Countries::CountryController> countries = scene->Resolve<Countries::CountryController>();
    std::shared_ptr<Nations::NationsController> nations = scene->Resolve<Nations::NationsController>();
    std::shared_ptr<Storage> nationStorage = scene->Resolve<Storage>();
    std::shared_ptr<Expanding::ExpansionController> expansion = scene->Resolve<Expanding::ExpansionController>();
    std::shared_ptr<Countries::DamageSystem::IDamageDealer> damage =
        scene->Resolve<Countries::DamageSystem::IDamageDealer>();
    std::shared_ptr<Cities::CitiesController> cities = scene->Resolve<Cities::CitiesController>();
};

}  // namespace Quorvel::Testing
