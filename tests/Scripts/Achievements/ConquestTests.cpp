/*
 * Checks how holding countries turns into a conquest report, and how such a report is stored and
 * announced. The tracker tests move nations between superpowers and read what a recording reporter
 * received; the reporter test feeds one report in by hand and reads the progression data and the
 * posted announcements. The two halves meet at the interface with one callback, so each runs
 * without the other. A tracker has to exist before the superpowers are added, because these tests
 * drive it through storage and collection events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Achievements/AchievementDatabase.h"
#include "Achievements/Conquest/ConquerAchievementReporter.h"
#include "Achievements/Conquest/ConquerAchievementTracker.h"
#include "MatchWorld.h"
#include "Nations/INation.h"
#include "PersistentData/ProgressionDataManager.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestStaticData.h"
#include "reactive/ReactiveCollection.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::Achievements;
using Superpowers::ISuperpower;
using SuperpowersStorage = Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>;

struct RecordingReporter final : IConquerAchievementReporter {
    std::vector<std::string> reports;
    void OnConquerAchievementUnlocked(const std::string& name) override { reports.push_back(name); }
};

// A storage the test fills itself, to add a superpower whose nations are already in place.
struct PlainSuperpowers final : SuperpowersStorage {
    EntityList list;
    EntityEvent added;
    EntityEvent removed;
    Quor::MVRP::Storage::ModelsView Models() const override {
        return {
            &list,
            [](const void*, std::size_t) -> Quor::MVRP::Model::IModel& { throw std::out_of_range("none"); },
            [](const void*) { return std::size_t{0}; }};
    }
    const std::type_info& ModelType() const override { return typeid(ISuperpower); }
    void SetSuppressNotifications(bool) override {}
    bool SuppressNotifications() const override { return false; }
    bool IsSingleton() const override { return false; }
    // The untyped overload drops its argument; only the typed Add below fills the list and raises
    // the event.
    void Add(const std::shared_ptr<Quor::MVRP::Model::IModel>&) override {}
    const EntityList& Entities() const override { return list; }
    EntityEvent& Added() override { return added; }
    EntityEvent& Removed() override { return removed; }
    void Add(const Pointer& model) override {
        // The list grows before the event is raised, so a listener that reads Entities() from its
        // handler already finds the new model.
        list.push_back(model);
        added.Raise(model);
    }
    void Dispose() override {}
};

// Builds a database with the single conquest "Power1". Its unlock entry carries the value 1, which
// in the reporter test matches position 1 of the bindings, "Israel". With unlocks false the
// conquest exists but leads to no superweapon.
std::shared_ptr<AchievementDatabase> Conquest(std::vector<int> countries, bool unlocks = true) {
    AchievementDatabase::Lists lists;
    lists.ConquerAchievements = {{"Power1", std::move(countries)}};
    if (unlocks) {
        lists.UnlockAchievements = {{{AchievementType::ConquerCountries, 0}, 1}};
    }
    return std::make_shared<AchievementDatabase>(std::move(lists));
}

struct ConquestWorld {
    Testing::MatchWorld world{Testing::OctantGlobe(), Testing::TestStaticData()};
    std::shared_ptr<SuperpowersStorage> powers = world.scene->Resolve<SuperpowersStorage>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();

    // The callback returning 1 makes superpower 1 the one whose conquests count, so tests give
    // their local side that id. Without a storage argument the tracker listens to the world's own.
    std::unique_ptr<ConquerAchievementTracker> Track(std::vector<int> countries,
                                                     std::shared_ptr<SuperpowersStorage> storage = nullptr) {
        return std::make_unique<ConquerAchievementTracker>(
            Conquest(std::move(countries)), [] { return 1; }, storage ? storage : powers, reporter);
    }
    // Hands the nation of that country from one superpower to the other.
    static void Move(ISuperpower& from, ISuperpower& to, int graphId) {
        for (const auto& nation : from.Nations()) {
            if (nation->GraphId() == graphId) {
                // The handle is copied first because the loop variable refers into the collection
                // that Remove changes. For the same reason the function returns right after the
                // move instead of continuing the loop.
                auto moved = nation;
                from.Nations().Remove(moved);
                to.Nations().Add(moved);
                return;
            }
        }
        // FAIL() needs a void function and leaves only this one, so the calling test carries on
        // after the failure is recorded.
        FAIL() << "no nation of country " << graphId;
    }
};

TEST(ConquerAchievementTracker, StartingCountriesCountAndALostCountryMustBeRetaken) {
    ConquestWorld w;
    auto tracker = w.Track({0, 1, 2});
    // Superpower 1 will start with 0 and 1, so of the required 0, 1 and 2 only country 2 is
    // missing, and it is held here.
    auto other = w.world.AddSuperpower(2, {2, 3});
    auto local = w.world.AddSuperpower(1, {0, 1});
    ASSERT_TRUE(tracker->IsTracking());
    EXPECT_TRUE(w.reporter->reports.empty());

    // The local side goes from {0, 1} to {1}, then {1, 2}, then {1, 2, 0}. Having once held each
    // country is not enough: the report comes only when the three are held together.
    ConquestWorld::Move(*local, *other, 0);
    ConquestWorld::Move(*other, *local, 2);
    EXPECT_TRUE(w.reporter->reports.empty()) << "country 0 was lost";
    ConquestWorld::Move(*other, *local, 0);
    EXPECT_EQ(w.reporter->reports, std::vector<std::string>{"Power1"});
    EXPECT_FALSE(tracker->IsTracking());

    ConquestWorld::Move(*local, *other, 0);
    ConquestWorld::Move(*other, *local, 0);
    EXPECT_EQ(w.reporter->reports.size(), 1u) << "once per match";
}

TEST(ConquerAchievementTracker, OtherSuperpowersAndAnEmptyListNeverReport) {
    ConquestWorld w;
    // Superpower 1 trivially holds "all" of an empty list, so this guards against a report for a
    // conquest that asks for nothing.
    auto tracker = w.Track({});
    w.world.AddSuperpower(2, {0, 1});
    w.world.AddSuperpower(1, {2});
    EXPECT_TRUE(w.reporter->reports.empty());
}

TEST(ConquerAchievementTracker, AContinuedMatchWhoseSuperpowerAlreadyHoldsTheCountriesReportsAtOnce) {
    ConquestWorld w;
    auto local = w.world.AddSuperpower(1, {0, 1, 2});
    auto rebuilt = std::make_shared<PlainSuperpowers>();
    // The nations are in place before the tracker sees their owner, so no nation is added
    // afterwards to trigger a check. The report has to come from handling the Added event itself.
    auto tracker = w.Track({0, 1, 2}, rebuilt);
    rebuilt->Add(local);
    EXPECT_EQ(w.reporter->reports, std::vector<std::string>{"Power1"});
}

struct RecordingAnnouncer final : UiSystem::IAnnouncer<UiSystem::SuperpowerAnnouncementData> {
    std::vector<int> posted;
    void Post(const UiSystem::SuperpowerAnnouncementData& data) override {
        posted.push_back(data.SuperpowerId);
    }
};

TEST(ConquerAchievementReporter, RecordsTheConquestAndAnnouncesTheSuperpowerItUnlocks) {
    for (const bool unlocks : {true, false}) {
        auto progression = std::make_shared<Game::PersistentData::ProgressionDataManager>();
        progression->SetData(nullptr);
        auto announcer = std::make_shared<RecordingAnnouncer>();
        auto catalogue = std::make_shared<Superpowers::SuperpowersInfo>();
        // The expected path is unlock value 1, then the second binding "Israel", then the
        // catalogue entry of that name, then id 7. The names must match for the announcement to
        // find its superpower.
        auto entry = std::make_shared<Superpowers::SuperpowerData>(7);
        entry->SetName("Israel");
        catalogue->AddSuperpower(entry);
        ConquerAchievementReporter reporter(
            std::make_shared<Progression::PlayerProgressionTracker>(progression), Conquest({0}, unlocks),
            std::make_shared<Superweapons::SuperweaponsBindingsRepository>(
                std::vector<Superweapons::SuperweaponBinding>{{"Brasil", Rockets::WeaponType::Infiltrators},
                                                              {"Israel", Rockets::WeaponType::IronDome}}),
            catalogue, announcer);
        reporter.OnConquerAchievementUnlocked("Power1");
        // The conquest is recorded in both passes; only the announcement depends on an unlock
        // entry.
        EXPECT_EQ(progression->Read().ConqueringAchievementsUnlocked, std::vector<std::string>{"Power1"});
        EXPECT_EQ(announcer->posted, unlocks ? std::vector<int>{7} : std::vector<int>{})
            << (unlocks ? "the binding's superpower" : "a conquest that unlocks nothing announces nothing");
    }
}

}  // namespace
