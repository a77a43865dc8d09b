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
using Quor::Reactive::InPlaceEvent;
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
    HandlerId second = 0;
    (void)e.Add([&] {
        calls.push_back(1);
        e.Remove(second);
    });
    second = e.Add([&] { calls.push_back(2); });
    e.Raise();
    e.Raise();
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
            EXPECT_EQ(e.Count(), 1u);
            e.Raise(1);
        }
    });
    second = e.Add([&](int depth) { calls.push_back(20 + depth); });
    e.Raise(0);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{10, 11, 20, 12}));
}

TEST(Event, ThrowingHandlerEndsTheRaise) {
    Event<> e;
    int after = 0;
    (void)e.Add([] { throw std::runtime_error("boom"); });
    (void)e.Add([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Event, RemovingByIdLeavesOtherSubscriptionsOfTheSameHandler) {
    Event<> e;
    int count = 0;
    auto handler = [&] { ++count; };
    (void)e.Add(handler);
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

TEST(Event, FirstHandlerHookRunsBeforeAHandlerJoinsAnEmptyList) {
    Event<> e;
    std::vector<std::string> trail;
    e.SetFirstHandlerHook(
        [](void* context) { static_cast<std::vector<std::string>*>(context)->push_back("hook"); }, &trail);
    EXPECT_TRUE(e.Empty()) << "the hook is no handler";
    e.Raise();
    auto first = e.Subscribe([&] { trail.push_back("first"); });
    auto second = e.Subscribe([&] { trail.push_back("second"); });
    e.Raise();
    first.Dispose();
    second.Dispose();
    (void)e.Add([&] { trail.push_back("again"); });  // the list was empty again
    e.Raise();
    EXPECT_EQ(trail, (std::vector<std::string>{"hook", "first", "second", "hook", "again"}));
}

TEST(Event, HandlersEndFirstToLastWhoeverLetsThemGoLast) {
    // Each handler owns a token that records when it ends (as a handler owning a presenter does).
    std::vector<int> ended;
    struct Token {
        std::vector<int>* ended;
        int n;
        ~Token() { ended->push_back(n); }
    };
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
                s.Release();
            }
        }
        owner.reset();
        if (duringRaise) {
            e.Raise();
        } else {
            EXPECT_TRUE(e.Remove(first));
        }
        calls.clear();
        e.Raise();
        EXPECT_EQ(calls, (std::vector<int>{1, 2, 4})) << (duringRaise ? "during a raise" : "outside one");
        EXPECT_EQ(e.Count(), 3U);
    }
}

// What a handler is given to keep lives exactly as long as the handler: past a raise that holds it.
TEST(Event, AKeptObjectEndsWithItsHandler) {
    struct Token {
        std::vector<std::string>* trail;
        std::string name;
        ~Token() { trail->push_back(name); }
    };
    std::vector<std::string> trail;
    auto keep = [&](const char* name) { return std::make_shared<Token>(&trail, std::string(name)); };
    Event<> e;
    HandlerId removedInRaise = 0;
    const HandlerId removed = e.Add([] {}, keep("removed"));
    removedInRaise = e.Add(
        [&] {
            (void)e.Remove(removedInRaise);
            trail.push_back("raised");
        },
        keep("removed in a raise"));
    (void)e.Add([] {}, keep("cleared"));
    EXPECT_TRUE(trail.empty());
    EXPECT_TRUE(e.Remove(removed));
    e.Raise();
    EXPECT_EQ(trail, (std::vector<std::string>{"removed", "raised", "removed in a raise"}));
    e.Clear();
    EXPECT_EQ(trail.back(), "cleared");
    {
        Event<> gone;
        (void)gone.Add([] {}, keep("with the event"));
    }
    EXPECT_EQ(trail.back(), "with the event");
}

TEST(Event, AnEventEndedByItsOwnHandlerFinishesTheRaise) {
    auto e = std::make_unique<Event<>>();
    std::vector<int> calls;
    auto first = e->Subscribe([&] {
        calls.push_back(1);
        e.reset();
    });
    auto second = e->Subscribe([&] { calls.push_back(2); });
    e->Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    first.Dispose();  // the handles outlive the event
    second.Dispose();
}

// A hook stands in the order like any handler; it is found again by its function and context, the
// latest listed first, and one taken out during a raise still runs in it but not in the next.
TEST(Event, AHookIsFoundAgainByItsFunctionAndContextLatestFirst) {
    struct Tag {
        std::vector<std::string>* calls;
        const char* name;
    };
    std::vector<std::string> calls;
    Tag a{&calls, "a"};
    Tag b{&calls, "b"};
    const Event<>::HookFunction first = [](void* tag) {
        auto* t = static_cast<Tag*>(tag);
        t->calls->push_back(std::string("first ") + t->name);
    };
    const Event<>::HookFunction second = [](void* tag) {
        auto* t = static_cast<Tag*>(tag);
        t->calls->push_back(std::string("second ") + t->name);
    };
    Event<> e;
    (void)e.AddHook(first, &a);
    (void)e.Add([&] { calls.push_back("handler"); });
    (void)e.AddHook(first, &b);
    (void)e.AddHook(second, &a);
    (void)e.AddHook(first, &a);
    EXPECT_TRUE(e.RemoveHook(first, &a));
    EXPECT_FALSE(e.RemoveHook(second, &b));
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first a", "handler", "first b", "second a"}));

    calls.clear();
    Event<> raised;
    (void)raised.Add([&] { calls.push_back(raised.RemoveHook(first, &a) ? "took" : "none"); });
    (void)raised.AddHook(first, &a);
    raised.Raise();
    raised.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"took", "first a", "none"}));
    EXPECT_EQ(raised.Count(), 1U);
}

// An event whose core is part of it keeps the rules of one with a core of its own: handles take
// their handlers out and may outlive it, and its handlers end with it, one taking another out.
TEST(InPlaceEvent, KeepsTheRulesOfAnEventWithACoreOfItsOwn) {
    struct Owner {
        std::vector<int>* ended = nullptr;
        Subscription other;
        ~Owner() {
            other.Dispose();
            ended->push_back(1);
        }
    };
    std::vector<int> calls;
    std::vector<int> ended;
    Subscription outliving;
    {
        InPlaceEvent<int> e;
        auto owner = std::make_shared<Owner>();
        owner->ended = &ended;
        (void)e.Add([owner, &calls](int v) { calls.push_back(v); });
        auto second = e.Subscribe([&calls](int v) { calls.push_back(10 * v); });
        owner->other = e.Subscribe([&calls](int v) { calls.push_back(100 * v); });
        outliving = e.Subscribe([&calls](int v) { calls.push_back(1000 * v); });
        owner.reset();
        e.Raise(1);
        second.Dispose();
        e.Raise(2);
        EXPECT_EQ(e.Count(), 3U);
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 1000, 2, 200, 2000}));
    EXPECT_EQ(ended, (std::vector<int>{1}));
    outliving.Dispose();  // the event is gone: nothing happens
    EXPECT_FALSE(outliving.IsActive());
}

TEST(CompositeDisposable, DisposesInOrderAndDisposesLateAdditionsAtOnce) {
    std::vector<int> order;
    CompositeDisposable d;
    d.Add([&] { order.push_back(1); });
    d.Add([&] { order.push_back(2); });
    d.Dispose();
    d.Add([&] { order.push_back(3); });
    d.Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
