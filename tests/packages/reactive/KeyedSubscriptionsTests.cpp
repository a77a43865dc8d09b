#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactive/Event.h"
#include "reactive/KeyedSubscriptions.h"

using namespace Quor::Reactive;

TEST(KeyedSubscriptions, EachKeyEndsOnItsOwnAndRenewEndsWhatWasHeld) {
    Event<> ping;
    std::vector<std::string> heard;
    auto listen = [&](std::string name) { return ping.Subscribe([&heard, name] { heard.push_back(name); }); };
    KeyedSubscriptions<int> held;
    held.At(2) += listen("two");
    held.At(1) += listen("one");
    held.At(1) += listen("one again");
    held.At(3);  // a key may hold nothing
    EXPECT_EQ(held.Keys(), (std::vector<int>{1, 2, 3}));

    EXPECT_TRUE(held.End(1));
    EXPECT_FALSE(held.End(1));
    held.Renew(2) += listen("two renewed");
    ping.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"two renewed"}));
    EXPECT_TRUE(held.Contains(3));
    EXPECT_EQ(held.Count(), 2u);

    held.Clear();
    EXPECT_TRUE(held.Empty());
    heard.clear();
    ping.Raise();
    EXPECT_TRUE(heard.empty());
}

TEST(KeyedSubscriptions, HandlersMayEndKeysWhileDeliveringAndWhileEnding) {
    Event<> ping;
    int calls = 0;
    {
        KeyedSubscriptions<int> held;
        // Ends its own key from inside the delivery, once.
        held.At(1) += ping.Subscribe([&] {
            ++calls;
            held.End(1);
        });
        // Ending key 2 runs an action that ends key 3: both go, nothing is left half-held.
        held.At(2).Add([&] { held.End(3); });
        held.At(3) += ping.Subscribe([&] { calls += 100; });
        ping.Raise();
        EXPECT_EQ(calls, 101);
        EXPECT_FALSE(held.Contains(1));

        held.End(2);
        EXPECT_TRUE(held.Empty());
        ping.Raise();
        EXPECT_EQ(calls, 101);

        held.At(4) += ping.Subscribe([&] { ++calls; });
    }
    // The holder's end ends what it still held.
    ping.Raise();
    EXPECT_EQ(calls, 101);
}
