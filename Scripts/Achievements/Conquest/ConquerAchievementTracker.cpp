/*
 * Follows one superpower's countries until it holds all that its conquest needs. The constructor
 * waits for the local superpower to be added, StartTracking counts the nations it has and
 * subscribes to gains and losses, and Taken and Lost keep remaining_ as the required countries not
 * held now. When that set empties, Report ends the subscriptions and calls the reporter.
 */
#include "Achievements/Conquest/ConquerAchievementTracker.h"

#include "Nations/INation.h"
#include "reactive/Event.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Achievements {

ConquerAchievementTracker::ConquerAchievementTracker(std::shared_ptr<const IAchievementsDatabase> database,
                                                     std::function<int()> localSuperpowerId,
                                                     std::shared_ptr<SuperpowersStorage> superpowers,
                                                     std::shared_ptr<IConquerAchievementReporter> reporter)
    : database_(std::move(database)),
      localSuperpowerId_(std::move(localSuperpowerId)),
      superpowers_(std::move(superpowers)),
      reporter_(std::move(reporter)) {
    if (superpowers_) {
        added_ = superpowers_->Added().Subscribe(
            [this](const std::shared_ptr<Superpower>& superpower) { OnSuperpowerAdded(superpower); });
    }
}

void ConquerAchievementTracker::Dispose() {
    added_.Dispose();
    nations_.Dispose();
    tracking_ = false;
}

void ConquerAchievementTracker::OnSuperpowerAdded(const std::shared_ptr<Superpower>& superpower) {
    const auto& data = superpower ? superpower->StaticData() : nullptr;
    if (!data || !localSuperpowerId_ || data->SuperpowerId() != localSuperpowerId_()) {
        return;
    }
    // The local superpower has been found, so the wait ends here even if it has no conquest
    // requirement.
    added_.Dispose();
    ConquerRequirement requirement;
    if (database_ && database_->TryGetConquerRequirement(data->Name(), requirement)) {
        StartTracking(*superpower, requirement);
    }
}

void ConquerAchievementTracker::StartTracking(Superpower& superpower, const ConquerRequirement& requirement) {
    superpowerName_ = requirement.SuperpowerName;
    required_ = std::set<int>(requirement.CountryIds.begin(), requirement.CountryIds.end());
    remaining_ = required_;
    tracking_ = true;
    auto& nations = superpower.Nations();
    // A match rebuilt from its save has its nations in place already: they count now.
    for (const auto& nation : nations) {
        if (nation) {
            remaining_.erase(nation->GraphId());
        }
    }
    // A requirement without countries leaves remaining_ empty from the start; the first test keeps
    // that from counting as a conquest.
    if (!required_.empty() && remaining_.empty()) {
        Report();
        return;
    }
    nations_.Add(nations.ObserveAdd().Subscribe([this](const auto& added) {
        if (added.Value) {
            Taken(added.Value->GraphId());
        }
    }));
    nations_.Add(nations.ObserveRemove().Subscribe([this](const auto& removed) {
        if (removed.Value) {
            Lost(removed.Value->GraphId());
        }
    }));
}

void ConquerAchievementTracker::Taken(int graphId) {
    // Only the gain that removes the last missing country gets past this test. With 3 and 7
    // required and 3 held, taking 5 is ignored and taking 7 reports.
    if (!tracking_ || !required_.contains(graphId) || remaining_.erase(graphId) == 0 || !remaining_.empty()) {
        return;
    }
    Report();
}

void ConquerAchievementTracker::Report() {
    // Name and reporter are copied and tracking is stopped before the call, so nothing in this
    // object is needed if the reporter's work leads to its destruction.
    const auto name = superpowerName_;
    auto reporter = reporter_;
    Dispose();
    if (reporter) {
        reporter->OnConquerAchievementUnlocked(name);
    }
}

void ConquerAchievementTracker::Lost(int graphId) {
    // A lost country has to be taken again: with 3 and 7 required, taking 3, losing 3 and taking 7
    // leaves 3 missing.
    if (tracking_ && required_.contains(graphId)) {
        remaining_.insert(graphId);
    }
}

}  // namespace Quorvel::Achievements
