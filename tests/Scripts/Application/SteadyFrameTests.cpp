// Replaces the executable's allocation functions to count heap allocations, so this test has
// an executable of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "AllocationCounter.h"
#include "Application/ApplicationRun.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "TemporaryFolder.h"

namespace {

using Quorvel::Application::ApplicationRun;

TEST(SteadyFrame, TheWholeProgramAllocatesNothingFrameAfterFrameOnceTheMenuIsOpen) {
    Quorvel::Testing::TemporaryFolder folder;
    // With the menu's own scope, as the game runs it.
    ApplicationRun run(folder.Path(), std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets", 1.0f / 60.0f, {},
                       Quorvel::Game::WindowControllers::MenuSceneScope::Builder);
    for (int frame = 0; frame < 3000 && run.GetState() == ApplicationRun::State::Starting; ++frame) {
        run.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(300));  // the container files load meanwhile
    }
    ASSERT_EQ(run.GetState(), ApplicationRun::State::MenuOpen) << run.FailureMessage();
    for (int frame = 0; frame < 120; ++frame) {
        run.Step();  // lists reach their size
    }

    const long long before = Quorvel::Testing::AllocationCount();
    for (int frame = 0; frame < 600; ++frame) {
        run.Step();
    }
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0) << "heap allocations in 600 steady frames";
}

}  // namespace
