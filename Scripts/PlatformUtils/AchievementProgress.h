#pragma once

#include <algorithm>

namespace Quorvel::Achievements::Platform {

// Progress towards a countable achievement; the current value never exceeds the required one.
struct AchievementProgress {
    AchievementProgress(int currentProgress, int requiredProgress)
        : CurrentProgress(std::min(currentProgress, requiredProgress)), RequiredProgress(requiredProgress) {}

    static AchievementProgress NonApplicable() { return AchievementProgress(0, 0); }
    bool IsApplicable() const { return RequiredProgress > 0; }

    int CurrentProgress;
    int RequiredProgress;
};

}  // namespace Quorvel::Achievements::Platform
