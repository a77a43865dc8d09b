#pragma once

#include <memory>
#include <utility>

#include "Achievements/IUnlocksMonitor.h"
#include "Data/IMailUnlockables.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionWindow.h"
#include "ads/IAdsCommandFactory.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::WindowControllers {

// The superpower selection: the superpower, the number of enemies, hardcore mode and the
// bonus research an advertisement grants, all written into the match configuration.
class SuperpowerSelectionController final : public Quor::Reactive::IDisposable {
public:
    using ConfigStorage = Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>;

    // The " Superpowers" and "Ads" values the rules read.
    struct Limits {
        int MinEnemiesCount = 0;
        int MaxEnemiesCount = 0;
        int MinHardcoreEnemiesCount = 0;
        int AdsBonusResearchCount = 0;
    };

    struct Services {
        std::shared_ptr<ConfigStorage> Configs;
        std::shared_ptr<const Superpowers::ISuperpowersReader> Superpowers;
        std::shared_ptr<Achievements::IUnlocksMonitor> Unlocks;
        std::shared_ptr<const Data::IMailUnlockables> MailUnlockables;
        std::shared_ptr<Engine::IRandomSource> Random;
        std::shared_ptr<UiSystem::MenuWindows::ISuperpowerSelectionWindow> Window;
        std::shared_ptr<Ads::IAdsCommandFactory> Ads;
    };

    // Hands the window its commands.
    SuperpowerSelectionController(Services services, Limits limits);

    // Selects the next (+1) or previous (-1) superpower that is unlocked or unlockable by
    // the newsletter sign-up, wrapping; the bonus research is discarded in every case.
    void SwitchSuperpower(int offset);
    bool CanChangeEnemyCount(int delta) const;
    // The enemy counts the menu offers: from " Superpowers" "Min Enemies Count" to the smaller
    // of the unlocked superpowers + 2, "Max Enemies Count" and the other superpowers of the
    // catalogue.
    std::pair<int, int> EnemiesCountRange() const;
    // Hardcore mode stays on only while it is still allowed.
    void ChangeEnemyCount(int delta);
    bool CanToggleHardcore() const;
    void ToggleHardcore();
    // The advertisement's reward: the bonus counters are drawn afresh.
    void OnAdsWatched();

    void Dispose() override { added_.Dispose(); }

    const std::shared_ptr<Hotkeys::ConfigurableCommand>& NextSuperpowerCommand() const { return next_; }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& PreviousSuperpowerCommand() const {
        return previous_;
    }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& IncreaseEnemyCountCommand() const {
        return increase_;
    }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& DecreaseEnemyCountCommand() const {
        return decrease_;
    }
    const std::shared_ptr<Hotkeys::ConfigurableCommand>& ToggleHardcoreCommand() const {
        return toggleHardcore_;
    }

private:
    int NextSelectable(int current, int offset) const;
    bool Selectable(int position) const;
    void NotifyCommands();
    static void ClearBonus(Config::IGameSessionConfig& config);

    Services services_;
    Limits limits_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> next_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> previous_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> increase_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> decrease_;
    std::shared_ptr<Hotkeys::ConfigurableCommand> toggleHardcore_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds_;
    Quor::Reactive::Subscription added_;
};

}  // namespace Quorvel::Game::WindowControllers
