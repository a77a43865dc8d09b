#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Achievements/AchievementTypes.h"
#include "PersistentData/PersistentProgressionData.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Superpowers {

// What the superpower selection screen shows of one catalogue entry.
struct SuperpowerDisplayInfo {
    using Progression =
        PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;

    int Id = -1;
    std::string Name;
    // The starting level on each of the catalogue's research paths, in the same order.
    std::vector<int> ResearchLevels;
    bool IsUnlocked = false;
    // The superpower's own achievements, in display order.
    std::vector<Achievements::AchievementInfo> Achievements;
    // The term key of the difficulty text.
    std::string Difficulty;
    // Unlocked by the newsletter sign-up.
    bool RequiresMail = false;
    // The "Progression" container, read whenever Playable is asked.
    std::shared_ptr<Progression> ProgressionData;

    // True unless the superpower needs the sign-up and the progression, read now, has none
    // recorded (or cannot be read).
    bool Playable() const {
        if (!RequiresMail) {
            return true;
        }
        return ProgressionData && ProgressionData->Read().MailSubmitted;
    }
};

}  // namespace Quorvel::Superpowers
