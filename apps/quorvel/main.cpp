#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/Storage/PersistentDataFolder.h"

int main(int argc, char** argv) {
    CLI::App app{"Quorvel: a real-time strategy game of nuclear war on a rotating globe."};
    app.set_version_flag("-v,--version", std::string("quorvel ") + QUORVEL_VERSION);

    bool headless = false;
    std::string dataDir;
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--data-dir", dataDir, "Folder for saved progress, the saved match and the log");

    CLI11_PARSE(app, argc, argv);

    try {
        Quorvel::Engine::PersistentDataFolder::Open(dataDir);
    } catch (const std::exception& e) {
        fmt::print(stderr, "quorvel: cannot use the persistent data folder: {}\n", e.what());
        return EXIT_FAILURE;
    }

    fmt::print("quorvel {}: nothing to play yet in this build.\n", QUORVEL_VERSION);
    return EXIT_SUCCESS;
}
