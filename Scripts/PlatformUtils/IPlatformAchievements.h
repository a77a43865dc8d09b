/*
 * Lets game code unlock achievements and report progress without knowing which store is behind it.
 */
#pragma once

#include <string>

#include "PlatformUtils/AchievementProgress.h"

namespace Quorvel::Achievements::Platform {

// A store platform's achievements service.
class IPlatformAchievements {
public:
    virtual ~IPlatformAchievements() = default;
    virtual void UnlockAchievement(const std::string& id) = 0;
    // The progress arrives already capped at its required amount by its constructor.
    virtual void SetAchievementProgress(const std::string& id, AchievementProgress progress) = 0;
};

}  // namespace Quorvel::Achievements::Platform
