#include <gtest/gtest.h>

#include "TestModels.h"

// Runs in its own executable: nothing else may have drawn an id before.
TEST(ID, FirstFreshIdIsOneAndGivenIdsLeaveTheCounterAlone) {
    using namespace MvrpTest;
    EXPECT_EQ(ID::Next(), 1);
    ActionModel fresh(0);
    EXPECT_EQ(fresh.Id(), 2);
    ActionModel given(42);
    ActionModel negative(-5);
    EXPECT_EQ(given.Id(), 42);
    EXPECT_EQ(negative.Id(), -5);
    EXPECT_EQ(ActionModel(0).Id(), 3);
}
