/*
 * Checks the observable lists that models hold as properties, mostly by writing what observers
 * receive into a list of strings and comparing order and content. The first tests cover plain
 * values: taking over a list, clearing it and replacing its contents. The rest cover lists of
 * models, where the property watches its members and takes out a model that is disposed, until the
 * model leaves the list or the owner is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestModels.h"
#include "reactive/Event.h"

using namespace MvrpTest;
using Quor::Reactive::ReactiveCollection;
using Quor::Reactive::Subscription;

namespace {

// Records what observers of a list receive.
template <class T, class Text>
struct ListLog {
    std::vector<std::string> events;
    std::vector<Subscription> subs;
    // The handlers capture this object's address, so a log must not be copied or moved once built.
    // Completion is recorded for the add stream alone, so the end of the list appears as a single
    // "completed".
    ListLog(ReactiveCollection<T>& c, Text text) {
        subs.push_back(c.ObserveAdd().Subscribe(
            [this, text](const auto& e) {
                events.push_back("add " + std::to_string(e.Index) + " " + text(e.Value));
            },
            [this] { events.push_back("completed"); }));
        subs.push_back(c.ObserveRemove().Subscribe([this, text](const auto& e) {
            events.push_back("remove " + std::to_string(e.Index) + " " + text(e.Value));
        }));
        subs.push_back(c.ObserveReset().Subscribe([this](const auto&) { events.push_back("reset"); }));
        subs.push_back(c.ObserveCountChanged().Subscribe(
            [this](const int& n) { events.push_back("count " + std::to_string(n)); }));
    }
};

auto IntText = [](int v) { return std::to_string(v); };
// Lists of models may hold null, so the text must not depend on a model being there.
auto ModelText = [](const std::shared_ptr<INation>& m) { return m ? m->ToString() : std::string("null"); };

}  // namespace

TEST(CollectionProperty, TakesOverAGivenCollectionByClearingItFirst) {
    auto list = std::make_shared<ReactiveCollection<int>>(std::vector<int>{9});
    ListLog log(*list, IntText);
    CollectionProperty<int> p(list, {1, 2, 3});
    // The 9 goes first, as a reset and a count of 0; then each value is added on its own, followed
    // by the new count.
    EXPECT_EQ(list->Items(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"reset", "count 0", "add 0 1", "count 1", "add 1 2",
                                                    "count 2", "add 2 3", "count 3"}));
    EXPECT_EQ(CollectionProperty<int>(std::vector<int>{1, 2, 3}).Collection().Items(),
              (std::vector<int>{1, 2, 3}));
}

TEST(CollectionProperty, ClearingAnEmptyListRaisesResetAndValueChangedButNoCount) {
    CollectionProperty<int> p;
    ListLog log(p.Collection(), IntText);
    int changed = 0;
    (void)p.ValueChanged().Add([&] { ++changed; });
    p.Collection().Clear();
    // The count was 0 before and after, so no count is sent, though the reset and the value change
    // are.
    EXPECT_EQ(log.events, (std::vector<std::string>{"reset"}));
    EXPECT_EQ(changed, 1);
}

TEST(CollectionProperty, AssignReplacesContentsInTheSameList) {
    NationModel n;
    n._levels.Assign({4});
    // The address is kept to show that Assign refills the same list, so observers who subscribed
    // earlier stay attached.
    auto* before = &n.GetCollection<int>("levels");
    ListLog log(*before, IntText);
    n._levels.Assign({5, 6});
    EXPECT_EQ(&n.GetCollection<int>("levels"), before);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"reset", "count 0", "add 0 5", "count 1", "add 1 6", "count 2"}));
}

TEST(ModelCollectionProperty, DisposedModelLeavesTheListOnce) {
    auto a = std::make_shared<NationModel>(101);
    auto b = std::make_shared<NationModel>(102);
    NationModel owner;
    owner._allies.Assign({a, b});
    ListLog log(owner._allies.Collection(), ModelText);
    int changed = 0;
    (void)owner._allies.ValueChanged().Add([&] { ++changed; });
    a->Dispose();
    // The second call must have no effect: one removal, one count and one value change are
    // expected in total.
    a->Dispose();
    EXPECT_EQ(log.events, (std::vector<std::string>{"remove 0 NationModel#101", "count 1"}));
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(owner._allies.Collection().Count(), 1u);
    EXPECT_EQ(owner._allies.Collection()[0], b);
}

TEST(ModelCollectionProperty, ModelHeldTwiceLeavesNoOccurrence) {
    auto a = std::make_shared<NationModel>();
    // Both occurrences of the model go when it is disposed. The null between them is accepted and
    // stays, moving to index 0.
    ModelCollectionProperty<INation> p({a, nullptr, a});
    a->Dispose();
    ASSERT_EQ(p.Collection().Count(), 1u);
    EXPECT_EQ(p.Collection()[0], nullptr);
}

TEST(ModelCollectionProperty, ModelsThatLeftTheListAreNoLongerWatched) {
    auto removed = std::make_shared<NationModel>();
    auto replaced = std::make_shared<NationModel>();
    auto cleared = std::make_shared<NationModel>();
    auto kept = std::make_shared<NationModel>();
    ModelCollectionProperty<INation> p({removed, replaced});
    // One model leaves by Remove and the other by being replaced, so disposing them must not touch
    // the list, where only the replacement remains.
    p.Collection().Remove(removed);
    p.Collection().Set(0, kept);
    removed->Dispose();
    replaced->Dispose();
    EXPECT_EQ(p.Collection().Items(), (std::vector<std::shared_ptr<INation>>{kept}));

    p.Collection().Add(cleared);
    p.Collection().Clear();
    // Attached after Clear so that its reset is not recorded. Whatever appears from here on would
    // come from a model still being watched.
    ListLog log(p.Collection(), ModelText);
    cleared->Dispose();
    kept->Dispose();
    EXPECT_TRUE(log.events.empty());
}

TEST(ModelCollectionProperty, OwnerDisposalCompletesObserversAndStopsWatching) {
    auto a = std::make_shared<NationModel>();
    NationModel owner;
    owner._allies.Collection().Add(a);
    ListLog log(owner._allies.Collection(), ModelText);
    owner.Dispose();
    a->Dispose();
    EXPECT_EQ(log.events, (std::vector<std::string>{"completed"}));
    // Observers have completed and would not hear of a removal, so the count is what shows that
    // the disposed model was left in the list.
    EXPECT_EQ(owner._allies.Collection().Count(), 1u);
}

TEST(ModelCollectionProperty, RemovalHappensInsideDisposingWhileTheModelIsIntact) {
    auto a = std::make_shared<NationModel>();
    a->_siloCapacity.SetValue(8);
    ModelCollectionProperty<INation> p({a});
    // Stays at -1 if the observer does not run.
    int seenCapacity = -1;
    auto s = p.Collection().ObserveRemove().Subscribe(
        [&](const auto& e) { seenCapacity = static_cast<NationModel&>(*e.Value)._siloCapacity.Value(); });
    a->Dispose();
    EXPECT_EQ(seenCapacity, 8);
}
