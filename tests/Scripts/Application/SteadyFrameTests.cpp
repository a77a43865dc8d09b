// Replaces the executable's allocation functions to count heap allocations, so this test has
// an executable of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "Application/ApplicationRun.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "TemporaryFolder.h"
#include "UntilMenu.h"

namespace {

using Quorvel::Application::ApplicationRun;

TEST(SteadyFrame, TheWholeProgramAllocatesNothingFrameAfterFrameOnceTheMenuIsOpen) {
    Quorvel::Testing::TemporaryFolder folder;
    // With the menu's own scope, as the game runs it.
    ApplicationRun run(folder.Path(), std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets", 1.0f / 60.0f, {},
                       Quorvel::Game::WindowControllers::MenuSceneScope::Builder);
    ASSERT_TRUE(Quorvel::Testing::StepUntilMenu(run)) << run.FailureMessage();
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
