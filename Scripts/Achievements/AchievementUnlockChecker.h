/*
 * Holds shared, read-only access to the achievement lists and catalogues, and computes each
 * verdict on demand. Nothing is cached, so a call reflects the record passed in and the
 * collaborators as they stand at that moment. The public calls lead to one switch over the
 * achievement type, which hands the two longer rules to private helpers.
 */
#pragma once

#include <memory>

#include "Achievements/IAchievementsDatabase.h"
#include "Achievements/IUnlocksMonitor.h"
#include "PersistentData/PersistentProgressionData.h"
#include "PlatformUtils/AchievementProgress.h"
#include "Superpowers/ISuperpowersReader.h"
#include "Superweapons/ISuperweaponsProvider.h"

namespace Quorvel::Achievements {

// Whether an achievement is earned, and how far along it is, from a progression record.
class AchievementUnlockChecker {
public:
    using Progress = Platform::AchievementProgress;
    using ProgressionData = Game::PersistentData::PersistentProgressionData;

    AchievementUnlockChecker(std::shared_ptr<const IAchievementsDatabase> database,
                             std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers,
                             std::shared_ptr<const Superweapons::ISuperweaponsProvider> superweapons,
                             std::shared_ptr<const IUnlocksMonitor> unlocks)
        : database_(std::move(database)),
          superpowers_(std::move(superpowers)),
          superweapons_(std::move(superweapons)),
          unlocks_(std::move(unlocks)) {}

    // For callers that need the verdict alone; both overloads share one implementation, so they
    // can't disagree.
    bool IsAchievementUnlocked(const AchievementIndex& index, const ProgressionData& data) const {
        Progress ignored = Progress::NonApplicable();
        return IsAchievementUnlocked(index, data, ignored);
    }
    // An index whose requirement is missing is locked with no progress.
    bool IsAchievementUnlocked(const AchievementIndex& index, const ProgressionData& data,
                               Progress& progress) const;

private:
    // Overwrites `progress` on each path, for met and unmet requirements alike.
    bool PlayMatches(const PlayMatchesRequirement& requirement, const ProgressionData& data,
                     Progress& progress) const;
    bool EverySuperpower(const ProgressionData& data, bool hardcore, Progress& progress) const;

    // When null, the types that need a requirement list stay locked.
    std::shared_ptr<const IAchievementsDatabase> database_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    // When null, UnlockAllSuperweapons stays locked and its progress non-applicable.
    std::shared_ptr<const Superweapons::ISuperweaponsProvider> superweapons_;
    std::shared_ptr<const IUnlocksMonitor> unlocks_;
};

}  // namespace Quorvel::Achievements
