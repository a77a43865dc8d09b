/*
 * Builds a match inside a dependency injection container, so that tests can drive it without the
 * game's own start-up. The constructor gives its base two binding callbacks, one for the scene and
 * one for the root scope, and then creates the starting state if asked. The tables and rockets
 * defined first serve as defaults that a caller can replace. Superpowers are added in a fixed
 * order: a catalogue entry, then an optional watch on the storage, then creation, so that the
 * watch is in place when the new superpower is stored.
 */
#include "MatchWorld.h"

#include <string>
#include <utility>

#include "Data/DataRepositoryInstaller.h"
#include "Game/MatchKinds/MatchKindsInstaller.h"
#include "Game/StateOfWar/StateOfWarKind.h"
#include "GreatCirclePaths.h"
#include "Superpowers/SuperpowerData.h"

namespace Quorvel::Testing {

const Globe::WorldAsset& OctantGlobe() {
    // Built on the first call; later calls return a reference to the same object.
    static const Globe::WorldAsset asset = FixtureGlobe::Create();
    return asset;
}

std::shared_ptr<Rockets::RocketsRepository> TestRockets() {
    using Rockets::WeaponType;
    // There are rows for Cruise, IRBM and ICBM only; the Tsar weapons that the superpowers below
    // are given have no row here.
    return std::make_shared<Rockets::RocketsRepository>(std::vector<Rockets::RocketStaticData>{
        Rockets::RocketStaticData(
            {.Type = WeaponType::Cruise, .BuildTime = {6.0f, 5.0f, 4.0f}, .Cooldown = 4.0f}),
        Rockets::RocketStaticData(
            {.Type = WeaponType::IRBM, .BuildTime = {20.0f, 10.0f, 8.0f}, .Cooldown = 8.0f}),
        Rockets::RocketStaticData(
            {.Type = WeaponType::ICBM, .BuildTime = {20.0f, 17.0f, 14.0f}, .Cooldown = 15.0f})});
}

std::string DefaultVariables() {
    // The adjacent literals join into one text, and some rows are split across them: "0." and
    // "5\n" make the MenuTimescale row end in 0.5. Only \n ends a row.
    return "Id,Type,Value\nCruise,int,1\nSiloCapacity,int,3\nFogOfWar,bool,True\nTacticalHighlight,bool,"
           "False\n"
           "Warnings,bool,False\nStatusColoring,bool,False\nTrajectories,bool,False\nMenuTimescale,float,0."
           "5\n"
           "CruiseBuildIncrement,int,1\nAutoDefend,bool,False\nIRBM,int,0\nICBM,int,0\nExpandMultiplier,"
           "float,1\n"
           "HitpointsMultiplier,float,1\nCooldownReduction,float,0\nSuperweapon_1,bool,False\nSuperweapon_2,"
           "bool,False\n";
}

std::shared_ptr<Quor::DataManagement::DataRepository> MatchTables(const std::string& globals) {
    // Effects and Research hold just their header row, so the columns are named but there are no
    // entries.
    return Data::DataRepositoryInstaller(
               {Data::TextAsset{"Globals", globals}, Data::TextAsset{"Variables", DefaultVariables()},
                Data::TextAsset{"Effects", "Id,Key,Type,Value\n"},
                Data::TextAsset{"Research",
                                "Id,Desc,Tree,Level,ButtonId,Requirement,Offense,Defense,Production\n"}})
        .Initialize();
}

std::shared_ptr<Quor::DataManagement::DataRepository> DefaultTables() {
    // One repository is shared by every caller, so a change made through it would show in later
    // worlds too. The text of WorldGlobals() has to end in a line break for ResearchDuration to
    // become a row of its own.
    static const auto tables = MatchTables(WorldGlobals() + "ResearchDuration,10\n");
    return tables;
}

MatchWorld::MatchWorld(const Globe::WorldAsset& asset, std::shared_ptr<Data::StaticData> staticData,
                       bool newMatch, std::shared_ptr<Rockets::IRocketsRepository> rockets,
                       int localSuperpower, const std::function<void(Quor::DI::Container&)>& install,
                       const std::function<void(Quor::DI::Container&)>& alsoInstall)
    : GameActionWorld(
          localSuperpower,
          [&](Quor::DI::Container& c) {
              // Runs first so that the HasBinding checks below can see what the test has bound.
              // The callbacks capture the constructor's parameters by reference and must therefore
              // run before it returns.
              if (install) {
                  install(c);
              }
              c.Bind<Data::StaticData>().FromInstance(staticData);
              if (rockets) {
                  c.Bind<Rockets::IRocketsRepository>().FromInstance(rockets);
              }
              // The offence of the match flies its rockets over these unless the test gives its own.
              if (!c.HasBinding<Rockets::IOffendersRepository>()) {
                  // The cast gives null both for null `rockets` and for another implementation of
                  // the interface; in either case an empty repository is bound, so the offender
                  // interface still resolves.
                  auto rows = std::dynamic_pointer_cast<Rockets::RocketsRepository>(rockets);
                  c.Bind<Rockets::IOffendersRepository>().FromInstance(
                      rows ? std::shared_ptr<Rockets::IOffendersRepository>(rows)
                           : std::make_shared<Rockets::RocketsRepository>(
                                 std::vector<Rockets::RocketStaticData>{}));
              }
              if (!c.HasBinding<Trajectories::ITrajectoryProvider>()) {
                  c.Bind<Trajectories::ITrajectoryProvider>().AsSingle(
                      [](Quor::DI::Container&) { return std::make_shared<GreatCirclePaths>(); });
              }
              c.Install(Game::MatchKinds::MatchKindsInstaller(
                  asset.CreateGlobeInfo(), asset.CreateDamagePointMesh(), asset.CreateCitiesData()));
              if (alsoInstall) {
                  alsoInstall(c);
              }
          },
          false,
          [](Quor::DI::Container& r) {
              BindEffects(r);
              // Scene bindings of the tables shadow these.
              r.Bind<Quor::DataManagement::DataRepository>()
                  .FromInstance(DefaultTables())
                  .As<Quor::DataManagement::IDataRepositoryReader>();
              r.Bind<Superpowers::SuperpowersInfo>()
                  .FromInstance(std::make_shared<Superpowers::SuperpowersInfo>())
                  .As<Superpowers::ISuperpowersReader>();
          }) {
    // The members initialised in the header have been resolved from the scene by now, which is why
    // `countries` and `cities` can be used here.
    if (newMatch) {
        scene->Resolve<Game::StateOfWar::StateOfWarFactory>()->Create();
        countries->Initialize();
        cities->CreateCities(*scene->Resolve<Quor::MVRP::Model::IModelFactory<Cities::ICity, int>>());
    }
}

void MatchWorld::BindEffects(Quor::DI::Container& c) {
    auto tables =
        Data::DataRepositoryInstaller({Data::TextAsset{"Variables", DefaultVariables()}}).Initialize();
    // The lambda holds `tables` by value, which keeps the repository alive until the factory is
    // made from it.
    c.Bind<Superpowers::EffectsBlackboard::Factory>().AsSingle([tables](Quor::DI::Container&) {
        return std::make_shared<Superpowers::EffectsBlackboard::Factory>(*tables);
    });
}

std::shared_ptr<const Superpowers::ISuperpowerData> MatchWorld::Entry(int id,
                                                                      const std::vector<int>& countries) {
    // A known id wins over the argument: after Entry(1, {5}), a call of Entry(1, {7}) returns the
    // entry that starts on country 5.
    if (auto known = catalogue->GetById(id)) {
        return known;
    }
    auto entry = std::make_shared<Superpowers::SuperpowerData>(id);
    entry->SetName("Power" + std::to_string(id));
    for (const int country : countries) {
        entry->AddCountry({country, 0, 0, 0});
    }
    catalogue->AddSuperpower(entry);
    return entry;
}

std::shared_ptr<Superpowers::ISuperpower> MatchWorld::AddSuperpower(int id, const std::vector<int>& countries,
                                                                    const EffectsSetup& setup) {
    auto data = Entry(id, countries);
    // `watch` is not read again, but as a named local it lives until the function returns and so
    // spans the call that adds the superpower.
    auto watch = SetUpOnEntry(id, setup);
    return superpowers->AddSuperpower(data, {Rockets::WeaponType::Tsar, Rockets::WeaponType::Tsar});
}

std::shared_ptr<Superpowers::ISuperpower> MatchWorld::AddBareSuperpower(int id,
                                                                        const std::vector<int>& countries,
                                                                        const EffectsSetup& setup) {
    return AddBareSuperpower(Entry(id, countries), setup);
}

std::shared_ptr<Superpowers::ISuperpower> MatchWorld::AddBareSuperpower(
    std::shared_ptr<const Superpowers::ISuperpowerData> data, const EffectsSetup& setup) {
    // Only the id is compared. If another entry already has it, that one stays in the catalogue,
    // while the superpower is still made from `data`.
    if (!catalogue->GetById(data->SuperpowerId())) {
        catalogue->AddSuperpower(data);
    }
    auto watch = SetUpOnEntry(data->SuperpowerId(), setup);
    // Goes straight to the model factory instead of through `superpowers`, so the controller's
    // AddSuperpower, used for a full join, does not run.
    return scene
        ->Resolve<Quor::MVRP::Model::IModelFactory<Superpowers::ISuperpower,
                                                   std::shared_ptr<const Superpowers::ISuperpowerData>,
                                                   std::vector<Rockets::WeaponType>>>()
        ->Create(data, {Rockets::WeaponType::Tsar, Rockets::WeaponType::Tsar});
}

Quor::Reactive::Subscription MatchWorld::SetUpOnEntry(int id, const EffectsSetup& setup) {
    if (!setup) {
        return {};
    }
    // The storage reports other superpowers as well, hence the test on the id. `setup` is copied
    // into the handler, so it does not depend on the caller's object.
    return scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()
        ->Added()
        .Subscribe([id, setup](const std::shared_ptr<Superpowers::ISuperpower>& power) {
            if (power->StaticData() && power->StaticData()->SuperpowerId() == id) {
                setup(power->Effects());
            }
        });
}

std::shared_ptr<Game::StateOfWar::IStateOfWar> MatchWorld::StateOfWar() {
    // Looked up on each call, so a state that enters the storage after construction is found too.
    return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()->Value();
}

void MatchWorld::Run(float seconds, float dt) {
    // Steps are whole: Run(0.6f) with the default dt steps at t = 0, 0.25 and 0.5, which is 0.75
    // seconds of game time. The 1e-4 margin prevents an extra step when rounding leaves t just
    // under `seconds`. `dt` must be positive, or t never reaches the end.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
        Step(dt);
    }
}

}  // namespace Quorvel::Testing
