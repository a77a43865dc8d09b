/*
 * Declares the link between the conquest tracker and the rest of the game: one callback that both
 * saves the conquest and announces its reward. It keeps only shared pointers to its services and
 * no state of its own between calls.
 */
#pragma once

#include <memory>

#include "Achievements/Conquest/ConquerAchievementTracker.h"
#include "Progression/PlayerProgressionTracker.h"
#include "Superpowers/ISuperpowersReader.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "UiSystem/SuperpowerAnnouncementType.h"

namespace Quorvel::Achievements {

// Records a conquest in the progression (so every achievements view refreshes) and announces the
// superpower it unlocks; a conquest that unlocks nothing is recorded and not announced.
class ConquerAchievementReporter final : public IConquerAchievementReporter {
public:
    // Each pointer may be null and switches off its own part: no progression means no record,
    // while a missing database, bindings, catalogue or announcer means no announcement.
    ConquerAchievementReporter(
        std::shared_ptr<Progression::PlayerProgressionTracker> progression,
        std::shared_ptr<const IAchievementsDatabase> database,
        std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> bindings,
        std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
        std::shared_ptr<UiSystem::IAnnouncer<UiSystem::SuperpowerAnnouncementData>> announcer)
        : progression_(std::move(progression)),
          database_(std::move(database)),
          bindings_(std::move(bindings)),
          superpowers_(std::move(superpowers)),
          announcer_(std::move(announcer)) {}

    void OnConquerAchievementUnlocked(const std::string& superpowerName) override;

private:
    std::shared_ptr<Progression::PlayerProgressionTracker> progression_;
    std::shared_ptr<const IAchievementsDatabase> database_;
    std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> bindings_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    // Receives the catalogue id of the unlocked superpower, not its name.
    std::shared_ptr<UiSystem::IAnnouncer<UiSystem::SuperpowerAnnouncementData>> announcer_;
};

}  // namespace Quorvel::Achievements
