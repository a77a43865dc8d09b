/*
 * Declares a base that ties one recomputation, Refresh, to the progression, and four final
 * managers that supply it. Construction subscribes, Initialize makes the first pass, and Dispose
 * or destruction ends the subscription. The derived classes reach the database, progression and
 * checker through protected accessors. The two providers keep lists and serve them between
 * refreshes, UnlocksManager passes its results to a shared UnlocksInfo, and
 * PlatformAchievementsManager hands them on and stores none.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Achievements/AchievementUnlockChecker.h"
#include "Achievements/IAchievementsListProvider.h"
#include "Achievements/ISuperpowerAchievementsProvider.h"
#include "Achievements/UnlocksInfo.h"
#include "PlatformUtils/IPlatformAchievements.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "async-loading/ILateInitializable.h"
#include "reactive/Event.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Achievements {

// A view of the achievements recomputed from the progression: once at start-up (Initialize) and
// after every write of the progression, whatever the container.
class AchievementsManager : public AsyncLoading::ILateInitializable, public Quor::Reactive::IDisposable {
public:
    using ProgressionAccess = UnlocksInfo::ProgressionAccess;

    AchievementsManager(std::shared_ptr<const IAchievementsDatabase> database,
                        std::shared_ptr<ProgressionAccess> dataAccess,
                        std::shared_ptr<const AchievementUnlockChecker> checker);
    ~AchievementsManager() override;
    // A copy would carry the same subscription number, and destroying it would remove the handler
    // of the object it was copied from.
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    void Dispose() override;
    // Overridden where the start-up pass has to differ from the pass after a write, as in
    // UnlocksManager.
    void Initialize() override { Refresh(); }
    virtual void Refresh() = 0;

protected:
    // The accessors dereference without a test, so the three constructor pointers must not be
    // null.
    const IAchievementsDatabase& Database() const { return *database_; }
    ProgressionAccess& DataAccess() const { return *dataAccess_; }
    const AchievementUnlockChecker& UnlockChecker() const { return *checker_; }

private:
    std::shared_ptr<const IAchievementsDatabase> database_;
    std::shared_ptr<ProgressionAccess> dataAccess_;
    std::shared_ptr<const AchievementUnlockChecker> checker_;
    // The handle from AddDataUpdated; 0 while not subscribed.
    std::uint64_t following_ = 0;
};

// Which achievement comes first in a superpower's list (smaller first).
struct AchievementsDisplayPriorityHelper {
    // The order of the tests decides: a hardcore requirement gets 10 whatever its other fields
    // say. Otherwise just playing gives 1, one win gives 2, and winning 3 matches gives 3.
    static int GetDisplayPriority(const PlayMatchesRequirement& requirement) {
        if (requirement.Hardcore) {
            return 10;
        }
        if (!requirement.ShouldWin) {
            return 1;
        }
        return requirement.Number > 1 ? 3 : 2;
    }
    // Places a conquest after the ordinary match achievements (1 to 3) and before the hardcore
    // ones (10).
    static int GetDisplayPriority(const ConquerRequirement&) { return 4; }
};

class AchievementsListProvider final : public AchievementsManager, public IAchievementsListProvider {
public:
    using AchievementsManager::AchievementsManager;

    void Refresh() override;
    float AchievementsProgress() const override;
    // Returns the live member, which the next Refresh clears and refills; copy it to keep a
    // snapshot.
    const Categories& CategorizedAchievements() const override { return categories_; }

private:
    Categories categories_;
};

// Lists achievements under catalogue superpowers only, and picks the locked or unlocked text at
// refresh time, so a reader gets finished entries.
class SuperpowerAchievementsProvider final : public AchievementsManager,
                                             public ISuperpowerAchievementsProvider {
public:
    SuperpowerAchievementsProvider(std::shared_ptr<const IAchievementsDatabase> database,
                                   std::shared_ptr<ProgressionAccess> dataAccess,
                                   std::shared_ptr<const AchievementUnlockChecker> checker,
                                   std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers);

    void Refresh() override;
    // Not const, because a name without a list is noted in reportedMissing_. The reference holds
    // until the next Refresh.
    const std::vector<AchievementInfo>& GetAchievementsPerSuperpower(
        const std::string& superpowerName) override;
    Quor::Reactive::Event<>& AchievementsUpdated() override { return updated_; }

private:
    // May be null; then no achievement can be matched to a superpower and the lists stay empty.
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    // Holds an entry for each catalogue superpower after a Refresh, even an empty one, so a
    // missing key means an unknown name.
    std::map<std::string, std::vector<AchievementInfo>, std::less<>> lists_;
    std::set<std::string, std::less<>> reportedMissing_;
    Quor::Reactive::Event<> updated_;
};

// Unlocks the binding of every earned unlock criterion.
class UnlocksManager final : public AchievementsManager {
public:
    // The catalogue is optional: without it the name check is skipped and unlocking works as
    // usual.
    UnlocksManager(std::shared_ptr<const IAchievementsDatabase> database,
                   std::shared_ptr<ProgressionAccess> dataAccess,
                   std::shared_ptr<const AchievementUnlockChecker> checker,
                   std::shared_ptr<UnlocksInfo> unlocks,
                   std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> bindings,
                   std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers = nullptr);

    // The initial and newsletter unlocks, then the earned ones without announcing them.
    void Initialize() override;
    // The earned ones, announcing each newly unlocked superpower.
    void Refresh() override { Update(true); }

private:
    // The shared pass behind Initialize and Refresh; the flag goes on to UnlocksInfo with each
    // unlock.
    void Update(bool reportUnlocks);
    // Logs, once per name, a name of the progression that is no superpower of the catalogue.
    void CheckNames(const UnlocksInfo::ProgressionAccess& access);

    // The installer gives the checker this same object, so unlocks made here can count in later
    // checks.
    std::shared_ptr<UnlocksInfo> unlocks_;
    std::shared_ptr<const Superweapons::SuperweaponsBindingsRepository> bindings_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowers_;
    std::set<std::string, std::less<>> reportedNames_;
    // Binding indexes already logged as out of range; kept for the object's life because Update
    // runs at every write.
    std::set<int> reportedBindings_;
};

// Hands the store platforms their achievements at every progression write (not at start-up).
class PlatformAchievementsManager final : public AchievementsManager {
public:
    PlatformAchievementsManager(std::shared_ptr<const IAchievementsDatabase> database,
                                std::shared_ptr<ProgressionAccess> dataAccess,
                                std::shared_ptr<const AchievementUnlockChecker> checker,
                                std::vector<std::shared_ptr<Platform::IPlatformAchievements>> platforms)
        : AchievementsManager(std::move(database), std::move(dataAccess), std::move(checker)),
          platforms_(std::move(platforms)) {}

    void Refresh() override;

private:
    // May be empty, which makes Refresh return at once.
    std::vector<std::shared_ptr<Platform::IPlatformAchievements>> platforms_;
};

}  // namespace Quorvel::Achievements
