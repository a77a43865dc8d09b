/*
 * Drives a model storage through the factory that fills it and checks what an observer sees: when
 * presenters are bound and disposed, when Added and Removed are raised, and what stays listed. The
 * fixture's presenters and its optional event handlers write into one shared trail, so the order
 * across those parts is compared as a single list of strings. Later tests use other storages: one
 * for a single model, one whose concrete class has a subclass, and a pair sharing one model, where
 * the destruction of the presenters is traced as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestKinds.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/StorageExtensions.h"
#include "mvrp/Storage/StorageIndex.h"
#include "reactive/Event.h"

using namespace Quorvel::Testing;
using Quor::MVRP::Exceptions::QuorMVRPException;
using Quor::MVRP::Model::ID;
using Quor::MVRP::Model::ModelFactory;
using Quor::MVRP::Storage::StorageExtensions;
using Quor::MVRP::Storage::StorageIndex;

namespace {

// The members build on one another in declaration order: the presenter factory inside the storage
// takes the trail, and the model factory takes the storage. Reordering them would hand over
// pointers that are not yet set.
struct UnitFixture : ::testing::Test {
    std::shared_ptr<EventTrail> trail = std::make_shared<EventTrail>();
    std::shared_ptr<TestUnitStorage> storage =
        std::make_shared<TestUnitStorage>(MakeTestUnitPresenterFactory(trail));
    ModelFactory<ITestUnit, TestUnitModel, int> factory{storage};

    // Opt-in, so that a test without it sees just the presenters' own entries. Handlers are
    // attached to the storage before any model is created, otherwise the first announcements would
    // be missed.
    void TrackEvents() {
        (void)storage->Added().Add([this](const std::shared_ptr<ITestUnit>& u) {
            // The position is the list size minus one at the moment of the call, not a lookup of
            // the model. It equals the model's index only while that model is the last one listed.
            trail->Add("added " + std::to_string(u->Id()) + " at " +
                       std::to_string(storage->Entities().size() - 1));
        });
        (void)storage->Removed().Add([this](const std::shared_ptr<ITestUnit>& u) {
            // Reads the strength from the model itself, so a removed model must still be readable
            // while Removed is raised, even when its presenter is already disposed.
            trail->Add("removed " + std::to_string(u->Id()) + " strength " + std::to_string(u->Strength()));
        });
    }
};

}  // namespace

TEST_F(UnitFixture, CreateBindsPresenterBeforeAddedAndDisposePresenterBeforeRemoved) {
    TrackEvents();
    // An id of 0 asks the factory for a fresh one; 7 is the strength that shows up again in the
    // removed entry.
    auto unit = factory.Create(0, 7);
    (void)unit->AddDisposing([&](IModel&) { trail->Add("late hook"); });
    // The storage put its own disposal hook on the model during Create, before the hook added
    // here, so its removal entry precedes "late hook".
    unit->Dispose();
    // A repeated disposal must add nothing: the expected trail holds one entry per step.
    unit->Dispose();
    int id = unit->Id();
    auto s = std::to_string(id);
    EXPECT_EQ(trail->events,
              (std::vector<std::string>{"bind " + s, "added " + s + " at 0", "presenter disposed " + s,
                                        "removed " + s + " strength 7", "late hook"}));
    EXPECT_TRUE(storage->Entities().empty());
}

TEST_F(UnitFixture, FactoryIdsAreFreshConsecutiveOrGivenAndAGivenIdRaisesTheCounter) {
    auto a = factory.Create(1);
    auto b = factory.Create(1);
    // Worked example: if a gets id 10, b gets 11 and this one 4252. The next, 17, lies below the
    // counter and leaves it alone, so c gets 4253 and zero gets 4254.
    auto given = factory.Create(a->Id() + 4242, 1);
    auto below = factory.Create(a->Id() + 7, 1);
    auto c = factory.Create(1);
    auto zero = factory.Create(0, 1);
    EXPECT_EQ(b->Id(), a->Id() + 1);
    EXPECT_EQ(given->Id(), a->Id() + 4242);
    EXPECT_EQ(below->Id(), a->Id() + 7);
    // Fresh ids continue above every given one, so they never meet a model created with its id.
    EXPECT_EQ(c->Id(), given->Id() + 1);
    EXPECT_EQ(zero->Id(), c->Id() + 1);
    EXPECT_EQ(storage->Entities().size(), 6u);
}

TEST_F(UnitFixture, SuppressedAnnouncementsReplayInOrderWithPresentersForLiveModels) {
    TrackEvents();
    storage->SetSuppressNotifications(false);  // never set: nothing happens
    storage->SetSuppressNotifications(true);
    auto a = factory.Create(100, 1);
    auto b = factory.Create(101, 2);
    // The list changes at once while suppressed; the announcements are what is held back. That is
    // why one entry is left here and the trail is still empty.
    storage->Remove(a);
    ASSERT_EQ(storage->Entities().size(), 1u);
    EXPECT_EQ(storage->Entities()[0], b);
    EXPECT_TRUE(trail->events.empty());
    storage->SetSuppressNotifications(false);
    // Both additions read "at 0" because the list already holds just b when the replay runs, and
    // its size minus one is 0. Model 100 is bound although it has left the list, since it was
    // removed but not disposed.
    EXPECT_EQ(trail->events, (std::vector<std::string>{"bind 100", "added 100 at 0", "bind 101",
                                                       "added 101 at 0", "removed 100 strength 1"}));
}

TEST_F(UnitFixture, ModelDisposedWhileSuppressedGetsNoPresenterAndLeavesQuietly) {
    TrackEvents();
    storage->SetSuppressNotifications(true);
    auto gone = factory.Create(200, 1);
    auto kept = factory.Create(201, 1);
    // Unlike a plain removal under suppression, which is replayed in full, a disposal cancels the
    // pending announcements of its model: no bind, added or removed entry for 200 appears later.
    gone->Dispose();
    storage->SetSuppressNotifications(false);
    EXPECT_EQ(trail->events, (std::vector<std::string>{"bind 201", "added 201 at 0"}));
    ASSERT_EQ(storage->Entities().size(), 1u);
    EXPECT_EQ(storage->Entities()[0], kept);
}

TEST_F(UnitFixture, DisposingTheStorageDisposesModelsAndPresentersWithoutRemoved) {
    TrackEvents();
    auto a = factory.Create(300, 1);
    auto b = factory.Create(301, 1);
    // Drops the bind and added entries so that the comparison covers the storage's disposal alone.
    trail->events.clear();
    storage->Dispose();
    EXPECT_EQ(trail->events, (std::vector<std::string>{"presenter disposed 300", "presenter disposed 301"}));
    EXPECT_TRUE(a->IsDisposing());
    // The disposed storage keeps its list. Code that runs after the disposal can still find the
    // two models there, so it must not take a listed model for a live one.
    EXPECT_EQ(storage->Entities().size(), 2u);
}

TEST_F(UnitFixture, RemovedModelKeepsItsPresenterUntilDisposed) {
    auto a = factory.Create(400, 1);
    storage->Remove(a);
    storage->Remove(a);  // not listed any more: nothing
    // Cleared after both removals, so what follows comes from the model's disposal. The presenter
    // hangs on the model's disposal and not on the listing, so leaving the storage does not end
    // it.
    trail->events.clear();
    a->Dispose();
    EXPECT_EQ(trail->events, (std::vector<std::string>{"presenter disposed 400"}));
}

// Each listing of a model has its disposal hook: taking one listing out takes the latest hook, and
// the disposal takes the other listing out where the first hook stands.
TEST_F(UnitFixture, AModelListedTwiceLeavesByTheHookOfTheListingThatStayed) {
    TrackEvents();
    auto a = factory.Create(600, 1);
    // The second listing binds a second presenter to the same model, which is why two "presenter
    // disposed 600" entries follow.
    storage->Add(a);
    storage->Remove(a);
    trail->events.clear();
    a->Dispose();
    // The removal stands between the two presenters because the first listing's hook was added
    // after the first presenter and before the second. Had the later hook been the one to stay,
    // the removal would come after both.
    EXPECT_EQ(trail->events, (std::vector<std::string>{"presenter disposed 600", "removed 600 strength 1",
                                                       "presenter disposed 600"}));
    EXPECT_TRUE(storage->Entities().empty());
}

TEST_F(UnitFixture, UntypedAddIgnoresOtherKinds) {
    TrackEvents();
    // The static type IModel matters: it does not convert to a pointer to ITestUnit, so the call
    // takes the overload that has to find out the kind at run time.
    std::shared_ptr<IModel> other = std::make_shared<TestMatchModel>();
    storage->Add(other);
    // A null pointer is passed over in the same way as a model of another kind, without an
    // exception.
    storage->Add(std::shared_ptr<IModel>());
    EXPECT_TRUE(storage->Entities().empty());
    EXPECT_TRUE(trail->events.empty());
    // The counterpart to the ignored kinds: a matching model held as IModel is accepted, and
    // Models() gives access to the concrete object where Entities() gives shared pointers.
    std::shared_ptr<IModel> unit = std::make_shared<TestUnitModel>(500);
    storage->Add(unit);
    ASSERT_EQ(storage->Models().size(), 1u);
    EXPECT_EQ(storage->Models()[0].Id(), 500);
}

TEST_F(UnitFixture, QueriesByIndex) {
    std::vector<std::shared_ptr<ITestUnit>> results;
    // An empty storage yields null even for a condition that accepts everything.
    EXPECT_EQ(StorageExtensions::FirstOrDefault(*storage, [](const auto&) { return true; }), nullptr);
    auto weak = factory.Create(1);
    auto strong1 = factory.Create(9);
    auto strong2 = factory.Create(9);
    auto strong = [](const std::shared_ptr<ITestUnit>& u) { return u->Strength() > 5; };
    EXPECT_EQ(StorageExtensions::FirstOrDefault(*storage, strong), strong1);
    // Puts a model that fails the condition into the buffer beforehand. Its absence afterwards
    // proves that the call replaces the contents instead of appending to them.
    results.push_back(weak);
    StorageExtensions::WhereNonAlloc(*storage, strong, results);
    EXPECT_EQ(results, (std::vector<std::shared_ptr<ITestUnit>>{strong1, strong2}));
    // Without a match the buffer still has to be emptied, or the two results of the previous query
    // would remain.
    StorageExtensions::WhereNonAlloc(
        *storage, [](const auto&) { return false; }, results);
    EXPECT_TRUE(results.empty());
}

// The index finds what a walk of the list finds: the first model under the key, as the list
// changes, for keys in and beyond its table, and by walking while a load may still change keys.
TEST_F(UnitFixture, IndexFindsTheFirstModelUnderAKeyAsTheListChanges) {
    // A strength of 0 maps to no key at all, which is different from the key 0: such a model is
    // left out and a search for 0 finds nothing.
    auto byStrength = [](const ITestUnit& u) -> std::optional<int> {
        return u.Strength() == 0 ? std::nullopt : std::optional<int>(u.Strength());
    };
    StorageIndex<ITestUnit, decltype(byStrength)> index(byStrength);
    // Turns the pointer to a list entry into an owned copy, or null for a miss, so that results
    // can be compared with the created models directly.
    auto found = [&](int key) {
        const auto* entry = index.Find(*storage, key);
        return entry ? *entry : nullptr;
    };
    auto first = factory.Create(3);
    auto second = factory.Create(3);
    // The key 1048576 and the negative one below must be found just like small keys, although a
    // table indexed by key cannot be expected to cover them.
    auto far = factory.Create(1 << 20);
    auto negative = factory.Create(-4);
    auto keyless = factory.Create(0);
    EXPECT_EQ(found(3), first);
    EXPECT_EQ(found(1 << 20), far);
    EXPECT_EQ(found(-4), negative);
    EXPECT_EQ(found(0), nullptr) << "a model without a key is never found";
    EXPECT_EQ(found(7), nullptr);
    // 131072 lies between the keys in use, so a miss has to be reported for large keys too.
    EXPECT_EQ(found(1 << 17), nullptr);

    first->Dispose();
    // The index is not told about the disposal; the next Find has to notice that the list changed.
    // Without that it would still answer with the first model.
    EXPECT_EQ(found(3), second) << "a removal rebuilds the table";
    auto late = factory.Create(7);
    // The same key missed a few lines earlier, so an earlier miss must not be remembered past a
    // change of the list.
    EXPECT_EQ(found(7), late) << "so does an addition";

    storage->SetSuppressNotifications(true);
    // Changes the key from 7 to 9 without changing the list, so a table built earlier would still
    // file this model under 7.
    late->SetStrength(9);
    auto loaded = factory.Create(11);
    EXPECT_EQ(found(9), late) << "while suppressed, keys may still change";
    EXPECT_EQ(found(11), loaded);
    storage->SetSuppressNotifications(false);
    // After suppression ends the new keys must hold: 9 finds the model, its former key 7 finds
    // nothing, and the model added meanwhile is found under 11.
    EXPECT_EQ(found(9), late);
    EXPECT_EQ(found(7), nullptr);
    EXPECT_EQ(found(11), loaded);
}

// A refused model passes through the storage briefly: it is taken out again with a Removed
// announcement, and then the exception reaches the caller. The first model keeps its place
// throughout.
TEST(SingletonStorage, SecondAddIsTakenOutAndFailsWhileTheFirstStays) {
    auto storage = std::make_shared<TestMatchStorage>(
        std::make_shared<
            Quor::MVRP::Presenter::ReactivePresenterFactory<TestMatchModel, TestMatchPresenter>>());
    EXPECT_EQ(storage->Value(), nullptr);
    ModelFactory<ITestMatch, TestMatchModel> factory(storage);
    auto first = factory.Create();
    std::vector<int> removed;
    (void)storage->Removed().Add([&](const std::shared_ptr<ITestMatch>& m) { removed.push_back(m->Id()); });
    std::shared_ptr<ITestMatch> second = std::make_shared<TestMatchModel>();
    try {
        storage->Add(second);
        // Without this line the test would go on quietly if Add did not throw. An exception of
        // another type is not caught below and fails the test as well.
        FAIL() << "no exception";
    } catch (const QuorMVRPException& e) {
        EXPECT_STREQ(e.what(),
                     "Attempted to create multiple singletons of model type Quorvel::Testing::ITestMatch "
                     "(Quorvel::Testing::TestMatchModel).");
    }
    // Just the second model is announced as removed, so observers of Removed have to cope with a
    // model that never became the storage's value.
    EXPECT_EQ(removed, std::vector<int>{second->Id()});
    EXPECT_EQ(storage->Value(), first);
    // Refusal does not dispose the model; it still belongs to the caller who tried to add it.
    EXPECT_FALSE(second->IsDisposing());
}

namespace {

class IPlainUnit : public IModel {};
// Not final, unlike the usual test models, so that a class can be derived from it. It has no data
// of its own and registers an empty set of streams.
class PlainUnitModel : public Quor::MVRP::Model::Model<PlainUnitModel, IPlainUnit> {
public:
    explicit PlainUnitModel(int id = 0) : Model(id) { RegisterDataStreams({}); }
};
class VeteranUnitModel final : public PlainUnitModel {};

}  // namespace

TEST(EntitiesStorage, TakesModelsOfClassesDerivedFromItsConcreteClass) {
    using Presenter = Quor::MVRP::Presenter::EmptyReactivePresenter<PlainUnitModel>;
    Quor::MVRP::Storage::EntitiesStorage<IPlainUnit, PlainUnitModel, Presenter> storage(
        std::make_shared<Quor::MVRP::Presenter::ReactivePresenterFactory<PlainUnitModel, Presenter>>());
    // Held as IModel, so the storage has to recognise the derived class at run time. A test for
    // exactly PlainUnitModel would turn it away and leave one entry instead of two.
    std::shared_ptr<IModel> veteran = std::make_shared<VeteranUnitModel>();
    std::shared_ptr<IPlainUnit> plain = std::make_shared<PlainUnitModel>();
    storage.Add(veteran);
    storage.Add(plain);
    ASSERT_EQ(storage.Entities().size(), 2u);
    // Remove is given the interface pointer, hence the cast. Both models were built with the
    // default id argument 0, and the one handed in is the one that goes.
    storage.Remove(std::dynamic_pointer_cast<IPlainUnit>(veteran));
    ASSERT_EQ(storage.Entities().size(), 1u);
    EXPECT_EQ(storage.Entities()[0], plain);
}

namespace {

// Records when it goes, under the name of its storage.
class TracedPresenter final : public Quor::MVRP::Presenter::ReactivePresenter<TestUnitModel> {
public:
    TracedPresenter(const std::shared_ptr<TestUnitModel>& model, std::string name,
                    std::shared_ptr<EventTrail> trail)
        : ReactivePresenter(model), name_(std::move(name)), trail_(std::move(trail)) {}
    // Writes on destruction rather than on disposal, so the trail shows when the last owner lets
    // the presenter go.
    ~TracedPresenter() override { trail_->Add("destroyed " + name_); }
    void BindDataSourceImpl(const std::shared_ptr<TestUnitModel>&) override {}

private:
    std::string name_;
    std::shared_ptr<EventTrail> trail_;
};

using TracedStorage = Quor::MVRP::Storage::EntitiesStorage<ITestUnit, TestUnitModel, TracedPresenter>;

// Builds a storage whose presenters and Removed handler carry its name. Both lambdas copy the name
// and the shared trail, because they run long after this function has returned.
std::shared_ptr<TracedStorage> MakeTracedStorage(const std::string& name,
                                                 const std::shared_ptr<EventTrail>& trail) {
    auto storage = std::make_shared<TracedStorage>(
        std::make_shared<Quor::MVRP::Presenter::ReactivePresenterFactory<TestUnitModel, TracedPresenter>>(
            [name, trail](const std::shared_ptr<TestUnitModel>& m) {
                return std::make_shared<TracedPresenter>(m, name, trail);
            }));
    (void)storage->Removed().Add(
        [name, trail](const std::shared_ptr<ITestUnit>&) { trail->Add("removed from " + name); });
    return storage;
}

}  // namespace

TEST(EntitiesStorage, PresentersGoInTheirStoragesOrderAtTheEndOfTheDisposalOrWithTheModel) {
    auto trail = std::make_shared<EventTrail>();
    auto first = MakeTracedStorage("first", trail);
    auto second = MakeTracedStorage("second", trail);

    std::shared_ptr<ITestUnit> disposed = std::make_shared<TestUnitModel>(1);
    first->Add(disposed);
    second->Add(disposed);
    // The local pointer still holds the model, so the presenters are let go by the disposal
    // itself, before Dispose returns: "disposed" comes last. Both storages announce the removal
    // before either presenter is destroyed.
    disposed->Dispose();
    trail->Add("disposed");
    EXPECT_EQ(trail->events, (std::vector<std::string>{"removed from first", "removed from second",
                                                       "destroyed first", "destroyed second", "disposed"}));

    trail->events.clear();
    std::shared_ptr<ITestUnit> dropped = std::make_shared<TestUnitModel>(2);
    first->Add(dropped);
    second->Add(dropped);
    first->Remove(dropped);
    second->Remove(dropped);
    // Separates the removals from the release of the model. The presenters' entries come after it,
    // so leaving both storages did not destroy them.
    trail->Add("taken out");
    // Drops the last reference to a model that was not disposed; its presenters end with it, in
    // the order in which the storages added them.
    dropped.reset();
    EXPECT_EQ(trail->events, (std::vector<std::string>{"removed from first", "removed from second",
                                                       "taken out", "destroyed first", "destroyed second"}))
        << "a model never disposed takes its presenters with it";
}
