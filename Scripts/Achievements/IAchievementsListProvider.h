#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Achievements/AchievementTypes.h"

namespace Quorvel::Achievements {

// Every achievement by category, in the order the categories first appear among the descriptions.
class IAchievementsListProvider {
public:
    // A category's term and its achievements, in display order.
    using Categories = std::vector<std::pair<std::string, std::vector<AchievementInfo>>>;

    virtual ~IAchievementsListProvider() = default;
    // The share of unlocked achievements, 0..1 (0 without achievements).
    virtual float AchievementsProgress() const = 0;
    virtual const Categories& CategorizedAchievements() const = 0;
};

}  // namespace Quorvel::Achievements
