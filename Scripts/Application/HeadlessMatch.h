#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "di/Container.h"

namespace Quorvel::Application {

// A match started without the menu's windows (from the command line, in the window or
// headless), the way the menu starts one: a configuration with the menu camera's position handed
// to the application controller (a new match with opponents drawn by the seeded random source, or
// the saved match to continue).
struct HeadlessMatch {
    enum class Kind { New, Continue };

    Kind What = Kind::New;
    // The random source's own seed when absent.
    std::optional<std::uint32_t> Seed;
    // The catalogue's first superpower when absent.
    std::optional<int> Superpower;
    // The " Superpowers" table's "Default Enemy Superpowers" when absent; never more than the
    // other superpowers of the catalogue.
    std::optional<int> Opponents;

    // Starts it in the application scope of a run whose main menu is open. Returns why it could
    // not start (logged as well): an unknown superpower, or no saved match to continue (the
    // menu then stays open); nothing when it started.
    std::optional<std::string> Start(Quor::DI::Container& root) const;
};

}  // namespace Quorvel::Application
