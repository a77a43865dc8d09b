/*
 * Folds match outcomes and achievements into the stored progress by reading the whole record,
 * changing the copy and writing it back. Both submit methods end in the same helper, which writes
 * first and then raises the update event.
 */
#include "Progression/PlayerProgressionTracker.h"

#include <algorithm>

namespace Quorvel::Progression {

using Quorvel::Game::PersistentData::PersistentProgressionData;
using Quorvel::Game::PersistentData::SuperpowerPlayStats;

PlayerProgressionTracker::PlayerProgressionTracker(std::shared_ptr<ProgressionAccess> persistentDataAccess)
    : persistentDataAccess_(std::move(persistentDataAccess)) {}

void PlayerProgressionTracker::SubmitMatchResult(const MatchResult& result) {
    // Win and TrueWin are separate here: a true win leaves won false, so it adds no win, unlocked
    // character or opponent record.
    const bool won = result.Result == GameResult::Win;
    const bool trueWin = result.Result == GameResult::TrueWin;
    PersistentProgressionData data = persistentDataAccess_->Read();

    if (won) {
        data.MaxOpponentsBeaten = std::max(data.MaxOpponentsBeaten, result.OpponentsCount);
    }
    // Also taken for None and Lose. A first hardcore win with a superpower creates its entry and
    // leaves it at PlayCount 1, WinCount 1 and WonHardcore true.
    if (!trueWin) {
        auto& list = data.SuperpowerPlayStats;
        auto found = std::find_if(list.begin(), list.end(), [&](const SuperpowerPlayStats& stats) {
            return stats.SuperpowerName == result.SuperpowerName;
        });
        if (found == list.end()) {
            list.push_back(SuperpowerPlayStats{result.SuperpowerName, 0, 0, false});
            // push_back may move the list's storage, so the iterator has to be taken again.
            found = std::prev(list.end());
        }
        found->PlayCount += 1;
        if (won) {
            found->WinCount += 1;
        }
        // Once set it stays set; a later normal win or a loss does not clear it.
        found->WonHardcore = found->WonHardcore || (won && result.IsHardcore);
        data.GamesPlayed += 1;
    }
    data.WorldPeaceAchieved = data.WorldPeaceAchieved || trueWin;
    if (won) {
        data.CharactersUnlocked += 1;
    }
    WriteAndNotify(data);
}

void PlayerProgressionTracker::SubmitConquerAchievement(const std::string& superpowerName) {
    PersistentProgressionData data = persistentDataAccess_->Read();
    auto& unlocked = data.ConqueringAchievementsUnlocked;
    if (std::find(unlocked.begin(), unlocked.end(), superpowerName) == unlocked.end()) {
        unlocked.push_back(superpowerName);
    }
    WriteAndNotify(data);
}

// The write comes before the event, so handlers are not told of progress that has yet to be handed
// over.
void PlayerProgressionTracker::WriteAndNotify(const PersistentProgressionData& data) {
    persistentDataAccess_->Write(data);
    progressionUpdated_.Raise();
}

}  // namespace Quorvel::Progression
