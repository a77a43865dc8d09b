#include "MatchWorld.h"

#include <string>
#include <utility>

#include "Game/MatchKinds/MatchKindsInstaller.h"
#include "Superpowers/SuperpowerData.h"

namespace Quorvel::Testing {

const Globe::WorldAsset& OctantGlobe() {
    static const Globe::WorldAsset asset = FixtureGlobe::Create();
    return asset;
}

std::shared_ptr<Rockets::RocketsRepository> TestRockets() {
    using Rockets::WeaponType;
    return std::make_shared<Rockets::RocketsRepository>(std::vector<Rockets::RocketStaticData>{
        {WeaponType::Cruise, {6.0f, 5.0f, 4.0f}, 4.0f},
        {WeaponType::IRBM, {20.0f, 10.0f, 8.0f}, 8.0f},
        {WeaponType::ICBM, {20.0f, 17.0f, 14.0f}, 15.0f}});
}

std::shared_ptr<Superpowers::EffectsBlackboard> DefaultEffects() {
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

MatchWorld::MatchWorld(const Globe::WorldAsset& asset, std::shared_ptr<Data::StaticData> staticData, bool newMatch,
                       std::shared_ptr<Rockets::IRocketsRepository> rockets, int localSuperpower,
                       const std::function<void(Quor::DI::Container&)>& install,
                       const std::function<void(Quor::DI::Container&)>& alsoInstall)
    : GameActionWorld(
          localSuperpower,
          [&](Quor::DI::Container& c) {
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
          },
          false) {
    scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::StateOfWar::IStateOfWar>>()->Create();
    if (newMatch) {
        countries->Initialize();
        cities->CreateCities(*scene->Resolve<Quor::MVRP::Model::IModelFactory<Cities::ICity, int>>());
    }
}

std::shared_ptr<Superpowers::ISuperpower> MatchWorld::AddSuperpower(int id, int capital,
                                                        std::shared_ptr<Superpowers::EffectsBlackboard> effects) {
    return scene
        ->Resolve<Quor::MVRP::Model::IModelFactory<Superpowers::ISuperpower,
                                                   std::shared_ptr<const Superpowers::ISuperpowerData>,
                                                   std::shared_ptr<Superpowers::EffectsBlackboard>>>()
        ->Create(std::make_shared<Superpowers::SuperpowerData>(id, "Power" + std::to_string(id), capital),
                 std::move(effects));
}

std::vector<std::shared_ptr<Nations::INation>> MatchWorld::Enter(Superpowers::ISuperpower& power, const std::vector<int>& others) {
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

std::shared_ptr<Game::StateOfWar::IStateOfWar> MatchWorld::StateOfWar() {
    return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()->Value();
}

void MatchWorld::Run(float seconds, float dt) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
        Step(dt);
    }
}

}  // namespace Quorvel::Testing
