/*
 * Starts a match without any window by driving the same objects the menu uses. It finds the menu
 * scene's container, writes the requested superpower and opponent count into the shared
 * configuration, fills the superweapon slots through the selection controller and executes its
 * proceed command. A saved match takes a shorter path through the main menu controller. Each check
 * that fails ends the start with a reason, and an empty result means the start went through.
 */
#include "Game/WindowControllers/HeadlessMatch.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "Game/Config/IGameSessionConfig.h"
#include "Game/WindowControllers/MainMenuController.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Game/WindowControllers/SuperpowerSelectionController.h"
#include "Game/WindowControllers/SuperweaponSelectionController.h"
#include "Superpowers/ISuperpowersReader.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "engine/Random/RandomSource.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::WindowControllers {

using Utilities::Logging::QuorLog;

namespace {

// Logs the reason and hands the same text back, so a refusal is a single return statement in
// Start.
std::optional<std::string> Refuse(std::string reason) {
    QuorLog::Error(reason);
    return reason;
}

// The catalogue entry named by its id or its name.
std::shared_ptr<const Superpowers::ISuperpowerData> FindSuperpower(
    const Superpowers::ISuperpowersReader& catalogue, const std::string& idOrName) {
    // Text counts as an id only when the number takes up all of it: "3" looks up id 3, while "3rd"
    // stops at the "r" and is searched as a name. A number too large for an int is searched as a
    // name too.
    int id = 0;
    const char* end = idOrName.data() + idOrName.size();
    if (const auto [at, error] = std::from_chars(idOrName.data(), end, id);
        error == std::errc{} && at == end) {
        return catalogue.GetById(id);
    }
    for (const auto& entry : catalogue.AvailableSuperpowers()) {
        // The comparison is exact, including case, and the first match wins.
        if (entry && entry->Name() == idOrName) {
            return entry;
        }
    }
    return nullptr;
}

// Gives the ids and names as one line for the refusal message, for example "1 A, 2 B"; the
// separator is left out while the list is still empty.
std::string CatalogueList(const Superpowers::ISuperpowersReader& catalogue) {
    std::string list;
    for (const auto& entry : catalogue.AvailableSuperpowers()) {
        if (entry) {
            list += fmt::format("{}{} {}", list.empty() ? "" : ", ", entry->SuperpowerId(), entry->Name());
        }
    }
    return list;
}

}  // namespace

std::optional<std::string> HeadlessMatch::Start(const Engine::SceneManager& scenes) const {
    auto menu = MenuSceneScope::Find(scenes);
    auto config =
        menu ? menu->Resolve<Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>>()->Value()
             : nullptr;
    // A menu scene that is not there and a storage without a configuration both end here.
    if (!config) {
        return Refuse("The main menu has no match configuration to start a match from");
    }
    // Continuing returns before the superpower, opponents and seed are looked at, so they have no
    // effect on a saved match.
    if (What == Kind::Continue) {
        auto mainMenu = menu->Resolve<MainMenuController>();
        // Asked first because ContinueGame returns nothing: it would only log a warning, and the
        // caller could not tell that no match started.
        if (!mainMenu->HasSavedMatch()) {
            return Refuse("There is no saved match to continue");
        }
        mainMenu->ContinueGame();
        return std::nullopt;
    }
    if (Superpower) {
        const auto catalogue = menu->Resolve<Superpowers::ISuperpowersReader>();
        const auto chosen = FindSuperpower(*catalogue, *Superpower);
        if (!chosen) {
            return Refuse(fmt::format("There is no superpower {} in the catalogue; it holds {}", *Superpower,
                                      CatalogueList(*catalogue)));
        }
        config->SetSelectedSuperpower(chosen->SuperpowerId());
    }
    if (Opponents) {
        const auto [low, high] = menu->Resolve<SuperpowerSelectionController>()->EnemiesCountRange();
        // Both ends are allowed: with a range of 2 to 6, 2 and 6 pass while 1 and 7 are refused.
        if (*Opponents < low || *Opponents > high) {
            return Refuse(fmt::format("A match cannot have {} opponents: the menu allows {} to {}",
                                      *Opponents, low, high));
        }
        config->SetEnemiesCount(*Opponents);
    }
    // The player's picks in the superweapon selection: its first two usable items, in order.
    auto selection = menu->Resolve<SuperweaponSelectionController>();
    // Slots that are already set are kept, and the loop ends as soon as both are filled, so later
    // bindings are not tried.
    for (const auto& binding : menu->Resolve<Superweapons::SuperweaponsBindingsRepository>()->Bindings()) {
        if (selection->BothSlotsSet()) {
            break;
        }
        if (selection->IsUsable(binding.Superweapon)) {
            selection->SelectSuperweaponCommand()->Execute(binding.Superweapon);
        }
    }
    const auto& proceed = selection->ProceedCommand();
    if (!proceed->CanExecute()) {
        return Refuse("The superweapon selection cannot proceed: fewer than two superweapons are usable");
    }
    if (Seed) {
        // Seeded directly before proceeding, so that no earlier draw from the source can shift the
        // sequence the match is drawn from.
        menu->Resolve<Engine::RandomSource>()->Seed(*Seed);
    }
    proceed->Execute();
    return std::nullopt;
}

}  // namespace Quorvel::Game::WindowControllers
