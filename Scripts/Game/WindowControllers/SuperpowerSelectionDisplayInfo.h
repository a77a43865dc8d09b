#pragma once

#include <memory>
#include <vector>

#include "Achievements/ISuperpowerAchievementsProvider.h"
#include "Achievements/IUnlocksMonitor.h"
#include "Data/IMailUnlockables.h"
#include "Progression/IProgressionNotifier.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionDisplayInfo.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Game::WindowControllers {

// One display entry per catalogue superpower, in catalogue order: its starting level on each
// research path, its achievements, whether it is unlocked and whether the newsletter sign-up unlocks it. Made
// again after every change of the player's progress (a win that unlocks, the sign-up), so the next showing of
// the selection shows it.
class SuperpowerSelectionDisplayInfo final : public UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo,
                                             public Quor::Reactive::IDisposable {
public:
    SuperpowerSelectionDisplayInfo(
        std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
        std::shared_ptr<const Achievements::IUnlocksMonitor> unlocks,
        std::shared_ptr<const Data::IMailUnlockables> mail,
        std::shared_ptr<Superpowers::SuperpowerDisplayInfo::Progression> progression,
        std::shared_ptr<Progression::IProgressionNotifier> notifier = nullptr,
        std::shared_ptr<Achievements::ISuperpowerAchievementsProvider> achievements = nullptr);
    ~SuperpowerSelectionDisplayInfo() override { Dispose(); }
    // Stops following the progress.
    void Dispose() override;

    const std::vector<Superpowers::SuperpowerDisplayInfo>& Items() const override { return items_; }
    const Superpowers::SuperpowerDisplayInfo* GetBySuperpowerId(int superpowerId) const override;

private:
    void UpdateDisplayInfo();

    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    std::shared_ptr<const Achievements::IUnlocksMonitor> unlocks_;
    std::shared_ptr<const Data::IMailUnlockables> mail_;
    std::shared_ptr<Superpowers::SuperpowerDisplayInfo::Progression> progression_;
    std::shared_ptr<Progression::IProgressionNotifier> notifier_;
    std::shared_ptr<Achievements::ISuperpowerAchievementsProvider> achievements_;
    Quor::Reactive::HandlerId following_ = 0;
    std::vector<Superpowers::SuperpowerDisplayInfo> items_;
};

}  // namespace Quorvel::Game::WindowControllers
