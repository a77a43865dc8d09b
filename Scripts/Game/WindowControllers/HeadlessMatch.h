#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Scene/SceneManager.h"

namespace Quorvel::Game::WindowControllers {

// A match started without the menu's windows, through the menu's own configuration and
// controllers: a new match as the superweapon selection's proceed button starts it (the first
// two usable superweapons of the selection picked, the opponents drawn by the menu's random
// source, their superweapons from the bindings), or the saved match as the main menu's Continue.
struct HeadlessMatch {
    enum class Kind { New, Continue };

    Kind What = Kind::New;
    // The menu random source's seed when absent.
    std::optional<std::uint32_t> Seed;
    // A catalogue id ("3") or a superpower's name ("WesternEurope"); the catalogue's first
    // superpower when absent.
    std::optional<std::string> Superpower;
    // The " Superpowers" table's "Default Enemy Superpowers" when absent; otherwise within the
    // enemy counts the menu offers.
    std::optional<int> Opponents;

    // Starts it from the menu scene of a run whose main menu is open. Returns why it could not
    // start (logged as well): no menu configuration, an unknown superpower (the message lists the
    // catalogue), a number of opponents the menu does not offer, fewer than two usable
    // superweapons, or no saved match to continue (the menu then stays open); nothing when it
    // started.
    std::optional<std::string> Start(const Engine::SceneManager& scenes) const;
};

}  // namespace Quorvel::Game::WindowControllers
