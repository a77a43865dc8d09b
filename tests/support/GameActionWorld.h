#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Session/GameSessionDescription.h"
#include "Game/Session/SessionModel.h"
#include "GameActions/GameActionFactory.h"
#include "GameActions/GameActionInstaller.h"
#include "GameActions/GameActionKind.h"
#include "GameActions/GameActionsController.h"
#include "Serialization/ModelSerializer.h"
#include "Serialization/SerializationInstaller.h"
#include "di/Container.h"
#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

// A game scene with the action engine installed, a frame driver to step it and a
// serializer to save and continue the match (links quorvel_world).
namespace Quorvel::Testing {

// A progress value with two decimals, for traces.
inline std::string ProgressText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

struct GameActionWorld {
    // `localSuperpower` is the local player's superpower in the match description;
    // `install` adds the bindings of the features under test to the game scene, after the
    // action engine unless `withActionEngine` is false (the installer then brings it).
    explicit GameActionWorld(int localSuperpower = 0, const std::function<void(Quor::DI::Container&)>& install = {},
                             bool withActionEngine = true) {
        using namespace Quor::QuorTime;
        root->Bind<Engine::FrameLoop>().FromInstance(frames);
        root->Bind<TimeControl::TimeManager>().FromInstance(time).As<TimeControl::ITimeManager>();
        root->Bind<Update::UpdateManager>()
            .AsSingle([](Quor::DI::Container& c) {
                return std::make_shared<Update::UpdateManager>(c.Resolve<TimeControl::TimeManager>(),
                                                               c.Resolve<Engine::FrameLoop>());
            })
            .As<Update::ILoopManager>();
        root->Install(Game::Session::Generated::SessionInstallerBase{});
        root->Install(Serialization::SerializationInstaller{});
        root->Start();
        root->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::ISession>>()->Create()->SetGameSessionDescription(
            std::make_shared<Game::Session::GameSessionDescription>(
                localSuperpower, false, std::vector<Game::Session::RemotePlayerSetup>{}, std::nullopt,
                std::vector<int>{}, std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f)));

        scene = root->CreateChild("GameScene");
        if (withActionEngine) {
            scene->Install(GameActions::GameActionInstaller{});
        }
        if (install) {
            install(*scene);
        }
        scene->Bind<Serialization::ModelSerializer>().AsSingle([this](Quor::DI::Container& c) {
            return std::make_shared<Serialization::ModelSerializer>(
                c.ResolveAll<Quor::MVRP::Serialization::ISerializedStorage>(),
                c.ResolveAll<Quor::MVRP::Serialization::ISerializableModelFactory>(),
                c.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>(),
                [this](const std::string& text) { savedText = text; }, c.Resolve<Serialization::SerializationRequest>(),
                c.Resolve<Serialization::SerializationUtility>());
        });
        scene->Start();
        loop = root->Resolve<Update::UpdateManager>();
        factory = scene->Resolve<GameActions::GameActionFactory>();
        storage = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<GameActions::IGameAction>>();
        controller = scene->Resolve<GameActions::GameActionsController>();
        callbacks = scene->Resolve<GameActions::IActionCallbacksInput>();
    }
    ~GameActionWorld() {
        scene->Dispose();
        root->Dispose();
    }

    // One frame: real-time subscribers, then game-time ones with dt x time scale.
    void Step(float dt) { frames->Step(dt); }

    // The whole match as the saved-match text.
    std::string Save() {
        scene->Resolve<Serialization::ModelSerializer>()->SerializeAll();
        return savedText;
    }
    // Continues a saved match in this (fresh) world.
    void Load(const std::string& text) { scene->Resolve<Serialization::ModelSerializer>()->DeserializeAll(text); }

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("Bootstrap");
    std::shared_ptr<Quor::DI::Container> scene;
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop;
    std::shared_ptr<GameActions::GameActionFactory> factory;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<GameActions::IGameAction>> storage;
    std::shared_ptr<GameActions::GameActionsController> controller;
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacks;
    std::string savedText;
};

}  // namespace Quorvel::Testing
