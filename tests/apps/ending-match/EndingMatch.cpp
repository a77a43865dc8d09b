// A scripted match played to its end in the window, for the ending window's test under Xvfb:
// a new match (seed 5, superpower 1 against one opponent) whose opponent stands still while
// the player's nations fire at it, expand towards it and build, once a second of game time (at
// eight times the normal speed), until the opponent falls and the ending window shows. Then it
// writes the file "ending-shown" into its data folder and runs on until it is asked to stop.
// Usage: quorvel_ending_match --data-dir <folder>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Application/ApplicationRun.h"
#include "Bots/IBotOverrides.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IPlayer.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "ScriptedOrders.h"
#include "TestAssets.h"
#include "UiSystem/Framework/UiManager.h"
#include "engine-desktop/DesktopDisplay.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Scene/Scene.h"
#include "time/TimeControl/ITimeManager.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested.store(true);
}

using namespace Quorvel;

// The match's scope once the game scene has built it.
std::shared_ptr<Quor::DI::Container> MatchScope(Engine::SceneManager& scenes) {
    auto scene = scenes.GetSceneByName("GameScene");
    if (!scene) {
        return nullptr;
    }
    for (const auto& root : scene->RootObjects()) {
        if (auto* scope = root->GetComponent<Game::GameSceneScope>(); scope && scope->Container()) {
            return scope->Container();
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--data-dir") {
            data = argv[i + 1];
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: %s --data-dir <folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(data);
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    const auto assets = Testing::AssetsFolder();

    Engine::Desktop::WindowSettings settings;
    settings.ShaderFolder = assets / "Shaders";
    std::string error;
    auto window = Engine::Desktop::DesktopPlatform::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
        return 1;
    }
    Game::MatchWindow matchWindow{[ui = window.get()] { return ui->UiWantsPointer(); }};
    Application::ApplicationRun run(
        data, assets, 1.0f / 60.0f,
        [&matchWindow](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path path) {
            return Game::GameSceneScope::Builder(std::move(scenes), std::move(path), matchWindow);
        },
        Game::WindowControllers::MenuSceneScope::Builder,
        std::shared_ptr<Engine::IDisplay>(window->Display()));
    std::optional<Game::WindowControllers::HeadlessMatch> start = Game::WindowControllers::HeadlessMatch{
        Game::WindowControllers::HeadlessMatch::Kind::New, 5u, std::string("1"), 1};
    bool scripted = false;
    bool shown = false;
    long long framesSinceOrders = 0;
    while (!stopRequested.load() && !run.IsQuitRequested()) {
        window->PumpEvents(run.GetInput(), run.GetApplication());
        run.Step();
        window->Present(static_cast<float>(run.Time()));
        if (run.GetState() == Application::ApplicationRun::State::Failed) {
            std::fprintf(stderr, "start-up failed: %s\n", run.FailureMessage().c_str());
            return 1;
        }
        if (start && run.GetState() == Application::ApplicationRun::State::MenuOpen) {
            if (const auto refused = start->Start(run.Scenes())) {
                std::fprintf(stderr, "cannot start the match: %s\n", refused->c_str());
                return 1;
            }
            start.reset();
        }
        auto match = MatchScope(run.Scenes());
        if (!match) {
            continue;
        }
        auto setUp = match->TryResolve<Game::GameDataSetup>();
        if (!setUp || !setUp->IsFinished()) {
            continue;
        }
        auto session =
            match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
        if (!scripted) {
            scripted = true;
            // Only the script plays: the opponent stands still.
            match->Resolve<Bots::IBotOverrides>()->SetFreeze(true);
            match->Resolve<Quor::QuorTime::TimeControl::ITimeManager>()->SetTimeScale(8.0f);
        }
        auto local = session->Players()[0]->Superpower();
        auto opponent = session->Players()[1]->Superpower();
        // Once a second of game time at eight times the speed: every 7.5 frames of 1/60 s.
        if (opponent->IsAlive() && ++framesSinceOrders >= 8) {
            framesSinceOrders = 0;
            Testing::ScriptedOrders(*match, *local, *opponent);
        }
        auto ui = run.RootContainer() ? run.RootContainer()->TryResolve<UiSystem::UiManager>() : nullptr;
        auto* current = ui ? ui->CurrentWindow() : nullptr;
        if (!shown && current && current->Id() == "Ending" && current->IsVisible()) {
            shown = true;
            std::ofstream(data / "ending-shown") << "Ending\n";
            std::printf("The ending window is shown after %.0f s of play\n", run.Time());
            std::fflush(stdout);
        }
    }
    run.Shutdown();
    return 0;
}
