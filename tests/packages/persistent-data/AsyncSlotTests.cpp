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
    EXPECT_EQ(slot.WaitingCount(), 2u);
    slot.Release();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    slot.Release();
    slot.Release();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(slot.IsHeld());
    EXPECT_THROW(slot.Release(), std::logic_error);
}

}  // namespace
