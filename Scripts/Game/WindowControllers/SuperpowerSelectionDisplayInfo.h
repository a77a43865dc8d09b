#pragma once

#include <memory>
#include <vector>

#include "Achievements/IUnlocksMonitor.h"
#include "Data/IMailUnlockables.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionDisplayInfo.h"

namespace Quorvel::Game::WindowControllers {

// One display entry per catalogue superpower, in catalogue order: its starting level on each
// research path, whether it is unlocked and whether the newsletter sign-up unlocks it.
class SuperpowerSelectionDisplayInfo final : public UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo {
public:
    SuperpowerSelectionDisplayInfo(
        const Superpowers::ISuperpowersReader& superpowers, const Achievements::IUnlocksMonitor* unlocks,
        const Data::IMailUnlockables* mail,
        std::shared_ptr<Superpowers::SuperpowerDisplayInfo::Progression> progression);

    const std::vector<Superpowers::SuperpowerDisplayInfo>& Items() const override { return items_; }
    const Superpowers::SuperpowerDisplayInfo* GetBySuperpowerId(int superpowerId) const override;

private:
    std::vector<Superpowers::SuperpowerDisplayInfo> items_;
};

}  // namespace Quorvel::Game::WindowControllers
