/*
 * Drives the stream operators from sources whose values the tests set by hand, and compares what
 * arrives with exact lists. A property gives its current value on subscribe while a Subject gives
 * nothing until its first OnNext, and several expectations rest on that difference. Sources are
 * declared before the subscriptions that use them, so they are destroyed after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactive/Changes.h"
#include "reactive/Observable.h"
#include "reactive/Operators.h"
#include "reactive/ReactiveProperty.h"

using namespace Quor::Reactive;

TEST(Operators, SelectThenDistinctDropsRepeatedMappedValues) {
    ReactiveProperty<int> state(1);
    auto isFour = DistinctUntilChanged(Select(Borrow<int>(state), [](int v) { return v == 4; }));
    std::vector<bool> seen;
    auto s = isFour->Subscribe([&](bool v) { seen.push_back(v); });
    // The initial 1 gives false and 2 maps to false again, so it is dropped. 4 gives true, 3 gives
    // false, and 0 repeats that false and is dropped too.
    state.SetValue(2);
    state.SetValue(4);
    state.SetValue(3);
    state.SetValue(0);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(Operators, CombineLatestWaitsForEverySourceThenEmitsOnEachChange) {
    Subject<int> a;
    ReactiveProperty<bool> b(false);
    Subject<std::string> c;
    std::vector<std::string> seen;
    auto combined = CombineLatest(
        Borrow<int>(a), Borrow<bool>(b), Borrow<std::string>(c),
        [](int x, bool y, const std::string& z) { return std::to_string(x) + (y ? "+" : "-") + z; });
    auto s = combined->Subscribe([&](const std::string& v) { seen.push_back(v); });
    // b already holds false, but c has given nothing yet, so no result can be formed. The "x" from
    // c completes the set.
    a.OnNext(1);
    EXPECT_TRUE(seen.empty());
    c.OnNext("x");
    b.SetValue(true);
    a.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"1-x", "1+x", "2+x"}));

    ReactiveProperty<int> p(3);
    auto pair = CombineLatest(Borrow<int>(p), Borrow<bool>(b), [](int x, bool y) { return y ? x : -x; });
    std::vector<int> pairs;
    // Both sources hold a value, so subscribing alone delivers 3, as b was left true above.
    auto s2 = pair->Subscribe([&](int v) { pairs.push_back(v); });
    b.SetValue(false);
    EXPECT_EQ(pairs, (std::vector<int>{3, -3}));
}

TEST(Operators, EndedSubscriptionLeavesEverySourceAndTheStreamObjectMayGoFirst) {
    Subject<int> a;
    Subject<int> b;
    int calls = 0;
    Subscription s;
    {
        auto sum = CombineLatest(Borrow<int>(a), Borrow<int>(b), [](int x, int y) { return x + y; });
        // The Select stream is a temporary and sum ends with the block, so from here on the
        // subscription alone must keep the chain working.
        s = Select(sum, [](int v) { return v * 2; })->Subscribe([&](int) { ++calls; });
    }
    a.OnNext(1);
    b.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(a.HasObservers());
    s.Dispose();
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
    a.OnNext(5);
    EXPECT_EQ(calls, 1);
}

TEST(Operators, CompletionPassesThroughAndCombineCompletesAfterAllSources) {
    Subject<int> a;
    Subject<int> b;
    std::vector<std::string> log;
    auto s1 = Select(Borrow<int>(a), [](int v) {
                  return v;
              })->Subscribe([](int) {}, [&] { log.push_back("select"); });
    auto s2 = CombineLatest(Borrow<int>(a), Borrow<int>(b), [](int x, int y) {
                  return x + y;
              })->Subscribe([](int) {}, [&] { log.push_back("combine"); });
    // Both chains listen to a. Select has no other source and completes at once, while the
    // combination still waits for b.
    a.OnCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"select"}));
    b.OnCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"select", "combine"}));
}

TEST(SubscribeToChanges, PassesOverTheValueGivenOnSubscribeOnly) {
    ReactiveProperty<int> cell(1);
    std::vector<int> seen;
    auto s = SubscribeToChanges(cell, [&](int v) { seen.push_back(v); });
    cell.SetValue(2);
    // The value passed over was also 1, but it is skipped for its place, not for its value, so
    // this 1 is reported.
    cell.SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));

    // A stream that gives nothing on subscribe loses nothing: its first value is a change.
    Subject<int> subject;
    std::vector<int> heard;
    auto t = SubscribeToChanges(subject, [&](int v) { heard.push_back(v); });
    subject.OnNext(5);
    t.Dispose();
    subject.OnNext(6);
    EXPECT_EQ(heard, (std::vector<int>{5}));
}
