/*
 * Builds two nested containers, an application-wide root and a game scene below it, and keeps the
 * scene's action services in fields for tests to use. The root holds the frame loop, time and
 * pause services and the session model; the scene holds the action engine, the caller's bindings
 * and the serializer. Each container is started once its bindings are in, and the session gets its
 * description before the scene is made. Saving goes through a callback that fills `savedText`.
 */
#include "GameActionWorld.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/SessionModel.h"
#include "GameActions/GameActionInstaller.h"
#include "Serialization/ModelSerializer.h"
#include "Serialization/SerializationInstaller.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/PauseManager.h"

namespace Quorvel::Testing {

// Rounds through printf, so 2/3 gives "0.67". At most 31 characters fit, so a huge value loses its
// tail instead of overrunning the buffer.
std::string ProgressText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

GameActionWorld::GameActionWorld(int localSuperpower,
                                 const std::function<void(Quor::DI::Container&)>& install,
                                 bool withActionEngine,
                                 const std::function<void(Quor::DI::Container&)>& rootInstall) {
    using namespace Quor::QuorTime;
    // The loop and the time manager are the fields themselves, so Step drives the same loop that
    // the managers below resolve.
    root->Bind<Engine::FrameLoop>().FromInstance(frames);
    root->Bind<TimeControl::TimeManager>().FromInstance(time).As<TimeControl::ITimeManager>();
    root->Bind<Update::UpdateManager>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<Update::UpdateManager>(c.Resolve<TimeControl::TimeManager>(),
                                                           c.Resolve<Engine::FrameLoop>());
        })
        .As<Update::ILoopManager>()
        .As<TimeControl::IPausable>();
    // The factory gathers the pausables when it runs, so the coroutine dispatcher bound after it
    // is meant to be paused along with the update manager.
    root->BindInterfaces<TimeControl::PauseManager>().As<TimeControl::IPause>().AsSingle(
        [](Quor::DI::Container& c) {
            return std::make_shared<TimeControl::PauseManager>(c.ResolveAll<TimeControl::IPausable>());
        });
    root->Bind<Coroutines::CoroutineDispatcher>()
        .As<Coroutines::ICoroutineDispatcher>()
        .As<TimeControl::IPausable>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<Coroutines::CoroutineDispatcher>(c.Resolve<Engine::FrameLoop>());
        });
    if (rootInstall) {
        rootInstall(*root);
    }
    root->Install(Game::Session::Generated::SessionInstallerBase{});
    root->Install(Serialization::SerializationInstaller{});
    root->Start();
    root->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::ISession>>()
        ->Create()
        ->SetGameSessionDescription(std::make_shared<Game::Session::GameSessionDescription>(
            localSuperpower, false, std::vector<Game::Session::RemotePlayerSetup>{}, std::nullopt,
            std::vector<int>{}, std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f)));

    scene = root->CreateChild("GameScene");
    if (withActionEngine) {
        scene->Install(GameActions::GameActionInstaller{});
    }
    if (install) {
        install(*scene);
    }
    // The callback captures `this`, so the world has to stay at its address and outlive the scene.
    scene->Bind<Serialization::ModelSerializer>().AsSingle([this](Quor::DI::Container& c) {
        return std::make_shared<Serialization::ModelSerializer>(
            c.ResolveAll<Quor::MVRP::Serialization::ISerializedStorage>(),
            c.ResolveAll<Quor::MVRP::Serialization::ISerializableModelFactory>(),
            c.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>(),
            [this](const std::string& text) { savedText = text; },
            c.Resolve<Serialization::SerializationRequest>(),
            c.Resolve<Serialization::SerializationUtility>());
    });
    scene->Start();
    // These lookups run whatever `withActionEngine` says, so an `install` that replaces the engine
    // has to bind all four action services itself.
    loop = root->Resolve<Update::UpdateManager>();
    factory = scene->Resolve<GameActions::GameActionFactory>();
    storage = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<GameActions::IGameAction>>();
    controller = scene->Resolve<GameActions::GameActionsController>();
    callbacks = scene->Resolve<GameActions::IActionCallbacksInput>();
}

// The child goes first because its services were built from ones the root owns.
GameActionWorld::~GameActionWorld() {
    scene->Dispose();
    root->Dispose();
}

// The text comes back through the callback given to the serializer, and the caller gets a copy
// that a later save doesn't change.
std::string GameActionWorld::Save() {
    scene->Resolve<Serialization::ModelSerializer>()->SerializeAll();
    return savedText;
}

void GameActionWorld::Load(const std::string& text) {
    scene->Resolve<Serialization::ModelSerializer>()->DeserializeAll(text);
}

}  // namespace Quorvel::Testing
