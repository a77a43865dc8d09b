#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Superpowers/SuperpowerDisplayInfo.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/Fwd.h"

namespace Quorvel::UiSystem::MenuWindows {

// The superpower selection window: its buttons' commands and what the match configuration shows.
class ISuperpowerSelectionWindow {
public:
    using CommandPointer = std::shared_ptr<Quor::MVRP::Command::ICommand>;

    virtual ~ISuperpowerSelectionWindow() = default;

    virtual void SetNextSuperpowerCommand(CommandPointer command) = 0;
    virtual void SetPreviousSuperpowerCommand(CommandPointer command) = 0;
    virtual void SetToggleHardcoreModeCommand(CommandPointer command) = 0;
    // The enemy count's plus and minus buttons.
    virtual void InitEnemyCountChanging(CommandPointer increase, CommandPointer decrease) = 0;
    virtual void SetWatchAdsCommand(CommandPointer command) = 0;

    // The selected superpower's display information, with that of every superpower.
    virtual void OnSelectedSuperpowerChanged(const Superpowers::SuperpowerDisplayInfo& selected,
                                             const std::vector<Superpowers::SuperpowerDisplayInfo>& all) = 0;
    virtual void UpdateCurrentEnemiesCount(int count) = 0;
    // Research row `index`: the superpower's starting level on that path and the bonus on top.
    virtual void UpdateBonusResearch(int index, int baseLevel, int bonus) = 0;
    // The hardcore toggle's state and the term key of its label.
    virtual void OnHardcoreModeChanged(bool isOn, const std::string& labelTerm) = 0;
    // Raised when the window's opening transition has finished.
    virtual Quor::Reactive::Event<>& EnterTransitionFinished() = 0;
};

}  // namespace Quorvel::UiSystem::MenuWindows
