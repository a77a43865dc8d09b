/*
 * Builds the configuration of a match from optional settings and hands it to the application
 * controller. Start takes the catalogue and the other services from the container, then either
 * puts a saved game into the configuration or sets a superpower and draws opponents. Each refusal
 * returns before StartGame, so the controller never hears of a match that cannot start.
 */
#include "Application/HeadlessMatch.h"

#include <memory>
#include <vector>

#include "Application/IApplicationController.h"
#include "Game/Config/GameSessionConfigModel.h"
#include "PersistentData/PersistentGameSave.h"
#include "QuorCamera/CameraData.h"
#include "SceneSystem/Scenes.h"
#include "Superpowers/ISuperpowersReader.h"
#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"
#include "engine/Random/RandomSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "logging/QuorLog.h"
#include "mvrp/Model/ID.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Application {

using Utilities::Logging::QuorLog;

namespace {

std::optional<std::string> Refuse(std::string reason) {
    QuorLog::Error(reason);
    return reason;
}

// Where the menu's camera stands; the origin (no place) without a menu camera.
glm::vec3 MenuCameraPosition(Quor::DI::Container& root) {
    // A null at one step is passed down the chain, so a missing scene manager, menu, rig or camera
    // data all end at the origin.
    auto scenes = root.TryResolve<Engine::SceneManager>();
    auto menu = scenes ? scenes->GetSceneByName(std::string(SceneSystem::Scenes::MAIN_MENU)) : nullptr;
    auto* rig = menu ? menu->Find("CameraRig") : nullptr;
    auto* camera = rig ? rig->GetComponent<QuorCamera::CameraData>() : nullptr;
    return camera ? camera->CameraTransform().Position() : glm::vec3(0.0f);
}

}  // namespace

std::optional<std::string> HeadlessMatch::Start(Quor::DI::Container& root) const {
    auto catalogue = root.Resolve<Superpowers::ISuperpowersReader>();
    Game::Config::GameSessionConfigModel::Services services;
    services.Superpowers = catalogue;
    services.Random =
        Seed ? std::make_shared<Engine::RandomSource>(*Seed) : std::make_shared<Engine::RandomSource>();
    int opponents = 0;
    // An explicit count wins, even 0. Otherwise the table's value is read, and without a
    // repository reader the count stays 0.
    if (Opponents) {
        opponents = *Opponents;
    } else if (auto reader = root.TryResolve<Quor::DataManagement::IDataRepositoryReader>()) {
        using Tables = Quor::DataManagement::Generated::Tables;
        opponents = reader->Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::DEFAULT_ENEMY_SUPERPOWERS)
                        .GetInt(0);
    }
    // The match begins with two weapon slots set to None and a zero for each research path: a
    // catalogue of 5 paths gives five zeros.
    auto config = std::make_shared<Game::Config::GameSessionConfigModel>(
        Quor::MVRP::Model::ID::Next(), opponents,
        std::vector<Rockets::WeaponType>{Rockets::WeaponType::None, Rockets::WeaponType::None},
        std::vector<int>(catalogue->ResearchPaths().size(), 0), services);
    config->SetCameraPosition(MenuCameraPosition(root));
    // Superpower is not consulted when continuing, and no opponents are drawn here; the saved text
    // is handed over instead.
    if (What == Kind::Continue) {
        // As the menu's Continue: an absent and an empty text alike are no saved match.
        const auto saved =
            root.Resolve<PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>()
                ->Read();
        if (!saved.HasSavedMatch()) {
            return Refuse("There is no saved match to continue");
        }
        config->SetGameSave(saved.Base64GameData);
    } else {
        if (Superpower) {
            // Checked before it is set, so an unknown id never enters the configuration.
            if (!catalogue->GetById(*Superpower)) {
                return Refuse("There is no superpower " + std::to_string(*Superpower) + " in the catalogue");
            }
            config->SetSelectedSuperpower(*Superpower);
        }
        // Comes after the player's choice, so the draw runs on a configuration that already holds
        // any superpower given.
        config->SetRandomOpponents();
    }
    root.Resolve<IApplicationController>()->StartGame(config);
    return std::nullopt;
}

}  // namespace Quorvel::Application
