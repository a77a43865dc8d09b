#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameActions/GameActionFactory.h"
#include "GameActions/GameActionKind.h"
#include "GameActions/GameActionsController.h"
#include "di/Container.h"
#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

// A game scene with the action engine installed, a frame driver to step it and a
// serializer to save and continue the match (links quorvel_world).
namespace Quorvel::Testing {

// A progress value with two decimals, for traces.
std::string ProgressText(float value);

struct GameActionWorld {
    // `localSuperpower` is the local player's superpower in the match description;
    // `install` adds the bindings of the features under test to the game scene, after the
    // action engine unless `withActionEngine` is false (the installer then brings it).
    // `rootInstall` adds application-wide bindings (the superpower catalogue, say).
    explicit GameActionWorld(int localSuperpower = 0,
                             const std::function<void(Quor::DI::Container&)>& install = {},
                             bool withActionEngine = true,
                             const std::function<void(Quor::DI::Container&)>& rootInstall = {});
    ~GameActionWorld();

    // One frame: real-time subscribers, then game-time ones with dt x time scale.
    void Step(float dt) { frames->Step(dt); }

    // The whole match as the saved-match text.
    std::string Save();
    // Continues a saved match in this (fresh) world.
    void Load(const std::string& text);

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
