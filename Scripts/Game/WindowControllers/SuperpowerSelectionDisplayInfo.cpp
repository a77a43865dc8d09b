#include "Game/WindowControllers/SuperpowerSelectionDisplayInfo.h"

namespace Quorvel::Game::WindowControllers {

SuperpowerSelectionDisplayInfo::SuperpowerSelectionDisplayInfo(
    const Superpowers::ISuperpowersReader& superpowers, const Achievements::IUnlocksMonitor* unlocks,
    const Data::IMailUnlockables* mail,
    std::shared_ptr<Superpowers::SuperpowerDisplayInfo::Progression> progression) {
    for (const auto& entry : superpowers.AvailableSuperpowers()) {
        if (!entry) {
            continue;
        }
        Superpowers::SuperpowerDisplayInfo info;
        info.Id = entry->SuperpowerId();
        info.Name = entry->Name();
        for (const auto path : superpowers.ResearchPaths()) {
            info.ResearchLevels.push_back(entry->GetInitialResearchLevel(path));
        }
        info.IsUnlocked = unlocks && unlocks->IsSuperpowerUnlocked(entry->Name());
        info.Difficulty = entry->Difficulty();
        info.RequiresMail = mail && mail->IsSuperpowerUnlockableByMail(entry->Name());
        info.ProgressionData = progression;
        items_.push_back(std::move(info));
    }
}

const Superpowers::SuperpowerDisplayInfo* SuperpowerSelectionDisplayInfo::GetBySuperpowerId(
    int superpowerId) const {
    for (const auto& item : items_) {
        if (item.Id == superpowerId) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::Game::WindowControllers
