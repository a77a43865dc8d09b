/*
 * Builds a list of display entries from the catalogue, the unlock services and the achievements,
 * and answers lookups from that list. The constructor fills it once and then registers for
 * progress updates, each of which rebuilds it from scratch. Pointers and references into the list
 * therefore last only until the next rebuild.
 */
#include "Game/WindowControllers/SuperpowerSelectionDisplayInfo.h"

namespace Quorvel::Game::WindowControllers {

SuperpowerSelectionDisplayInfo::SuperpowerSelectionDisplayInfo(
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
    std::shared_ptr<const Achievements::IUnlocksMonitor> unlocks,
    std::shared_ptr<const Data::IMailUnlockables> mail,
    std::shared_ptr<Superpowers::SuperpowerDisplayInfo::Progression> progression,
    std::shared_ptr<Progression::IProgressionNotifier> notifier,
    std::shared_ptr<Achievements::ISuperpowerAchievementsProvider> achievements)
    : superpowers_(std::move(superpowers)),
      unlocks_(std::move(unlocks)),
      mail_(std::move(mail)),
      progression_(std::move(progression)),
      notifier_(std::move(notifier)),
      achievements_(std::move(achievements)) {
    UpdateDisplayInfo();
    if (notifier_) {
        // The handler captures this object by plain pointer, which is why the destructor has to
        // end the registration through Dispose.
        following_ = notifier_->AddProgressionUpdated([this] { UpdateDisplayInfo(); });
    }
}

void SuperpowerSelectionDisplayInfo::Dispose() {
    // Zero means not registered. Resetting the id below makes a second call harmless, such as the
    // destructor's after an explicit Dispose. The entries stay readable.
    if (notifier_ && following_ != 0) {
        notifier_->RemoveProgressionUpdated(following_);
    }
    following_ = 0;
}

void SuperpowerSelectionDisplayInfo::UpdateDisplayInfo() {
    items_.clear();
    if (!superpowers_) {
        return;
    }
    const auto* unlocks = unlocks_.get();
    const auto* mail = mail_.get();
    const auto& progression = progression_;
    const auto& superpowers = *superpowers_;
    for (const auto& entry : superpowers.AvailableSuperpowers()) {
        // Skipped entries leave no gap, so an index into the list can differ from the catalogue's;
        // look entries up by id.
        if (!entry) {
            continue;
        }
        Superpowers::SuperpowerDisplayInfo info;
        info.Id = entry->SuperpowerId();
        info.Name = entry->Name();
        // Levels are stored in the order of ResearchPaths, so a level's index is the index of its
        // path.
        for (const auto path : superpowers.ResearchPaths()) {
            info.ResearchLevels.push_back(entry->GetInitialResearchLevel(path));
        }
        if (achievements_) {
            info.Achievements = achievements_->GetAchievementsPerSuperpower(entry->Name());
        }
        // Without an unlock monitor everything shows as locked, and without the mail service
        // nothing asks for the sign-up.
        info.IsUnlocked = unlocks && unlocks->IsSuperpowerUnlocked(entry->Name());
        info.Difficulty = entry->Difficulty();
        info.RequiresMail = mail && mail->IsSuperpowerUnlockableByMail(entry->Name());
        info.ProgressionData = progression;
        items_.push_back(std::move(info));
    }
}

// Searches in list order and returns null for an unknown id. Callers should not keep the pointer
// across a progress update.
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
