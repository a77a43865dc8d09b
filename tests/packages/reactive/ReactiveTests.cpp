/*
 * Pins the order and number of deliveries from properties, collections and subjects. A property
 * gives its current value on subscribe and then passes on only values that differ from the one it
 * holds. A collection reports its changes through separate streams, which CollectionLog merges
 * into one list so that their order among each other can be compared. After disposal or completion
 * nothing more is delivered, and a later subscriber is completed at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "reactive/Observable.h"
#include "reactive/ReactiveCollection.h"
#include "reactive/ReactiveProperty.h"

using namespace Quor::Reactive;

TEST(ReactiveProperty, DeliversCurrentValueOnSubscribeThenDistinctValues) {
    ReactiveProperty<int> p;
    std::vector<int> seen;
    auto s = p.Subscribe([&](int v) { seen.push_back(v); });
    p.SetValue(5);
    // Equal to the value held, so it is not delivered. The 0 that leads the list is the default
    // value given on subscribe.
    p.SetValue(5);
    p.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 7}));
}

TEST(ReactiveProperty, NaNEqualsNaNAndVectorsCompareByComponent) {
    ReactiveProperty<float> f;
    int floats = 0;
    auto s1 = f.Subscribe([&](float) { ++floats; });
    f.SetValue(std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal to itself under the built-in ==, so a plain comparison would deliver this one
    // as well and count 3.
    f.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(floats, 2);  // the initial 0, then NaN once

    ReactiveProperty<glm::vec3> v(glm::vec3(1, 2, 3));
    int vectors = 0;
    auto s2 = v.Subscribe([&](const glm::vec3&) { ++vectors; });
    // Equal in each component, so nothing is sent. The next vector differs in z alone, which is
    // enough.
    v.SetValue(glm::vec3(1, 2, 3));
    v.SetValue(glm::vec3(1, 2, 4));
    EXPECT_EQ(vectors, 2);
}

TEST(ReactiveProperty, DisposeCompletesInOrderAndLaterSetsEmitNothing) {
    ReactiveProperty<std::string> p("a");
    std::vector<std::string> log;
    auto s1 =
        p.Subscribe([&](const std::string& v) { log.push_back("1:" + v); }, [&] { log.push_back("1:done"); });
    auto s2 =
        p.Subscribe([&](const std::string& v) { log.push_back("2:" + v); }, [&] { log.push_back("2:done"); });
    // Observers complete in the order in which they subscribed. The value can still be set
    // afterwards, but nobody hears of it, and s3 gets its completion without the value "b".
    p.Dispose();
    p.SetValue("b");
    EXPECT_EQ(p.Value(), "b");
    auto s3 =
        p.Subscribe([&](const std::string& v) { log.push_back("3:" + v); }, [&] { log.push_back("3:done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"1:a", "2:a", "1:done", "2:done", "3:done"}));
}

TEST(ReactiveProperty, EndedSubscriptionReceivesNothing) {
    ReactiveProperty<int> p;
    int calls = 0;
    {
        // The subscription ends with the block, so only the initial 0 is counted.
        auto s = p.Subscribe([&](int) { ++calls; });
    }
    p.SetValue(1);
    EXPECT_EQ(calls, 1);
}

// Writes the changes of one collection as text into a single list. The handlers capture this, so a
// log must stay at its address while it is subscribed. subs is declared after events and so is
// destroyed first, before the list its handlers write to.
struct CollectionLog {
    std::vector<std::string> events;
    std::vector<Subscription> subs;
    explicit CollectionLog(ReactiveCollection<int>& c) {
        subs.push_back(c.ObserveAdd().Subscribe([this](const CollectionAddEvent<int>& e) {
            events.push_back("add " + std::to_string(e.Index) + " " + std::to_string(e.Value));
        }));
        subs.push_back(c.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<int>& e) {
            events.push_back("remove " + std::to_string(e.Index) + " " + std::to_string(e.Value));
        }));
        subs.push_back(c.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<int>& e) {
            events.push_back("replace " + std::to_string(e.Index) + " " + std::to_string(e.OldValue) + ">" +
                             std::to_string(e.NewValue));
        }));
        subs.push_back(c.ObserveMove().Subscribe([this](const CollectionMoveEvent<int>& e) {
            events.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex));
        }));
        subs.push_back(c.ObserveReset().Subscribe([this](const Unit&) { events.push_back("reset"); }));
        // Only this stream logs its completion, so disposing the collection adds a single "done"
        // and not one for each stream.
        subs.push_back(c.ObserveCountChanged().Subscribe(
            [this](const int& n) { events.push_back("count " + std::to_string(n)); },
            [this] { events.push_back("done"); }));
    }
};

TEST(ReactiveCollection, RaisesEachChangeAfterTheListChanged) {
    ReactiveCollection<int> c;
    CollectionLog log(c);
    c.Add(1);
    c.Add(2);
    // From here the list goes 9,1,2, then 9,5,2, then 5,2,9. Replace and move leave the count
    // alone and raise no count event.
    c.Insert(0, 9);
    c.Set(1, 5);
    c.Move(0, 2);
    EXPECT_EQ(c.Items(), (std::vector<int>{5, 2, 9}));
    // Remove takes a value, not an index: this 2 sits at index 1. A value that is not found raises
    // nothing.
    EXPECT_TRUE(c.Remove(2));
    EXPECT_FALSE(c.Remove(42));
    c.Clear();
    // Clearing an empty list still raises a reset, but the count stays 0 and is not reported
    // again.
    c.Clear();
    EXPECT_EQ(log.events, (std::vector<std::string>{"add 0 1", "count 1", "add 1 2", "count 2", "add 0 9",
                                                    "count 3", "replace 1 1>5", "move 0>2", "remove 1 2",
                                                    "count 2", "reset", "count 0", "reset"}));
}

TEST(ReactiveCollection, AfterDisposeChangesRaiseNothingAndNewObserversComplete) {
    ReactiveCollection<int> c{1, 2};
    CollectionLog log(c);
    c.Dispose();
    // Disposal ends the events, not the list: the element is stored and the count becomes 3.
    c.Add(3);
    EXPECT_EQ(c.Count(), 3u);
    bool completed = false;
    auto s = c.ObserveAdd().Subscribe([](const CollectionAddEvent<int>&) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.events, (std::vector<std::string>{"done"}));
}

TEST(ReactiveCollection, OutOfRangeIndexThrowsWithoutChange) {
    ReactiveCollection<int> c{1};
    EXPECT_THROW(c.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(c.Set(3, 0), std::out_of_range);
    EXPECT_THROW(c.Insert(2, 0), std::out_of_range);
    EXPECT_EQ(c.Count(), 1u);
}

TEST(Subject, CompletedSubjectCompletesNewSubscribers) {
    Subject<int> s;
    std::vector<int> seen;
    auto sub = s.Subscribe([&](int v) { seen.push_back(v); });
    s.OnNext(1);
    s.OnCompleted();
    // Dropped, since the subject has completed. The late subscriber below is completed inside its
    // Subscribe call.
    s.OnNext(2);
    bool done = false;
    auto late = s.Subscribe([](int) {}, [&] { done = true; });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(done);
}
