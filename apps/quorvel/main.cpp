/*
 * Runs the game from the command line: it parses the options, finds the content and data folders,
 * opens a window if one is wanted and then drives the frame loop. Each pass takes in window
 * events, advances the ApplicationRun by one step and presents the result; a headless run only
 * steps. Quit signals reach the loop through one atomic flag. A match asked for on the command
 * line waits until the main menu is open. Once the run exists, the exits below call Shutdown()
 * before they return, and the exit code tells whether start-up got as far as the menu.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "Application/ApplicationRun.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#ifdef QUORVEL_DESKTOP
#include "engine-desktop/DesktopDisplay.h"
#include "engine-desktop/DesktopPlatform.h"
#if QUORVEL_DEVELOPER_TOOLS
#include "DeveloperConsoleView.h"
#endif
#include "engine-desktop/SdlMixerBackend.h"
#endif
#include "engine/Storage/PersistentDataFolder.h"
#include "quorvel/AssetsFolder.h"

namespace {

// Set by the quit signals; the frame loop takes it up. A lock-free flag is all a handler may touch.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Can interrupt the program at almost any point, so it only stores the flag and leaves saving and
// quitting to the loop. A repeated signal stores the same value again and changes nothing.
extern "C" void RequestStop(int) {
    stopRequested.store(true);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quorvel: a real-time strategy game of nuclear war on a rotating globe."};
    app.set_version_flag("-v,--version", std::string("quorvel ") + QUORVEL_VERSION);

    bool headless = false;
    bool unpaced = false;
    std::string dataDir;
    std::string assetsDir;
    // Left empty, there is no limit. A limit of 0 differs from that: no count is below it, so the
    // loop body is not entered.
    std::optional<long long> frames;
    bool newMatch = false;
    bool continueMatch = false;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> superpower;
    std::optional<int> opponents;
    auto* headlessFlag = app.add_flag("--headless", headless,
                                      "Run without a window (the game's logic only, as the tests run it)");
    app.add_flag("--unpaced", unpaced,
                 "With --headless: fixed frames of 1/60 s run back to back, as fast as the machine allows, "
                 "instead of 60 a second in real time")
        ->needs(headlessFlag);
    app.add_option("--data-dir", dataDir, "Folder for saved progress, the saved match and the log");
    app.add_option(
        "--assets", assetsDir,
        "Folder of the game's content (default: Assets beside the executable, else the installed one)");
    app.add_option("--frames", frames,
                   "Stop after this many frames and exit (otherwise run until interrupted); a match "
                   "running then is saved first, as when the system suspends the game")
        ->check(CLI::NonNegativeNumber);
    auto* newMatchFlag = app.add_flag(
        "--new-match", newMatch,
        "Start a new match as soon as the main menu is open, as the menu does (in the window, or without one "
        "with --headless)");
    app.add_flag(
           "--continue", continueMatch,
           "Continue the saved match as soon as the main menu is open, as the menu does (without one the "
           "menu stays open)")
        ->excludes(newMatchFlag);
    app.add_option("--seed", seed,
                   "With --new-match: the seed of the match (its opponents and every roll); without it each "
                   "run draws its own")
        ->needs(newMatchFlag);
    app.add_option(
           "--superpower", superpower,
           "With --new-match: the player's superpower by catalogue id or by name, as 3 or WesternEurope "
           "(default: the catalogue's first); an unknown one is refused with the catalogue's ids and names")
        ->needs(newMatchFlag);
    app.add_option("--opponents", opponents,
                   "With --new-match: how many computer opponents (default: the data tables' default); as "
                   "in the menu, from the tables' minimum to the smaller of their maximum and the unlocked "
                   "superpowers + 2, any other number is refused")
        ->check(CLI::NonNegativeNumber)
        ->needs(newMatchFlag);

    // Returns from main on a bad option and also after --help or --version, so code that creates
    // folders or windows belongs below this point.
    CLI11_PARSE(app, argc, argv);

    std::filesystem::path assets;
    try {
        // A failure to find the content is reported here and ends the program before the data
        // folder is opened or a window appears.
        assets = Quorvel::App::FindAssetsFolder(Quorvel::App::ExecutableFolder(argv[0]), assetsDir,
                                                QUORVEL_INSTALLED_DATA_FROM_BIN);
    } catch (const std::exception& e) {
        fmt::print(stderr, "quorvel: cannot find the game's content: {}\n", e.what());
        return EXIT_FAILURE;
    }

    std::filesystem::path dataPath;
    try {
        dataPath = Quorvel::Engine::PersistentDataFolder::Open(dataDir).Path();
    } catch (const std::exception& e) {
        fmt::print(stderr, "quorvel: cannot use the persistent data folder: {}\n", e.what());
        return EXIT_FAILURE;
    }

    // A logout, a shutdown or Ctrl-C: the desktop closing the application.
    for (int quitSignal : {SIGINT, SIGTERM, SIGHUP}) {
        // Installed before the window and the run are built, so a signal during start-up stays in
        // the flag until the first pass of the loop reads it.
        std::signal(quitSignal, RequestStop);
    }

#ifdef QUORVEL_DESKTOP
    // Declared before matchWindow and run, so it is destroyed after both. They depend on that:
    // matchWindow keeps a raw pointer to the window and run is given its display.
    std::unique_ptr<Quorvel::Engine::Desktop::DesktopPlatform> window;
    if (!headless) {
        Quorvel::Engine::Desktop::WindowSettings settings;
        settings.ShaderFolder = assets / "Shaders";
        std::string error;
        window = Quorvel::Engine::Desktop::DesktopPlatform::Open(settings, error);
        if (!window) {
            fmt::print(stderr, "quorvel: cannot open a window: {}. Run with --headless to play without one\n",
                       error);
            return EXIT_FAILURE;
        }
#if QUORVEL_DEVELOPER_TOOLS
        window->SetOverlay(Quorvel::Apps::DrawDeveloperTools);
#endif
    }
#else
    if (!headless) {
        fmt::print(stderr, "quorvel: this build has no window; run with --headless\n");
        return EXIT_FAILURE;
    }
#endif

    // Stays empty without a window. It must be declared before run, since the scene builder passed
    // there holds a reference to it and reads it whenever a game scene is built.
    std::optional<Quorvel::Game::MatchWindow> matchWindow;
#ifdef QUORVEL_DESKTOP
    if (window) {
        matchWindow = Quorvel::Game::MatchWindow{[ui = window.get()] { return ui->UiWantsPointer(); }};
    }
#endif
    // An --unpaced run gets a fixed frame time, so 600 frames stand for 10 seconds of play however
    // fast they are computed. Otherwise no fixed time is passed.
    Quorvel::Application::ApplicationRun run(
        dataPath, assets, unpaced ? std::optional<float>(1.0f / 60.0f) : std::nullopt,
        [&matchWindow](std::weak_ptr<Quorvel::Engine::SceneManager> scenes, std::filesystem::path path) {
            return Quorvel::Game::GameSceneScope::Builder(std::move(scenes), std::move(path), matchWindow);
        },
        Quorvel::Game::WindowControllers::MenuSceneScope::Builder,
#ifdef QUORVEL_DESKTOP
        window ? std::shared_ptr<Quorvel::Engine::IDisplay>(window->Display()) : nullptr
#else
        nullptr
#endif
    );
#ifdef QUORVEL_DESKTOP
    if (window) {
        // Without a sound device the game runs silent; it never fails to start for want of one.
        std::string audioError;
        if (auto device = Quorvel::Engine::Desktop::SdlMixerBackend::Open(audioError)) {
            run.GetAudio().SetBackend(std::move(device));
        } else {
            fmt::print(stderr, "quorvel: no sound device ({}); playing silent\n", audioError);
        }
    }
    // The window's player reads the tutorial pages; a headless run shows none.
    run.GetApplication().SetHasPlayer(window != nullptr);
    if (window) {
        run.GetApplication().SetUrlOpener(Quorvel::Engine::Desktop::OpenUrlInBrowser);
    }
#endif
    using State = Quorvel::Application::ApplicationRun::State;
    // Holds the request until the menu is open. The parser refuses --new-match together with
    // --continue, so testing newMatch alone is enough to pick the kind.
    std::optional<Quorvel::Game::WindowControllers::HeadlessMatch> match;
    if (newMatch || continueMatch) {
        match = Quorvel::Game::WindowControllers::HeadlessMatch{
            newMatch ? Quorvel::Game::WindowControllers::HeadlessMatch::Kind::New
                     : Quorvel::Game::WindowControllers::HeadlessMatch::Kind::Continue,
            seed, superpower, opponents};
    }
    // Both limits are tested before each frame, so with --frames 3 the third completed step is the
    // last one.
    while (!run.IsQuitRequested() && (!frames || static_cast<long long>(run.FrameCount()) < *frames)) {
        if (stopRequested.load()) {
            // Quits as closing the window does: a running match saves itself first.
            run.GetApplication().Quit();
            continue;
        }
#ifdef QUORVEL_DESKTOP
        if (window) {
            // Events are pumped before the step so that this frame already acts on them, and the
            // picture is presented after it so that it shows their effect.
            window->PumpEvents(run.GetInput(), run.GetApplication());
        }
#endif
        run.Step();
#ifdef QUORVEL_DESKTOP
        if (window) {
            window->Present(static_cast<float>(run.Time()));
        }
#endif
        if (run.GetState() == State::Failed) {
            // Copied before Shutdown(), because the message is printed only after the run has been
            // taken down.
            const std::string reason = run.FailureMessage();
            run.Shutdown();
            fmt::print(stderr, "quorvel: start-up failed: {}\n", reason);
            return EXIT_FAILURE;
        }
        if (match && run.GetState() == State::MenuOpen) {
            // Tried once: the request is dropped after the first attempt, whether or not it
            // succeeded. A refused new match ends the program with the reason, while a refused
            // --continue leaves the menu open and the loop running. The kind is read before
            // reset() clears it.
            const auto refused = match->Start(run.Scenes());
            const bool fatal =
                refused && match->What == Quorvel::Game::WindowControllers::HeadlessMatch::Kind::New;
            match.reset();
            if (fatal) {
                run.Shutdown();
                fmt::print(stderr, "quorvel: cannot start the match: {}\n", *refused);
                return EXIT_FAILURE;
            }
        }
    }
    if (frames && static_cast<long long>(run.FrameCount()) >= *frames) {
        // As a suspension: the running match saves itself.
        run.GetApplication().SetPaused(true);
    }
    // Both answers are taken before Shutdown(), so they describe the run as the loop left it.
    const bool menuOpen = run.GetState() == State::MenuOpen;
    // Closing the window or a quit signal.
    const bool interrupted = run.IsQuitRequested();
    run.Shutdown();
    // Reaching the frame limit before the menu counts as a failure, so a short --frames run can
    // serve as a start-up check. Being told to quit early does not.
    if (!menuOpen && !interrupted) {
        fmt::print(stderr, "quorvel: start-up did not reach the main menu within {} frames\n",
                   run.FrameCount());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
