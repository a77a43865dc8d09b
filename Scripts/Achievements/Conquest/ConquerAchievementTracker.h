#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Achievements/IAchievementsDatabase.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Achievements {

// Told when the local superpower has conquered every country of its conquest achievement.
class IConquerAchievementReporter {
public:
    virtual ~IConquerAchievementReporter() = default;
    virtual void OnConquerAchievementUnlocked(const std::string& superpowerName) = 0;
};

// Watches, for one match, whether the local superpower holds every country of its conquest
// requirement; reports once and stops. Countries the superpower already holds when tracking starts
// (a continued match rebuilt with its nations in place) count at once.
class ConquerAchievementTracker final : public Quor::Reactive::IDisposable {
public:
    using Superpower = Quorvel::Superpowers::ISuperpower;
    using SuperpowersStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpower>;

    // `localSuperpowerId` gives the catalogue id of the player's superpower in this match.
    ConquerAchievementTracker(std::shared_ptr<const IAchievementsDatabase> database,
                              std::function<int()> localSuperpowerId,
                              std::shared_ptr<SuperpowersStorage> superpowers,
                              std::shared_ptr<IConquerAchievementReporter> reporter);
    ~ConquerAchievementTracker() override { Dispose(); }

    void Dispose() override;
    bool IsTracking() const { return tracking_; }

private:
    void OnSuperpowerAdded(const std::shared_ptr<Superpower>& superpower);
    void StartTracking(Superpower& superpower, const ConquerRequirement& requirement);
    void Taken(int graphId);
    void Lost(int graphId);
    // Reports once and stops tracking.
    void Report();

    std::shared_ptr<const IAchievementsDatabase> database_;
    std::function<int()> localSuperpowerId_;
    std::shared_ptr<SuperpowersStorage> superpowers_;
    std::shared_ptr<IConquerAchievementReporter> reporter_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::CompositeDisposable nations_;
    std::string superpowerName_;
    std::set<int> required_;
    std::set<int> remaining_;
    bool tracking_ = false;
};

}  // namespace Quorvel::Achievements
