/*
 * Turns the stored progression into category lists, per-superpower lists, unlocks and store
 * platform reports. The base class subscribes to progression writes and calls the derived Refresh,
 * which reads the data once and puts the authored achievements to the shared checker. The two list
 * providers rebuild their results from nothing each time, while UnlocksManager adds unlocks to
 * UnlocksInfo and takes none away. Bad superpower names and binding indexes are logged once each
 * and otherwise skipped.
 */
#include "Achievements/AchievementsManagers.h"

#include <algorithm>

#include "Superpowers/SuperpowerReaderExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Achievements {

using Utilities::Logging::QuorLog;

AchievementsManager::AchievementsManager(std::shared_ptr<const IAchievementsDatabase> database,
                                         std::shared_ptr<ProgressionAccess> dataAccess,
                                         std::shared_ptr<const AchievementUnlockChecker> checker)
    : database_(std::move(database)), dataAccess_(std::move(dataAccess)), checker_(std::move(checker)) {
    // The key of the changed data is ignored, so any write causes a full recompute. Refresh is
    // still pure virtual during this constructor, so the first pass has to wait for Initialize.
    // The handler captures this and must be removed before the object goes.
    following_ = dataAccess_->AddDataUpdated([this](const std::string&) { Refresh(); });
}

AchievementsManager::~AchievementsManager() {
    // A virtual call in a destructor runs this class's own version. After an earlier Dispose it
    // does nothing.
    Dispose();
}

void AchievementsManager::Dispose() {
    // Zero stands for "not subscribed"; resetting it below makes a second call harmless.
    if (following_ != 0) {
        dataAccess_->RemoveDataUpdated(following_);
        following_ = 0;
    }
}

void AchievementsListProvider::Refresh() {
    // Clearing invalidates references to the inner lists that callers took from
    // CategorizedAchievements.
    categories_.clear();
    const auto data = DataAccess().Read();
    for (const auto& description : Database().Descriptions()) {
        const bool unlocked = UnlockChecker().IsAchievementUnlocked(description.Index, data);
        const auto name = Database().GetLocalizedCategoryName(description.Category);
        // Grouping goes by the localized term, not the category value, so categories that share a
        // term share one entry. The linear search keeps first-appearance order: terms A, B, A give
        // A with two achievements, then B with one.
        auto category = std::find_if(categories_.begin(), categories_.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        if (category == categories_.end()) {
            categories_.emplace_back(name, std::vector<AchievementInfo>{});
            // emplace_back may move the vector's storage, so the iterator is taken afresh instead
            // of reusing the old end.
            category = std::prev(categories_.end());
        }
        category->second.push_back({description.Localizations.AchievementScreenKey, unlocked});
    }
}

// Counts over the lists of the last Refresh, without asking the checker again: 3 unlocked of 4
// gives 0.75, and before the first Refresh the result is 0.
float AchievementsListProvider::AchievementsProgress() const {
    std::size_t unlocked = 0;
    std::size_t total = 0;
    for (const auto& [name, list] : categories_) {
        total += list.size();
        unlocked += static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& info) { return info.IsUnlocked; }));
    }
    // No achievements: nothing unlocked, not 0 / 0.
    return total == 0 ? 0.0f : static_cast<float>(unlocked) / static_cast<float>(total);
}

SuperpowerAchievementsProvider::SuperpowerAchievementsProvider(
    std::shared_ptr<const IAchievementsDatabase> database, std::shared_ptr<ProgressionAccess> dataAccess,
    std::shared_ptr<const AchievementUnlockChecker> checker,
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers)
    : AchievementsManager(std::move(database), std::move(dataAccess), std::move(checker)),
      superpowers_(std::move(superpowers)) {}

// Collects entries by name and priority first, then replaces the public lists and raises the
// event. Only conquest and play-match achievements belong to a superpower; the requirement behind
// each one supplies its name and priority.
void SuperpowerAchievementsProvider::Refresh() {
    // Entries of one priority keep their description order.
    std::map<std::string, std::vector<std::pair<int, AchievementInfo>>, std::less<>> byPriority;
    const auto data = DataAccess().Read();
    const auto& database = Database();
    for (const auto& description : database.Descriptions()) {
        std::string name;
        int priority = 0;
        // The cast turns a negative index into a very large one, so the single upper-bound test
        // below rejects it too.
        const auto index = static_cast<std::size_t>(description.Index.DataIndex);
        if (description.Index.Type == AchievementType::ConquerCountries &&
            index < database.ConquerAchievements().size()) {
            const auto& requirement = database.ConquerAchievements()[index];
            name = requirement.SuperpowerName;
            priority = AchievementsDisplayPriorityHelper::GetDisplayPriority(requirement);
        } else if (description.Index.Type == AchievementType::PlayMatches &&
                   index < database.WinAchievements().size()) {
            const auto& requirement = database.WinAchievements()[index];
            name = requirement.SuperpowerName;
            priority = AchievementsDisplayPriorityHelper::GetDisplayPriority(requirement);
        } else {
            // Reached by other achievement types and by an index outside its requirement list.
            continue;
        }
        // "Any" and names outside the catalogue have no superpower to go with.
        if (!superpowers_ ||
            Superpowers::SuperpowerReaderExtensions::GetSuperpowerId(*superpowers_, name) == -1) {
            continue;
        }
        const bool unlocked = UnlockChecker().IsAchievementUnlocked(description.Index, data);
        const auto& localizations = description.Localizations;
        byPriority[name].emplace_back(priority,
                                      AchievementInfo{unlocked ? localizations.SuperpowerViewUnlockedKey
                                                               : localizations.SuperpowerViewLockedKey,
                                                      unlocked});
    }
    // References handed out by GetAchievementsPerSuperpower die here, so holders have to ask again
    // when the event is raised.
    lists_.clear();
    // A catalogue superpower without entries is shown with an empty list, asked of without a fault.
    if (superpowers_) {
        for (const auto& entry : superpowers_->AvailableSuperpowers()) {
            if (entry) {
                // The subscript alone creates the empty list when the name is new.
                lists_[entry->Name()];
            }
        }
    }
    for (auto& [name, entries] : byPriority) {
        // Only priorities are compared, and the stable sort leaves ties alone: 4, 2, 10, 2 becomes
        // 2, 2, 4, 10 with both 2s in description order.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto& list = lists_[name];
        for (auto& [priority, info] : entries) {
            list.push_back(std::move(info));
        }
    }
    // Raised last, so a listener that reads the lists at once finds them complete.
    updated_.Raise();
}

const std::vector<AchievementInfo>& SuperpowerAchievementsProvider::GetAchievementsPerSuperpower(
    const std::string& superpowerName) {
    // A static list lets the function return a reference for an unknown name without adding that
    // name to lists_.
    static const std::vector<AchievementInfo> none;
    const auto found = lists_.find(superpowerName);
    if (found != lists_.end()) {
        return found->second;
    }
    // insert reports true only for a name not seen before, so a screen that asks repeatedly logs
    // one error.
    if (reportedMissing_.insert(superpowerName).second) {
        QuorLog::Error("Invalid superpower: " + superpowerName);
    }
    return none;
}

UnlocksManager::UnlocksManager(std::shared_ptr<const IAchievementsDatabase> database,
                               std::shared_ptr<ProgressionAccess> dataAccess,
                               std::shared_ptr<const AchievementUnlockChecker> checker,
                               std::shared_ptr<UnlocksInfo> unlocks,
                               std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> bindings,
                               std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers)
    : AchievementsManager(std::move(database), std::move(dataAccess), std::move(checker)),
      unlocks_(std::move(unlocks)),
      bindings_(std::move(bindings)),
      superpowers_(std::move(superpowers)) {}

// Replaces the base start-up pass, which would call Refresh and announce unlocks earned in earlier
// sessions. Init comes first so the earned unlocks are added on top of the initial ones.
void UnlocksManager::Initialize() {
    unlocks_->Init();
    CheckNames(DataAccess());
    Update(false);
}

void UnlocksManager::Update(bool reportUnlocks) {
    const auto data = DataAccess().Read();
    // Without a repository the list is empty, so the range test below turns down each earned
    // criterion and logs its index.
    const auto& bindings =
        bindings_ ? bindings_->Bindings() : std::vector<Superweapons::SuperweaponBinding>{};
    for (const auto& criteria : Database().UnlockAchievements()) {
        if (!UnlockChecker().IsAchievementUnlocked(criteria.Index, data)) {
            continue;
        }
        const auto index = criteria.SuperweaponBindingIndex;
        // With 5 bindings the valid indexes are 0 to 4; -1 and 5 are both logged and skipped. The
        // sign is tested before the cast.
        if (index < 0 || static_cast<std::size_t>(index) >= bindings.size()) {
            if (reportedBindings_.insert(index).second) {
                QuorLog::Error("An achievement unlocks the superweapon binding " + std::to_string(index) +
                               ", which does not exist; nothing is unlocked by it");
            }
            continue;
        }
        // Runs for each earned criterion at every write, not just for new ones, so
        // UnlockAchievement has to accept a binding that is already unlocked.
        unlocks_->UnlockAchievement(bindings[static_cast<std::size_t>(index)], reportUnlocks);
    }
}

// Only logs; neither the progression nor the unlocks change. Without a catalogue there is nothing
// to compare with.
void UnlocksManager::CheckNames(const UnlocksInfo::ProgressionAccess& access) {
    if (!superpowers_) {
        return;
    }
    const auto data = access.Read();
    auto check = [this](const std::string& name) {
        // The lookup comes first, so only unknown names enter the set. Both loops share it: a name
        // found in the play stats and among the conquests is logged once.
        if (Superpowers::SuperpowerReaderExtensions::GetSuperpowerId(*superpowers_, name) == -1 &&
            reportedNames_.insert(name).second) {
            QuorLog::Error("The progression names the superpower \"" + name +
                           "\", which the catalogue does not have; it earns nothing");
        }
    };
    for (const auto& stats : data.SuperpowerPlayStats) {
        check(stats.SuperpowerName);
    }
    for (const auto& name : data.ConqueringAchievementsUnlocked) {
        check(name);
    }
}

void PlatformAchievementsManager::Refresh() {
    // Saves reading the progression and checking each achievement when nobody would receive the
    // result.
    if (platforms_.empty()) {
        return;
    }
    const auto data = DataAccess().Read();
    for (const auto& description : Database().Descriptions()) {
        if (description.PlatformID.empty()) {
            continue;
        }
        // Made anew for each description, so progress filled in for one achievement cannot carry
        // over to the next.
        auto progress = Platform::AchievementProgress::NonApplicable();
        if (UnlockChecker().IsAchievementUnlocked(description.Index, data, progress)) {
            // Sent again at every later write while the achievement stays earned, so a platform
            // has to accept repeated unlocks.
            for (const auto& platform : platforms_) {
                platform->UnlockAchievement(description.PlatformID);
            }
        } else if (progress.IsApplicable()) {
            // A locked achievement without applicable progress sends nothing.
            for (const auto& platform : platforms_) {
                platform->SetAchievementProgress(description.PlatformID, progress);
            }
        }
    }
}

}  // namespace Quorvel::Achievements
