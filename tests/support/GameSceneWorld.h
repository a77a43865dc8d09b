#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Scene/GameSceneInstaller.h"
#include "Game/Session/GameSessionDescription.h"
#include "PersistentData/GameSaveDataManager.h"
#include "SceneSystem/IAppSceneManager.h"
#include "Superpowers/SuperpowersInfo.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "di/Container.h"
#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "persistent-data/IO/IPersistentDataIO.h"

// A whole match as the game scene builds it, on the shipped globe and data, below an
// application scope of its own with the scene switches and screens recorded (links
// quorvel_test_game_scene).
namespace Quorvel::Testing {

// What the match asks of the application's scenes and screens, in order ("RestartGame",
// "show MainMenu", ...).
struct SceneFlowRecord final : SceneSystem::IAppSceneManager, UiSystem::IUiVisibilityManager {
    Task InitializeMenu() override { return Record("InitializeMenu"); }
    Task SwitchGameToMainMenu() override { return Record("SwitchGameToMainMenu"); }
    Task SwitchGameToCrossPromo() override { return Record("SwitchGameToCrossPromo"); }
    Task SwitchMainMenuToGame() override { return Record("SwitchMainMenuToGame"); }
    Task SwitchCrossPromoToMainMenu() override { return Record("SwitchCrossPromoToMainMenu"); }
    Task RestartGame() override { return Record("RestartGame"); }
    void HideAll() override { calls.push_back("hide all"); }
    void ShowUi(const std::string& id) override { calls.push_back("show " + id); }
    void HideUi(const std::string& id) override { calls.push_back("hide " + id); }

    std::vector<std::string> calls;
    // Runs at each scene switch, before it is recorded.
    std::function<void(const std::string&)> onCall;

private:
    Task Record(const std::string& call);
};

// Superpowers 1 to 12 of the catalogue, each on two countries of the shipped globe.
std::shared_ptr<Superpowers::SuperpowersInfo> GameSceneCatalogue();

// A description of a new match: the player's superpower against `opponents` (superpowers 2
// onwards), each with its own rolls.
std::shared_ptr<Game::Session::GameSessionDescription> NewMatchDescription(int localSuperpower,
                                                                           int opponents);

// The container files as the match sees them: what it kept aside, by container id.
struct KeptAsideRecord final : Quorvel::PersistentData::IO::IPersistentDataIO {
    std::future<Quorvel::PersistentData::IO::BytesResult> ReadDataAsync(const std::string&) override;
    std::future<Quorvel::PersistentData::IO::Result> WriteDataAsync(const std::string&,
                                                                    std::vector<std::uint8_t>) override;
    std::future<Quorvel::PersistentData::IO::Result> RemoveDataAsync(const std::string&) override;
    Quorvel::PersistentData::IO::Result SetAsideData(const std::string& containerId) override;

    std::vector<std::string> keptAside;
};

struct GameSceneWorld {
    // `install` adds bindings to the game scene before the match's. Without `globe` the match
    // plays on a globe of the shipped world that is shown nowhere.
    explicit GameSceneWorld(std::shared_ptr<Game::Session::IGameSessionDescription> description,
                            const std::function<void(Quor::DI::Container&)>& install = {},
                            std::optional<Game::MatchGlobe> globe = std::nullopt);
    ~GameSceneWorld();

    // One frame of `dt` seconds.
    void Step(float dt = 1.0f / 60.0f) { frames->Step(dt); }
    // Ends the game scene (as leaving the match does) and builds it again over the session's
    // description as it now stands.
    void Reload(const std::function<void(Quor::DI::Container&)>& install = {});
    const std::shared_ptr<Game::Session::IGameSessionDescription>& Description() const;

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::Application> application = std::make_shared<Engine::Application>(frames);
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*frames);
    std::shared_ptr<SceneFlowRecord> flow = std::make_shared<SceneFlowRecord>();
    std::shared_ptr<Game::PersistentData::GameSaveDataManager> gameSave =
        std::make_shared<Game::PersistentData::GameSaveDataManager>();
    std::shared_ptr<KeptAsideRecord> files = std::make_shared<KeptAsideRecord>();
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("Bootstrap");
    std::shared_ptr<Quor::DI::Container> scene;

private:
    std::optional<Game::MatchGlobe> globe_;
    void BuildScene(const std::function<void(Quor::DI::Container&)>& install);
};

}  // namespace Quorvel::Testing
