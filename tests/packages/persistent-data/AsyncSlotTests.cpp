/*
 * Checks two threading helpers: a slot that passes from one callback to the next in request order,
 * and a worker pool that finishes its posted jobs even when one of them owns the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistent-data/Threading/AsyncSlot.h"

namespace {

using Quorvel::PersistentData::Threading::AsyncSlot;

TEST(AsyncSlot, ServesWaitersInRequestOrderOneAtATime) {
    AsyncSlot slot;
    std::vector<std::string> order;
    slot.Acquire([&] { order.push_back("a"); });
    EXPECT_EQ(order, std::vector<std::string>{"a"}) << "a free slot is handed over at once";
    slot.Acquire([&] { order.push_back("b"); });
    slot.Acquire([&] { order.push_back("c"); });
    // The holder is not counted: of three requests, "a" has the slot and two wait.
    EXPECT_EQ(slot.WaitingCount(), 2u);
    slot.Release();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    slot.Release();
    // This release comes from "c" with nobody left waiting, so the slot becomes free; one more is
    // an error.
    slot.Release();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(slot.IsHeld());
    EXPECT_THROW(slot.Release(), std::logic_error);
}

}  // namespace

#include <future>
#include <memory>

#include "persistent-data/Threading/WorkerPool.h"

namespace {

using Quorvel::PersistentData::Threading::WorkerPool;

TEST(WorkerPool, RunsPostedJobsBeforeItIsGoneEvenWhenAJobDropsTheLastReference) {
    auto gone = std::make_shared<std::promise<void>>();
    auto goneFuture = gone->get_future();
    // The signal comes after the delete, so a ready future proves that the destructor has
    // returned.
    std::shared_ptr<WorkerPool> pool(new WorkerPool(1), [gone](WorkerPool* p) {
        delete p;
        gone->set_value();
    });
    std::promise<void> release;
    auto released = release.get_future().share();
    int ran = 0;
    // Blocks the single worker until the test has dropped its own reference. The second job's copy
    // is then the last one.
    pool->Post([released] { released.wait(); });
    pool->Post([&ran, keep = pool] { ++ran; });
    pool.reset();
    release.set_value();
    ASSERT_EQ(goneFuture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(ran, 1);
}

}  // namespace
