#pragma once

#include <string>
#include <vector>

#include "Superpowers/SuperpowerDisplayInfo.h"
#include "reactive/Event.h"

namespace Quorvel::UiSystem::MenuWindows {

// What the match configuration shows in the superpower selection window.
class ISuperpowerSelectionWindow {
public:
    virtual ~ISuperpowerSelectionWindow() = default;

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
