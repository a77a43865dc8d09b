/*
 * Takes a finished conquest, stores it through the progression tracker, then looks up the binding
 * it unlocks and posts an announcement.
 */
#include "Achievements/Conquest/ConquerAchievementReporter.h"

#include "Superpowers/SuperpowerReaderExtensions.h"

namespace Quorvel::Achievements {

void ConquerAchievementReporter::OnConquerAchievementUnlocked(const std::string& superpowerName) {
    // Comes before the early returns below, so a missing database or binding cannot keep the
    // conquest from being recorded.
    if (progression_) {
        progression_->SubmitConquerAchievement(superpowerName);
    }
    if (!database_ || !bindings_) {
        return;
    }
    const int index = database_->GetBindingIndexForSuperpowerConquer(superpowerName);
    const auto& bindings = bindings_->Bindings();
    if (index < 0 || static_cast<std::size_t>(index) >= bindings.size()) {
        // Recorded all the same; there is just no superpower to announce.
        return;
    }
    // The binding's superpower is announced, not the conquering one named in the argument.
    const auto& binding = bindings[static_cast<std::size_t>(index)];
    if (announcer_ && superpowers_) {
        announcer_->Post(UiSystem::SuperpowerAnnouncementData{
            Superpowers::SuperpowerReaderExtensions::GetSuperpowerId(*superpowers_, binding.Superpower)});
    }
}

}  // namespace Quorvel::Achievements
