#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Achievements/AchievementTypes.h"

namespace Quorvel::Achievements {

// The authored achievements. The order of the descriptions is the display order everywhere.
class IAchievementsDatabase {
public:
    virtual ~IAchievementsDatabase() = default;

    virtual const std::vector<AchievementDescription>& Descriptions() const = 0;
    virtual const std::vector<PlayMatchesRequirement>& WinAchievements() const = 0;
    // Opponent counts.
    virtual const std::vector<std::int32_t>& WinAgainstAchievements() const = 0;
    virtual const std::vector<ConquerRequirement>& ConquerAchievements() const = 0;
    virtual const std::vector<UnlockCriteria>& UnlockAchievements() const = 0;

    // The term of the first localization of that category; empty without one.
    virtual std::string GetLocalizedCategoryName(AchievementCategory category) const = 0;
    // The first conquer requirement of that superpower.
    virtual bool TryGetConquerRequirement(std::string_view superpowerName,
                                          ConquerRequirement& found) const = 0;
    // The binding index of the unlock criterion of that superpower's conquer achievement; -1 when
    // the superpower has no conquer requirement or the requirement unlocks nothing.
    virtual int GetBindingIndexForSuperpowerConquer(std::string_view superpowerName) const = 0;
};

}  // namespace Quorvel::Achievements
