#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Achievements/IUnlocksMonitor.h"
#include "Application/IApplicationController.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "UiSystem/MenuWindows/ISuperweaponSelectionWindow.h"
#include "ads/IAdsCommandFactory.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Game::WindowControllers {

// The superweapon selection: the two slots, the superweapons an advertisement grants for this
// selection, and the start of a new match.
class SuperweaponSelectionController {
public:
    using ConfigStorage = Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>;

    struct Services {
        std::shared_ptr<ConfigStorage> Configs;
        std::shared_ptr<Application::IApplicationController> Application;
        std::shared_ptr<Achievements::IUnlocksMonitor> Unlocks;
        std::function<glm::vec3()> MenuCameraPosition;
        std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> Bindings;
        std::shared_ptr<UiSystem::MenuWindows::ISuperweaponSelectionWindow> Window;
        std::shared_ptr<Ads::IAdsCommandFactory> Ads;
        std::shared_ptr<Engine::IRandomSource> Random;
    };

    // Hands the window its commands and its weapon items.
    explicit SuperweaponSelectionController(Services services);

    // Unlocked, or granted by an advertisement for this selection.
    bool IsUsable(Rockets::WeaponType weapon) const;
    // A chosen weapon leaves its slot; another fills the first empty slot, if any.
    void SelectSuperweapon(Rockets::WeaponType weapon);
    void ClearSuperweapons();
    // The advertisement's reward: two random superweapons, locked ones first, fill the slots.
    void OnAdsWatched();
    bool BothSlotsSet() const;
    // Draws the opponents and starts the match; the configuration is then disposed.
    void StartGame();

    const std::vector<Rockets::WeaponType>& AdsUnlockedWeapons() const { return adsUnlockedWeapons_; }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& ProceedCommand() const { return proceed_; }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& ClearSuperweaponsCommand() const { return clear_; }
    const std::shared_ptr<Hotkeys::ConfigurableCommandOf<Rockets::WeaponType>>& SelectSuperweaponCommand()
        const {
        return select_;
    }

private:
    void InitWeaponsSelection();

    Services services_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> proceed_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> clear_;
    std::shared_ptr<Hotkeys::ConfigurableCommandOf<Rockets::WeaponType>> select_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds_;
    std::vector<Rockets::WeaponType> adsUnlockedWeapons_;
};

}  // namespace Quorvel::Game::WindowControllers
