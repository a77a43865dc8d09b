#include "Game/WindowControllers/HeadlessMatch.h"

#include <memory>

#include "Game/Config/IGameSessionConfig.h"
#include "Game/WindowControllers/MainMenuController.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Game/WindowControllers/SuperweaponSelectionController.h"
#include "Superpowers/ISuperpowersReader.h"
#include "engine/Random/RandomSource.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::WindowControllers {

using Utilities::Logging::QuorLog;

namespace {

std::optional<std::string> Refuse(std::string reason) {
    QuorLog::Error(reason);
    return reason;
}

}  // namespace

std::optional<std::string> HeadlessMatch::Start(const Engine::SceneManager& scenes) const {
    auto menu = MenuSceneScope::Find(scenes);
    auto config =
        menu ? menu->Resolve<Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>>()->Value()
             : nullptr;
    if (!config) {
        return Refuse("The main menu has no match configuration to start a match from");
    }
    if (What == Kind::Continue) {
        auto mainMenu = menu->Resolve<MainMenuController>();
        if (!mainMenu->HasSavedMatch()) {
            return Refuse("There is no saved match to continue");
        }
        mainMenu->ContinueGame();
        return std::nullopt;
    }
    if (Superpower) {
        if (!menu->Resolve<Superpowers::ISuperpowersReader>()->GetById(*Superpower)) {
            return Refuse("There is no superpower " + std::to_string(*Superpower) + " in the catalogue");
        }
        config->SetSelectedSuperpower(*Superpower);
    }
    if (Opponents) {
        config->SetEnemiesCount(*Opponents);
    }
    if (Seed) {
        menu->Resolve<Engine::RandomSource>()->Seed(*Seed);
    }
    menu->Resolve<SuperweaponSelectionController>()->StartGame();
    return std::nullopt;
}

}  // namespace Quorvel::Game::WindowControllers
