// Replaces the executable's allocation functions to count heap allocations, so this test has
// an executable of its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GameActionWorld.h"

namespace {

using Quorvel::GameActions::GameActionInitializationData;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;

TEST(SteadyUpdate, RunningActionsAndCompositesAdvanceWithoutAllocating) {
    Quorvel::Testing::GameActionWorld world;
    std::vector<std::shared_ptr<IGameAction>> running;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0) {
            auto parent = world.factory->Create(std::vector<GameActionInitializationData>{
                {1, 100.0f, GameActionType::Attack}, {1, 100.0f, GameActionType::Return}});
            running.push_back(parent->WhenType(GameActionType::Attack));
        } else {
            running.push_back(world.factory->Create(1, 100.0f, GameActionType::Cooldown, false));
        }
        world.callbacks->AddCallback(*running.back(), 0.9f, [] {});
    }
    world.Step(0.1f);  // lists reach their size

    const long long before = Quorvel::Testing::AllocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        world.Step(0.1f);
    }
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0) << "heap allocations in 100 steady updates";
    EXPECT_GT(running.front()->Progress(), 0.09f) << "the actions did advance";
}

// Once the actions are made, their ending together (queued for disposal in one update) and
// the next update taking their entries back allocate nothing.
TEST(SteadyUpdate, ActionsEndingTogetherAllocateNothing) {
    Quorvel::Testing::GameActionWorld world;
    std::vector<std::shared_ptr<IGameAction>> ending;
    for (int i = 0; i < 40; ++i) {
        ending.push_back(world.factory->Create(1, 1.0f, GameActionType::Cooldown, false));
    }
    world.Step(0.1f);

    const long long before = Quorvel::Testing::AllocationCount();
    world.Step(1.0f);
    world.Step(0.1f);
    EXPECT_EQ(Quorvel::Testing::AllocationCount() - before, 0) << "heap allocations ending 40 actions";
    EXPECT_TRUE(world.storage->Entities().empty()) << "the actions did end";
}

}  // namespace
