/*
 * Turns menu commands into changes of the match configuration that is current in the storage. Each
 * method fetches that configuration again when it runs and does nothing, or answers false, when
 * there is none. The availability conditions depend on the configuration, so its arrival in the
 * storage and a change of the enemy count both lead to NotifyCommands. Switching the superpower
 * goes through NextSelectable and then empties the bonus research that OnAdsWatched may have
 * filled.
 */
#include "Game/WindowControllers/SuperpowerSelectionController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Quorvel::Game::WindowControllers {

SuperpowerSelectionController::SuperpowerSelectionController(Services services, Limits limits)
    : services_(std::move(services)), limits_(limits) {
    if (!services_.Random) {
        services_.Random = std::make_shared<Engine::RandomSource>();
    }
    // The commands and the advertisement callback capture this controller by plain pointer, so
    // they may only run while it is alive.
    next_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { SwitchSuperpower(1); });
    previous_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { SwitchSuperpower(-1); });
    increase_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { ChangeEnemyCount(1); },
                                                               [this] { return CanChangeEnemyCount(1); });
    decrease_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { ChangeEnemyCount(-1); },
                                                               [this] { return CanChangeEnemyCount(-1); });
    toggleHardcore_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { ToggleHardcore(); },
                                                                     [this] { return CanToggleHardcore(); });
    if (services_.Ads) {
        Ads::AdsCallbacks callbacks;
        callbacks.AdsReward = [this] { OnAdsWatched(); };
        watchAds_ =
            services_.Ads->Create(Analytics::AnalyticsEventID::AdsBonusResearch, std::move(callbacks));
    }
    // A new configuration can change the answer of each condition above, so the buttons are asked
    // to check again as soon as one is stored.
    added_ = services_.Configs->Added().Subscribe(
        [this](const std::shared_ptr<Config::IGameSessionConfig>&) { NotifyCommands(); });
    if (auto& window = services_.Window) {
        window->SetNextSuperpowerCommand(next_);
        window->SetPreviousSuperpowerCommand(previous_);
        window->SetToggleHardcoreModeCommand(toggleHardcore_);
        window->InitEnemyCountChanging(increase_, decrease_);
        // Without an advertisement factory the command is null, and the window is handed that
        // null.
        window->SetWatchAdsCommand(watchAds_);
    }
}

void SuperpowerSelectionController::SwitchSuperpower(int offset) {
    auto config = services_.Configs->Value();
    if (!config) {
        return;
    }
    const auto& all = services_.Superpowers->AvailableSuperpowers();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& entry) {
        return entry && entry->SuperpowerId() == config->SelectedSuperpower();
    });
    // A selected id that is not in the catalogue leaves the selection as it is; the bonus is
    // cleared all the same.
    if (found != all.end()) {
        const int next = NextSelectable(static_cast<int>(found - all.begin()), offset);
        config->SetSelectedSuperpower(all[static_cast<std::size_t>(next)]->SuperpowerId());
    }
    ClearBonus(*config);
}

void SuperpowerSelectionController::ClearBonus(Config::IGameSessionConfig& config) {
    // Entry by entry, so that every research row of the window follows.
    auto& bonus = config.BonusResearch();
    for (std::size_t i = 0; i < bonus.Count(); ++i) {
        bonus.Set(i, 0);
    }
}

// Walks from the current position in steps of offset and returns the first selectable position.
// When no other one qualifies it returns current, so the caller always gets a valid index for a
// valid input.
int SuperpowerSelectionController::NextSelectable(int current, int offset) const {
    if (current < 0) {
        return -1;
    }
    const int count = static_cast<int>(services_.Superpowers->AvailableSuperpowers().size());
    for (int k = 1; k < count; ++k) {
        // The second modulo keeps the index positive, since % in C++ takes the sign of the
        // dividend. With 5 superpowers, current 0 and offset -1, the first step gives -1 % 5 = -1,
        // then (-1 + 5) % 5 = 4, the last entry.
        const int position = ((current + offset * k) % count + count) % count;
        if (position == current) {
            break;
        }
        if (Selectable(position)) {
            return position;
        }
    }
    return current;
}

bool SuperpowerSelectionController::Selectable(int position) const {
    const auto& entry = services_.Superpowers->AvailableSuperpowers()[static_cast<std::size_t>(position)];
    if (!entry) {
        return false;
    }
    // A missing service counts as a no, so with neither of them nothing is selectable and the
    // selection stays put.
    return (services_.Unlocks && services_.Unlocks->IsSuperpowerUnlocked(entry->Name())) ||
           (services_.MailUnlockables &&
            services_.MailUnlockables->IsSuperpowerUnlockableByMail(entry->Name()));
}

bool SuperpowerSelectionController::CanChangeEnemyCount(int delta) const {
    auto config = services_.Configs->Value();
    if (!config) {
        return false;
    }
    // Tests the count as it would be after the change, both ends included. When the range is empty
    // because its upper end lies below the minimum, neither direction is possible.
    const int count = config->EnemiesCount() + delta;
    const auto [low, high] = EnemiesCountRange();
    return count >= low && count <= high;
}

std::pair<int, int> SuperpowerSelectionController::EnemiesCountRange() const {
    const int unlocked = services_.Unlocks ? services_.Unlocks->UnlockedSuperpowersCount() : 0;
    // Never more opponents than the catalogue has other superpowers to draw them from.
    const int others =
        std::max(0, static_cast<int>(services_.Superpowers->AvailableSuperpowers().size()) - 1);
    // For example, 3 unlocked superpowers, a maximum of 6 and a catalogue of 5 give min(5, 6, 4) =
    // 4 as the upper end.
    return {limits_.MinEnemiesCount, std::min({unlocked + 2, limits_.MaxEnemiesCount, others})};
}

void SuperpowerSelectionController::ChangeEnemyCount(int delta) {
    auto config = services_.Configs->Value();
    if (!config) {
        return;
    }
    // The change is applied as given; the range is kept by CanChangeEnemyCount, the condition of
    // both commands.
    config->SetEnemiesCount(config->EnemiesCount() + delta);
    // Has to follow the new count, because CanToggleHardcore reads it back from the configuration.
    // With a hardcore minimum of 3, going from 3 to 2 switches the mode off, and going back to 3
    // does not switch it on again.
    config->SetHardcoreMode(config->HardcoreMode() && CanToggleHardcore());
    NotifyCommands();
}

bool SuperpowerSelectionController::CanToggleHardcore() const {
    auto config = services_.Configs->Value();
    return config && config->EnemiesCount() >= limits_.MinHardcoreEnemiesCount;
}

void SuperpowerSelectionController::ToggleHardcore() {
    if (auto config = services_.Configs->Value()) {
        config->SetHardcoreMode(!config->HardcoreMode());
    }
}

void SuperpowerSelectionController::OnAdsWatched() {
    auto config = services_.Configs->Value();
    if (!config) {
        return;
    }
    ClearBonus(*config);
    auto& bonus = config->BonusResearch();
    // Each round adds one point to a randomly drawn entry, and an entry may be drawn more than
    // once. Three rounds drawing 0, 2 and 0 leave 2 points on entry 0 and 1 on entry 2. An empty
    // list ends the loop before a draw from an empty range.
    for (int i = 0; i < limits_.AdsBonusResearchCount && !bonus.Empty(); ++i) {
        const auto k = static_cast<std::size_t>(services_.Random->Range(0, static_cast<int>(bonus.Count())));
        bonus.Set(k, bonus[k] + 1);
    }
}

void SuperpowerSelectionController::NotifyCommands() {
    increase_->NotifyCanExecuteChanged();
    decrease_->NotifyCanExecuteChanged();
    toggleHardcore_->NotifyCanExecuteChanged();
}

}  // namespace Quorvel::Game::WindowControllers
