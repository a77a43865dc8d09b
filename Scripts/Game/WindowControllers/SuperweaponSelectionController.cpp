/*
 * Fills the superweapon slots of the current match configuration, by hand through
 * SelectSuperweapon or by reward through OnAdsWatched, and starts the match from them. Each change
 * of the slots made here is followed by a notification of the proceed command, whose condition is
 * BothSlotsSet. The weapons granted by an advertisement are kept here and not in the
 * configuration, and IsUsable adds them to the unlocked ones.
 */
#include "Game/WindowControllers/SuperweaponSelectionController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "logging/QuorLog.h"

namespace Quorvel::Game::WindowControllers {

using Rockets::WeaponType;
using Utilities::Logging::QuorLog;

SuperweaponSelectionController::SuperweaponSelectionController(Services services)
    : services_(std::move(services)) {
    if (!services_.Random) {
        services_.Random = std::make_shared<Engine::RandomSource>();
    }
    proceed_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { StartGame(); },
                                                              [this] { return BothSlotsSet(); });
    clear_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { ClearSuperweapons(); });
    select_ = std::make_shared<Hotkeys::ConfigurableCommandOf<WeaponType>>(
        [this](WeaponType weapon) { SelectSuperweapon(weapon); });
    if (services_.Ads) {
        Ads::AdsCallbacks callbacks;
        callbacks.AdsReward = [this] { OnAdsWatched(); };
        watchAds_ =
            services_.Ads->Create(Analytics::AnalyticsEventID::AdsRandomSuperweapon, std::move(callbacks));
    }
    if (auto& window = services_.Window) {
        window->SetProceedCommand(proceed_);
        window->SetClearSuperweaponsCommand(clear_);
        window->SetWatchAdsCommand(watchAds_);
    }
    // Comes last because the window is given the select command, which has to exist by now.
    InitWeaponsSelection();
}

void SuperweaponSelectionController::InitWeaponsSelection() {
    if (services_.Window) {
        services_.Window->InitWeaponsSelection(select_,
                                               [this](WeaponType weapon) { return IsUsable(weapon); });
    }
}

bool SuperweaponSelectionController::IsUsable(WeaponType weapon) const {
    return (services_.Unlocks && services_.Unlocks->IsSuperweaponUnlocked(weapon)) ||
           std::find(adsUnlockedWeapons_.begin(), adsUnlockedWeapons_.end(), weapon) !=
               adsUnlockedWeapons_.end();
}

void SuperweaponSelectionController::SelectSuperweapon(WeaponType weapon) {
    auto config = services_.Configs->Value();
    if (!config) {
        return;
    }
    auto& slots = config->SelectedSuperweapons();
    // Looking for the weapon itself comes before looking for an empty slot; otherwise a second
    // click would put the same weapon into both slots. From {A, None}, choosing A gives {None,
    // None} and choosing B gives {A, B}; choosing C then changes nothing.
    for (std::size_t i = 0; i < slots.Count(); ++i) {
        if (slots[i] == weapon) {
            slots.Set(i, WeaponType::None);
            proceed_->NotifyCanExecuteChanged();
            return;
        }
    }
    for (std::size_t i = 0; i < slots.Count(); ++i) {
        if (slots[i] == WeaponType::None) {
            slots.Set(i, weapon);
            proceed_->NotifyCanExecuteChanged();
            return;
        }
    }
}

void SuperweaponSelectionController::ClearSuperweapons() {
    if (auto config = services_.Configs->Value()) {
        auto& slots = config->SelectedSuperweapons();
        for (std::size_t i = 0; i < slots.Count(); ++i) {
            slots.Set(i, WeaponType::None);
        }
    }
    // The grants go with the slots, even when there is no configuration, so that IsUsable falls
    // back to the unlocked weapons alone.
    adsUnlockedWeapons_.clear();
    proceed_->NotifyCanExecuteChanged();
}

void SuperweaponSelectionController::OnAdsWatched() {
    // A new reward replaces the previous grants instead of adding to them.
    adsUnlockedWeapons_.clear();
    std::vector<WeaponType> locked;
    std::vector<WeaponType> unlocked;
    if (services_.Bindings) {
        for (const auto& binding : services_.Bindings->Bindings()) {
            const bool isUnlocked =
                services_.Unlocks && services_.Unlocks->IsSuperweaponUnlocked(binding.Superweapon);
            (isUnlocked ? unlocked : locked).push_back(binding.Superweapon);
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        // The pool is chosen again for each slot. With one locked and four unlocked weapons, the
        // first draw takes the locked one and the second comes from the unlocked ones.
        auto& from = locked.empty() ? unlocked : locked;
        if (from.empty()) {
            break;
        }
        const auto k = static_cast<std::size_t>(services_.Random->Range(0, static_cast<int>(from.size())));
        adsUnlockedWeapons_.push_back(from[k]);
        // Removing the drawn entry keeps the second draw from picking it again.
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Called again after the grants are complete, so that the window receives its items anew with
    // the granted weapons usable.
    InitWeaponsSelection();
    if (auto config = services_.Configs->Value()) {
        auto& slots = config->SelectedSuperweapons();
        // Stops at the shorter of the two lists; with fewer than two grants the remaining slots
        // keep their weapons.
        for (std::size_t i = 0; i < slots.Count() && i < adsUnlockedWeapons_.size(); ++i) {
            slots.Set(i, adsUnlockedWeapons_[i]);
        }
    }
    proceed_->NotifyCanExecuteChanged();
}

bool SuperweaponSelectionController::BothSlotsSet() const {
    auto config = services_.Configs->Value();
    // The count is checked first because both slots are read by index below.
    if (!config || config->SelectedSuperweapons().Count() < 2) {
        return false;
    }
    const auto& slots = config->SelectedSuperweapons();
    return slots[0] != WeaponType::None && slots[1] != WeaponType::None;
}

void SuperweaponSelectionController::StartGame() {
    auto config = services_.Configs->Value();
    if (!config) {
        QuorLog::Error("There is no match configuration to start");
        return;
    }
    // The camera position is optional; without a source the configuration keeps the one it has.
    if (services_.MenuCameraPosition) {
        config->SetCameraPosition(services_.MenuCameraPosition());
    }
    // The opponents have to be drawn before the application receives the configuration, and
    // disposal comes after that call because the call still needs it.
    config->SetRandomOpponents();
    services_.Application->StartGame(config);
    config->Dispose();
}

}  // namespace Quorvel::Game::WindowControllers
