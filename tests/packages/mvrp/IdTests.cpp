/*
 * Walks the shared id counter from its first value to its last in a single test, so each expected
 * number depends on the calls above it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestModels.h"

// Runs in its own executable: nothing else may have drawn an id before.
TEST(ID, FirstFreshIdIsOneGivenIdsLeaveTheCounterAloneAndItNeverWraps) {
    using namespace MvrpTest;
    EXPECT_EQ(ID::Next(), 1);
    ActionModel fresh(0);
    EXPECT_EQ(fresh.Id(), 2);
    ActionModel given(42);
    ActionModel negative(-5);
    EXPECT_EQ(given.Id(), 42);
    EXPECT_EQ(negative.Id(), -5);
    EXPECT_EQ(ActionModel(0).Id(), 3);

    ID::RaiseTo(-7);
    ID::RaiseTo(2);
    // Three fresh ids leave the counter at 3, so raising it to -7 or 2 changes nothing and 4
    // follows.
    EXPECT_EQ(ID::Next(), 4);
    ID::RaiseTo(std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(ID::Next(), std::numeric_limits<int>::max());
    EXPECT_THROW(ID::Next(), Quor::MVRP::Exceptions::QuorMVRPException);
    EXPECT_THROW(ActionModel(0), Quor::MVRP::Exceptions::QuorMVRPException);
}
