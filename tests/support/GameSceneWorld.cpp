#include "GameSceneWorld.h"

#include <future>
#include <utility>

#include "Game/Scene/GameSceneInstaller.h"
#include "Game/Session/SessionModel.h"
#include "Serialization/SerializationInstaller.h"
#include "ShippedWorld.h"
#include "Superpowers/SuperpowerData.h"
#include "TestAssets.h"
#include "engine/Random/RandomSource.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/PauseManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/LateUpdateManager.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Testing {

using Quor::DI::Container;
using namespace Quor::QuorTime;

// The callback runs before the entry is added, so it sees `calls` without the current switch. The
// task returned is already complete and successful, which lets awaiting code go on with no real
// scene being loaded.
SceneFlowRecord::Task SceneFlowRecord::Record(const std::string& call) {
    if (onCall) {
        onCall(call);
    }
    calls.push_back(call);
    return Task::FromResult(AsyncLoading::Result::CreateOk());
}

// Every id reads as NotFound with no bytes, even after a write. The deferred launch starts no
// thread: the lambda runs in whichever thread calls get() or wait() on the future, which keeps
// tests deterministic.
std::future<Quorvel::PersistentData::IO::BytesResult> KeptAsideRecord::ReadDataAsync(const std::string&) {
    return std::async(std::launch::deferred, [] {
        return Quorvel::PersistentData::IO::BytesResult(AsyncLoading::Status::NotFound, {});
    });
}

// Reports success but drops the bytes, so nothing written can be read back.
std::future<Quorvel::PersistentData::IO::Result> KeptAsideRecord::WriteDataAsync(const std::string&,
                                                                                 std::vector<std::uint8_t>) {
    return std::async(std::launch::deferred, [] { return AsyncLoading::Result::CreateOk(); });
}

std::future<Quorvel::PersistentData::IO::Result> KeptAsideRecord::RemoveDataAsync(const std::string&) {
    return std::async(std::launch::deferred, [] { return AsyncLoading::Result::CreateOk(); });
}

// Unlike the other operations this one acts at once, without a future. Setting the same id aside
// twice leaves two entries, so tests can count the calls.
Quorvel::PersistentData::IO::Result KeptAsideRecord::SetAsideData(const std::string& containerId) {
    keptAside.push_back(containerId);
    return AsyncLoading::Result::CreateOk();
}

// Each power takes the first two ids of its own block of twelve, so no country is shared: power 1
// gets 12 and 13, power 12 gets 144 and 145. These ids have to exist on the globe in use. Each
// call makes a new catalogue, so changes made by one world don't reach another.
std::shared_ptr<Superpowers::SuperpowersInfo> GameSceneCatalogue() {
    auto catalogue = std::make_shared<Superpowers::SuperpowersInfo>();
    for (int id = 1; id <= 12; ++id) {
        auto entry = std::make_shared<Superpowers::SuperpowerData>(id);
        entry->SetName("Power" + std::to_string(id));
        // A rocket in each capital, as the shipped superpowers start with rockets: a match in
        // which nobody holds one ends in the true ending at its first poll.
        entry->AddCountry({id * 12, 1, 0, 0});
        // The second country starts without a rocket, which leaves each power with just the one in
        // its capital.
        entry->AddCountry({id * 12 + 1, 0, 0, 0});
        catalogue->AddSuperpower(entry);
    }
    return catalogue;
}

// The generator has a fixed seed, so the same arguments give the same rolls on each run. It is
// shared by the bots and moves on from one to the next, so their order matters to what each one
// rolls.
std::shared_ptr<Game::Session::GameSessionDescription> NewMatchDescription(int localSuperpower,
                                                                           int opponents) {
    Engine::RandomSource random(7);
    std::vector<Game::Session::RemotePlayerSetup> bots;
    // `id` moves on at each turn but `i` only when a bot is added, so skipping the local power
    // doesn't cost an opponent. With local power 3 and three opponents the bots are 1, 2 and 4.
    // GameSceneCatalogue ends at 12, so a local power from it leaves room for at most 11
    // opponents.
    for (int i = 0, id = 1; i < opponents; ++id) {
        if (id != localSuperpower) {
            bots.emplace_back(id, Rockets::WeaponType::Tsar, Rockets::WeaponType::HypersonicMissile, random);
            ++i;
        }
    }
    return std::make_shared<Game::Session::GameSessionDescription>(
        localSuperpower, false, std::move(bots), std::nullopt, std::vector<int>{},
        std::vector<Rockets::WeaponType>{Rockets::WeaponType::Tsar, Rockets::WeaponType::CobaltBomb},
        glm::vec3(0.0f));
}

// The globe is stored before the body runs because BuildScene, called at the end, reads it.
GameSceneWorld::GameSceneWorld(std::shared_ptr<Game::Session::IGameSessionDescription> description,
                               const std::function<void(Container&)>& install,
                               std::optional<Game::MatchGlobe> globe)
    : globe_(std::move(globe)) {
    const auto& shipped = Shipped();
    root->Bind<Engine::FrameLoop>().FromInstance(frames);
    root->Bind<Engine::Application>().FromInstance(application);
    root->Bind<Engine::Input>().FromInstance(input);
    root->BindInterfaces<TimeControl::TimeManager>().As<TimeControl::ITimeManager>().AsSingle(
        [](Container&) { return std::make_shared<TimeControl::TimeManager>(); });
    root->Bind<Update::UpdateManager>()
        .AsSingle([](Container& c) {
            return std::make_shared<Update::UpdateManager>(c.Resolve<TimeControl::ITimeManager>(),
                                                           c.Resolve<Engine::FrameLoop>());
        })
        .As<Update::ILoopManager>()
        .As<TimeControl::IPausable>();
    root->Bind<Update::LateUpdateManager>().As<TimeControl::IPausable>().AsSingle([](Container& c) {
        return std::make_shared<Update::LateUpdateManager>(c.Resolve<TimeControl::ITimeManager>(),
                                                           c.Resolve<Engine::FrameLoop>());
    });
    root->Bind<Coroutines::CoroutineDispatcher>()
        .As<Coroutines::ICoroutineDispatcher>()
        .As<TimeControl::IPausable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Coroutines::CoroutineDispatcher>(c.Resolve<Engine::FrameLoop>());
        });
    // Update, late update and coroutines are each bound as IPausable, so one pause is handed all
    // three. A new time-driven service has to be bound that way too if a pause should reach it.
    root->BindInterfaces<TimeControl::PauseManager>().As<TimeControl::IPause>().AsSingle([](Container& c) {
        return std::make_shared<TimeControl::PauseManager>(c.ResolveAll<TimeControl::IPausable>());
    });
    // The shipped tables and static data are the shared instances from Shipped(), not copies, so a
    // test that changed them would affect later worlds in the same process.
    root->Bind<Quor::DataManagement::DataRepository>()
        .FromInstance(shipped.data)
        .As<Quor::DataManagement::IDataRepositoryReader>();
    root->Bind<Data::StaticData>().FromInstance(shipped.staticData);
    root->Bind<Superpowers::SuperpowersInfo>()
        .FromInstance(GameSceneCatalogue())
        .As<Superpowers::ISuperpowersReader>();
    root->Bind<Game::PersistentData::GameSaveDataManager>()
        .FromInstance(gameSave)
        .As<Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>();
    root->BindInterfaces<KeptAsideRecord>()
        .FromInstance(files)
        .As<Quorvel::PersistentData::IO::IPersistentDataIO>();
    // One record serves both interfaces, so scene switches and screen calls land in a single list
    // in the order they were made.
    root->BindInterfaces<SceneFlowRecord>()
        .FromInstance(flow)
        .As<SceneSystem::IAppSceneManager>()
        .As<UiSystem::IUiVisibilityManager>();
    root->Install(Game::Session::Generated::SessionInstallerBase{});
    root->Install(Serialization::SerializationInstaller{});
    root->Start();
    // The session has to hold its description before BuildScene, since the game scene is built
    // over it.
    root->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::ISession>>()
        ->Create()
        ->SetGameSessionDescription(std::move(description));
    BuildScene(install);
}

// Scene before root, as the scene's services use those of the root.
GameSceneWorld::~GameSceneWorld() {
    scene->Dispose();
    root->Dispose();
}

// The root stays alive, and with it the session, the saved data and the recorded calls. The
// constructor's `install` isn't remembered: pass it again if the new scene needs the same
// bindings. Anything a test resolved from the old scene belongs to a disposed container and has to
// be resolved anew.
void GameSceneWorld::Reload(const std::function<void(Container&)>& install) {
    scene->Dispose();
    BuildScene(install);
}

// Looks the session up on each call, so a description replaced during the match is the one
// returned.
const std::shared_ptr<Game::Session::IGameSessionDescription>& GameSceneWorld::Description() const {
    return root->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()
        ->Value()
        ->GameSessionDescription();
}

void GameSceneWorld::BuildScene(const std::function<void(Container&)>& install) {
    const auto& shipped = Shipped();
    scene = root->CreateChild("GameScene");
    if (install) {
        install(*scene);
    }
    // A supplied globe is copied, not moved, so that it is still there for the next Reload.
    // Without one, each build asks the shipped asset for new globe info, mesh and cities, and the
    // two remaining members stay null.
    scene->Install(Game::GameSceneInstaller(
        globe_ ? *globe_
               : Game::MatchGlobe{shipped.asset.CreateGlobeInfo(), shipped.asset.CreateDamagePointMesh(),
                                  shipped.asset.CreateCitiesData(), nullptr, nullptr},
        AssetsFolder(), shipped.rockets));
    scene->Start();
}

}  // namespace Quorvel::Testing
