/*
 * Checks that a watch, and a copy of it held in a callback, report the owner alive until the
 * token's scope ends and can still be asked afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "reactive/Liveness.h"

using namespace Quor::Reactive;

TEST(LivenessToken, WatchesSeeTheOwnerGoAndMayOutliveIt) {
    std::optional<LivenessWatch> early;
    std::function<bool()> callback;
    {
        LivenessToken token;
        early = token.Watch();
        auto copy = *early;
        callback = [copy] { return copy.Alive(); };
        EXPECT_TRUE(early->Alive());
        EXPECT_TRUE(callback());
    }
    EXPECT_FALSE(early->Alive());
    EXPECT_FALSE(callback());
}
