/*
 * Expects id 2 for the first job and 3 for the next, with routines that yield once and so outlast
 * the Run call that starts them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Frame/FrameLoop.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

Quorvel::Engine::Routine OneFrame() {
    co_yield nullptr;
}

TEST(CoroutineDispatcher, FirstJobOfTheRunGetsIdTwo) {
    auto frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    Quor::QuorTime::Coroutines::CoroutineDispatcher dispatcher(frames);
    EXPECT_EQ(dispatcher.Run(OneFrame()), 2);
    EXPECT_EQ(dispatcher.Run(OneFrame()), 3);
}

}  // namespace
