/*
 * Pins down how an event treats its handlers when the list changes under it. A raise works on the
 * handlers present when it began, so additions, removals, clearing and even the end of the event
 * take effect for later raises. Several tests give handlers an owned object that records its
 * destruction, which shows when a handler is really let go. Subscription handles remove their
 * handler when they end, and a composite of clean-up actions is checked last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "reactive/CompositeDisposable.h"
#include "reactive/Event.h"

using Quor::Reactive::CompositeDisposable;
using Quor::Reactive::Event;
using Quor::Reactive::HandlerId;
using Quor::Reactive::Subscription;

TEST(Event, RunsHandlersInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    (void)e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    (void)e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
}

TEST(Event, HandlerAddedDuringRaiseWaitsForNextRaise) {
    Event<> e;
    int late = 0;
    bool added = false;
    (void)e.Add([&] {
        // The flag keeps the second raise from adding yet another handler.
        if (!added) {
            added = true;
            (void)e.Add([&] { ++late; });
        }
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, HandlerRemovedDuringRaiseStillRunsInIt) {
    Event<> e;
    std::vector<int> calls;
    // Declared before the first handler because that one captures it by reference; the real id is
    // filled in once the second handler is added.
    HandlerId second = 0;
    (void)e.Add([&] {
        calls.push_back(1);
        e.Remove(second);
    });
    second = e.Add([&] { calls.push_back(2); });
    e.Raise();
    e.Raise();
    // The first raise gives 1 and 2 although 2 was removed during it; the second gives just 1.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST(Event, HandlerRemovedDuringRaiseRunsInItButNotInARaiseStartedAfterTheRemoval) {
    Event<int> e;
    std::vector<int> calls;
    HandlerId second = 0;
    (void)e.Add([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0) {
            EXPECT_TRUE(e.Remove(second));
            EXPECT_FALSE(e.Remove(second));
            // The count falls at once, even though the outer raise will still call the removed
            // handler.
            EXPECT_EQ(e.Count(), 1u);
            e.Raise(1);
        }
    });
    second = e.Add([&](int depth) { calls.push_back(20 + depth); });
    // Traced: the outer raise logs 10, then the nested one logs 11 without the removed handler.
    // Control returns to the outer raise, which still logs 20, and the later raise with 2 logs 12.
    e.Raise(0);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 20, 12}));
}

TEST(Event, ThrowingHandlerEndsTheRaise) {
    Event<> e;
    int after = 0;
    (void)e.Add([] { throw std::runtime_error("boom"); });
    (void)e.Add([&] { ++after; });
    // The exception reaches the caller of Raise, and the handlers after the throwing one are
    // skipped.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Event, RemovingByIdLeavesOtherSubscriptionsOfTheSameHandler) {
    Event<> e;
    int count = 0;
    auto handler = [&] { ++count; };
    (void)e.Add(handler);
    // The same callable added twice gets an id for each subscription, so removing one leaves the
    // other in place.
    auto second = e.Add(handler);
    EXPECT_TRUE(e.Remove(second));
    EXPECT_FALSE(e.Remove(second));
    e.Raise();
    EXPECT_EQ(count, 1);
}

TEST(Event, SubscriptionEndsWithItsHandleAndMayOutliveTheEvent) {
    int count = 0;
    Subscription kept;
    {
        Event<> e;
        {
            // The handle ends with this inner scope and takes the handler out, so the raise after
            // it leaves the count at 1.
            auto s = e.Subscribe([&] { ++count; });
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(count, 1);
        kept = e.Subscribe([&] { ++count; });
    }
    kept.Dispose();  // the event is gone: nothing happens
    EXPECT_FALSE(kept.IsActive());
}

TEST(Event, HandlersEndFirstToLastWhoeverLetsThemGoLast) {
    // Each handler owns a token that records when it ends (as a handler owning a presenter does).
    std::vector<int> ended;
    struct Token {
        std::vector<int>* ended;
        int n;
        ~Token() { ended->push_back(n); }
    };
    // The token is shared because a handler may be copied while it is stored. A plain member would
    // record an end for every copy; this way the last copy counts.
    auto handlerOf = [&](int n) { return [token = std::make_shared<Token>(&ended, n)] { (void)token; }; };
    {
        Event<> e;
        for (int n = 1; n <= 3; ++n) {
            (void)e.Add(handlerOf(n));
        }
        e.Clear();
        EXPECT_EQ(ended, (std::vector<int>{1, 2, 3})) << "cleared outside a raise";
    }
    ended.clear();
    {
        Event<> e;
        std::vector<int> seenDuringRaise;
        (void)e.Add([&] {
            e.Clear();
            // Copies the record right after the clearing, while the raise is still running. It
            // must be empty: the raise keeps its handlers until it is done and then lets them go
            // first to last.
            seenDuringRaise = ended;
        });
        for (int n = 1; n <= 3; ++n) {
            (void)e.Add(handlerOf(n));
        }
        e.Raise();
        EXPECT_TRUE(seenDuringRaise.empty()) << "the raise holds its handlers";
        EXPECT_EQ(ended, (std::vector<int>{1, 2, 3})) << "let go by the raise";
    }
    ended.clear();
    {
        auto e = std::make_unique<Event<>>();
        for (int n = 1; n <= 3; ++n) {
            (void)e->Add(handlerOf(n));
        }
        // Destroying the event must release the handlers in the same order as clearing it does.
        e.reset();
        EXPECT_EQ(ended, (std::vector<int>{1, 2, 3})) << "with the event";
    }
}

// A handler that owns another handler's subscription (a presenter owning its own watches) takes
// it out of the same event when it ends: the list must be whole at that moment.
TEST(Event, AHandlerEndingMayTakeAnotherOutOfTheSameEvent) {
    struct Owner {
        Subscription other;
        ~Owner() { other.Dispose(); }
    };
    for (const bool duringRaise : {false, true}) {
        Event<> e;
        std::vector<int> calls;
        HandlerId first = 0;
        auto owner = std::make_shared<Owner>();
        // After the test resets its own pointer, this handler is the sole owner of the third
        // subscription. When the handler ends, the owner's destructor calls back into the event
        // that is letting it go.
        first = e.Add([owner, &calls, &e, &first, duringRaise] {
            calls.push_back(0);
            if (duringRaise) {
                (void)e.Remove(first);
            }
        });
        for (int n = 1; n <= 4; ++n) {
            auto s = e.Subscribe([&calls, n] { calls.push_back(n); });
            if (n == 3) {
                owner->other = std::move(s);
            } else {
                // Gives up the handle without removing the handler, which therefore stays after
                // the local handle ends.
                s.Release();
            }
        }
        owner.reset();
        if (duringRaise) {
            e.Raise();
        } else {
            EXPECT_TRUE(e.Remove(first));
        }
        // Forgets the calls of the first raise, which still included handler 0, so the next raise
        // shows just who is left.
        calls.clear();
        e.Raise();
        // Handler 0 was removed directly and 3 went with its owner. A list changed halfway through
        // the removal could lose or keep the wrong neighbour.
        EXPECT_EQ(calls, (std::vector<int>{1, 2, 4})) << (duringRaise ? "during a raise" : "outside one");
        EXPECT_EQ(e.Count(), 3U);
    }
}

// What a handler owns lives exactly as long as the handler: past a raise that still holds it.
TEST(Event, WhatAHandlerOwnsEndsWithIt) {
    struct Token {
        std::vector<std::string>* trail;
        std::string name;
        ~Token() { trail->push_back(name); }
    };
    std::vector<std::string> trail;
    auto keep = [&](const char* name) { return std::make_shared<Token>(&trail, std::string(name)); };
    Event<> e;
    HandlerId removedInRaise = 0;
    const HandlerId removed = e.Add([token = keep("removed")] { (void)token; });
    // Removes itself while running. Its token must survive until the raise ends, so "raised" is
    // recorded before "removed in a raise".
    removedInRaise = e.Add([&, token = keep("removed in a raise")] {
        (void)token;
        (void)e.Remove(removedInRaise);
        trail.push_back("raised");
    });
    (void)e.Add([token = keep("cleared")] { (void)token; });
    EXPECT_TRUE(trail.empty());
    EXPECT_TRUE(e.Remove(removed));
    e.Raise();
    EXPECT_EQ(trail, (std::vector<std::string>{"removed", "raised", "removed in a raise"}));
    e.Clear();
    EXPECT_EQ(trail.back(), "cleared");
    {
        // Destroyed at the end of this scope without a raise or a clearing, which must release its
        // handler too.
        Event<> gone;
        (void)gone.Add([token = keep("with the event")] { (void)token; });
    }
    EXPECT_EQ(trail.back(), "with the event");
}

TEST(Event, AnEventEndedByItsOwnHandlerFinishesTheRaise) {
    auto e = std::make_unique<Event<>>();
    std::vector<int> calls;
    auto first = e->Subscribe([&] {
        calls.push_back(1);
        // Destroys the event from inside its own raise. The second handler still runs, so the
        // raise cannot depend on the event object from here on.
        e.reset();
    });
    auto second = e->Subscribe([&] { calls.push_back(2); });
    e->Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    first.Dispose();  // the handles outlive the event
    second.Dispose();
}

TEST(CompositeDisposable, DisposesInOrderAndDisposesLateAdditionsAtOnce) {
    std::vector<int> order;
    CompositeDisposable d;
    d.Add([&] { order.push_back(1); });
    d.Add([&] { order.push_back(2); });
    d.Dispose();
    // The composite is already disposed, so this action runs at once. The second Dispose must not
    // repeat any of the three.
    d.Add([&] { order.push_back(3); });
    d.Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
