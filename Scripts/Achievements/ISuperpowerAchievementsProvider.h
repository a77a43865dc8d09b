#pragma once

#include <string>
#include <vector>

#include "Achievements/AchievementTypes.h"
#include "reactive/Fwd.h"

namespace Quorvel::Achievements {

// The achievements shown with each superpower on the selection screen.
class ISuperpowerAchievementsProvider {
public:
    virtual ~ISuperpowerAchievementsProvider() = default;
    // That superpower's entries by display priority; empty for a superpower without any.
    virtual const std::vector<AchievementInfo>& GetAchievementsPerSuperpower(
        const std::string& superpowerName) = 0;
    // Raised after every rebuild of the lists.
    virtual Quor::Reactive::Event<>& AchievementsUpdated() = 0;
};

}  // namespace Quorvel::Achievements
