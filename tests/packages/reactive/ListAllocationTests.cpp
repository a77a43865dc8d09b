// Counts every heap allocation of the process, so these tests have an executable of their own.
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "reactive/Event.h"
#include "reactive/Observable.h"
#include "reactive/ReactiveProperty.h"

using namespace Quor::Reactive;

namespace {

// A handler big enough that copying it allocates, as most of the game's are.
struct Captures {
    std::vector<int>* calls;
    int tag;
    long padding[4] = {};
};

}  // namespace

// Handlers that leave while a raise walks the list (a model's storage leaving its disposing
// event, say) mark their entries instead of copying every other handler.
TEST(HandlerLists, LeavingDuringARaiseOrOutsideOneCopiesNothing) {
    std::vector<int> calls;
    calls.reserve(16);
    Event<> disposing;
    std::vector<Subscription> subscriptions;
    for (int tag = 0; tag < 4; ++tag) {
        subscriptions.push_back(disposing.Subscribe([c = Captures{&calls, tag}, &subscriptions] {
            c.calls->push_back(c.tag);
            subscriptions[static_cast<std::size_t>(c.tag)].Dispose();
        }));
    }
    Event<> other;
    auto outside = other.Subscribe([c = Captures{&calls, 9}] { c.calls->push_back(c.tag); });

    const long long before = Quorvel::Testing::AllocationCount();
    disposing.Raise();
    outside.Dispose();
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(disposing.Empty());
}

TEST(HandlerLists, ObserversLeavingDuringADeliveryOrOutsideOneCopyNothing) {
    std::vector<int> calls;
    calls.reserve(16);
    ReactiveProperty<int> state(0);
    std::vector<Subscription> subscriptions;
    subscriptions.reserve(4);
    for (int tag = 0; tag < 4; ++tag) {
        subscriptions.push_back(state.Subscribe([c = Captures{&calls, tag}, &subscriptions](const int& v) {
            if (v == 1) {
                c.calls->push_back(c.tag);
                subscriptions[static_cast<std::size_t>(c.tag)].Dispose();
            }
        }));
    }
    ReactiveProperty<int> other(0);
    auto outside = other.Subscribe([c = Captures{&calls, 9}](const int&) {});

    const long long before = Quorvel::Testing::AllocationCount();
    state.SetValue(1);
    state.SetValue(2);
    outside.Dispose();
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3}));
}
