/*
 * Judges one achievement index against a progression record by switching on its type. Types with a
 * requirement list first resolve DataIndex through At(), and a null result means locked. The
 * others compare counters, flags or catalogue sizes directly. Progress is an output beside the
 * verdict, filled in by the types that count toward a total.
 */
#include "Achievements/AchievementUnlockChecker.h"

#include <algorithm>

namespace Quorvel::Achievements {

namespace {

// Bounds-checked access: a pointer into `list`, or null for a negative or too large index. The
// pointer holds as long as the list is not changed.
template <class T>
const T* At(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Letters of the hidden message; the whole message is deciphered past this many.
constexpr std::int32_t HIDDEN_MESSAGE_LETTERS_BEFORE_LAST = 15;

}  // namespace

bool AchievementUnlockChecker::IsAchievementUnlocked(const AchievementIndex& index,
                                                     const ProgressionData& data, Progress& progress) const {
    // Reset first, so types judged without a count, such as WinAgainst, don't leave the caller's
    // old value in place.
    progress = Progress::NonApplicable();
    switch (index.Type) {
        case AchievementType::PlayMatches: {
            const auto* requirement = database_ ? At(database_->WinAchievements(), index.DataIndex) : nullptr;
            return requirement && PlayMatches(*requirement, data, progress);
        }
        case AchievementType::WinAgainst: {
            const auto* count =
                database_ ? At(database_->WinAgainstAchievements(), index.DataIndex) : nullptr;
            return count && data.MaxOpponentsBeaten >= *count;
        }
        case AchievementType::ConquerCountries: {
            const auto* requirement =
                database_ ? At(database_->ConquerAchievements(), index.DataIndex) : nullptr;
            // The record stores superpower names, so the conquest is matched by name; its country
            // list plays no part here.
            const auto& conquered = data.ConqueringAchievementsUnlocked;
            return requirement && std::find(conquered.begin(), conquered.end(),
                                            requirement->SuperpowerName) != conquered.end();
        }
        case AchievementType::UnlockAllSuperweapons: {
            if (!superweapons_) {
                return false;
            }
            const auto& all = superweapons_->AllSuperweapons();
            // Without an unlocks monitor each type counts as locked.
            const auto unlocked = static_cast<int>(std::count_if(all.begin(), all.end(), [this](auto type) {
                return unlocks_ && unlocks_->IsSuperweaponUnlocked(type);
            }));
            progress = Progress(unlocked, static_cast<int>(all.size()));
            return unlocked == static_cast<int>(all.size());
        }
        case AchievementType::WinWithEverySuperpower:
            return EverySuperpower(data, false, progress);
        case AchievementType::DecipherEndGameMessage:
            // 15 letters are still short; the 16th earns it.
            return data.CharactersUnlocked > HIDDEN_MESSAGE_LETTERS_BEFORE_LAST;
        case AchievementType::AchieveWorldPeace:
            return data.WorldPeaceAchieved;
        case AchievementType::WinHardcoreWithEverySuperpower:
            return EverySuperpower(data, true, progress);
    }
    return false;
}

bool AchievementUnlockChecker::PlayMatches(const PlayMatchesRequirement& requirement,
                                           const ProgressionData& data, Progress& progress) const {
    if (requirement.SuperpowerName == PlayMatchesRequirement::ANY_SUPERPOWER) {
        // Games played, whether won or not.
        progress = Progress(data.GamesPlayed, requirement.Number);
        return data.GamesPlayed >= requirement.Number;
    }
    const auto& stats = data.SuperpowerPlayStats;
    const auto entry = std::find_if(stats.begin(), stats.end(), [&](const auto& candidate) {
        return candidate.SuperpowerName == requirement.SuperpowerName;
    });
    // No record counts as zero matches, shown as 0 of Number.
    if (entry == stats.end()) {
        progress = Progress(0, requirement.Number);
        return false;
    }
    // Hardcore is a yes-or-no goal: Number and ShouldWin are not consulted, and progress reads 0
    // of 1 or 1 of 1.
    if (requirement.Hardcore) {
        progress = Progress(entry->WonHardcore ? 1 : 0, 1);
        return entry->WonHardcore;
    }
    const std::int32_t count = requirement.ShouldWin ? entry->WinCount : entry->PlayCount;
    progress = Progress(count, requirement.Number);
    return count >= requirement.Number;
}

// Each record adds at most one, however many wins it holds. With 5 superpowers available and 5
// records of which 4 have a win, progress is 4 of 5 and the result is locked.
bool AchievementUnlockChecker::EverySuperpower(const ProgressionData& data, bool hardcore,
                                               Progress& progress) const {
    const int required = superpowers_ ? static_cast<int>(superpowers_->AvailableSuperpowers().size()) : 0;
    const auto& stats = data.SuperpowerPlayStats;
    const int reached =
        static_cast<int>(std::count_if(stats.begin(), stats.end(), [hardcore](const auto& entry) {
            return hardcore ? entry.WonHardcore : entry.WinCount > 0;
        }));
    progress = Progress(reached, required);
    // An entry of a superpower that is not in the catalogue also keeps it locked.
    return static_cast<int>(stats.size()) == required && reached == required;
}

}  // namespace Quorvel::Achievements
