/*
 * Checks how a spatial record and the game action it refers to live and end together, in a running
 * match and after a save and load. The world struct adds the record's installer to the shared game
 * action world. Tests create an action first and hand it to a record, then end one of the two and
 * look at the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "GameActionWorld.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"

namespace {

using Quorvel::GameActions::GameActionType;
using Quorvel::SpatialTargetActions::ISpatialTargetAction;
using Quorvel::SpatialTargetActions::SpatialTargetActionInitializationData;
using Quorvel::SpatialTargetActions::SpawnType;
using Quorvel::Testing::GameActionWorld;

// The base constructor takes the extra installer, so the record's bindings exist by the time the
// members below resolve their factory and storage from the scene.
struct SpatialWorld : GameActionWorld {
    SpatialWorld()
        : GameActionWorld(0, [](Quor::DI::Container& c) {
              c.Install(Quorvel::SpatialTargetActions::Generated::SpatialTargetActionInstallerBase{});
          }) {}
    std::shared_ptr<
        Quor::MVRP::Model::IModelFactory<ISpatialTargetAction, SpatialTargetActionInitializationData>>
        records = scene->Resolve<
            Quor::MVRP::Model::IModelFactory<ISpatialTargetAction, SpatialTargetActionInitializationData>>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ISpatialTargetAction>> stored =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<ISpatialTargetAction>>();

    // Fixes everything but the action: owner 6, one start, one target and one spawn type, which
    // the first test reads back.
    std::shared_ptr<ISpatialTargetAction> Pod(
        const std::shared_ptr<Quorvel::GameActions::IGameAction>& action) {
        return records->Create(SpatialTargetActionInitializationData{
            {0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, 6, SpawnType::InfiltratorPod, action});
    }
};

TEST(SpatialTargetAction, KeepsItsDataAndLeavesWithItsCompletedAction) {
    SpatialWorld world;
    auto action = world.factory->Create(6, 1.0f, GameActionType::Expand, false);
    auto pod = world.Pod(action);
    EXPECT_EQ(pod->Start(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(pod->Target(), glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(pod->Owner(), 6);
    EXPECT_EQ(pod->SpawnType(), SpawnType::InfiltratorPod);
    EXPECT_EQ(pod->Action(), action);

    // The action was created with 1.0, so this step completes it, and the record has to leave its
    // storage in the same step.
    world.Step(1.0f);
    EXPECT_TRUE(pod->IsDisposing());
    EXPECT_TRUE(world.stored->Entities().empty());
}

TEST(SpatialTargetAction, DisposingTheRecordDisposesTheActionItHoldsThen) {
    SpatialWorld world;
    // No step is taken in this test, so neither action can complete by itself and each ending seen
    // comes from a Dispose call.
    auto first = world.factory->Create(6, 10.0f, GameActionType::Expand, false);
    auto second = world.factory->Create(6, 10.0f, GameActionType::Expand, false);
    auto pod = world.Pod(first);

    pod->SetAction(second);
    // Ending the old action must no longer touch the record once its link has moved.
    first->Dispose();
    EXPECT_FALSE(pod->IsDisposing()) << "the link moved to the new action";
    EXPECT_EQ(pod->Action(), second);

    pod->Dispose();
    EXPECT_TRUE(second->IsDisposing());
    // Both actions are gone by now: the first was disposed directly, the second through the
    // record.
    EXPECT_TRUE(world.storage->Entities().empty());
}

TEST(SpatialTargetAction, ContinuedMatchRestoresTheRecordToTheBitAndItsLink) {
    // Fractions such as 0.1 have no exact binary form, so a save that rounded them through short
    // text could change their last bits.
    const glm::vec3 start(0.1f, -0.7f, 1.0e-7f);
    const glm::vec3 target(-0.3f, 0.6f, 0.75f);
    std::string saved;
    {
        // The inner scope ends the first world before the second is built, so only the saved text
        // connects them.
        SpatialWorld world;
        auto action = world.factory->Create(6, 1.0f, GameActionType::Expand, false);
        (void)world.records->Create(
            SpatialTargetActionInitializationData{start, target, 6, SpawnType::InfiltratorPod, action});
        saved = world.Save();
    }
    SpatialWorld world;
    world.Load(saved);
    ASSERT_EQ(world.stored->Entities().size(), 1u);
    auto pod = world.stored->Entities().front();
    const glm::vec3 loadedStart = pod->Start();
    const glm::vec3 loadedTarget = pod->Target();
    // Compares bytes because == would also accept 0.0 for -0.0. The local copies give memcmp an
    // address to read from.
    EXPECT_EQ(std::memcmp(&loadedStart, &start, sizeof start), 0);
    EXPECT_EQ(std::memcmp(&loadedTarget, &target, sizeof target), 0);
    EXPECT_EQ(pod->Owner(), 6);
    EXPECT_EQ(pod->SpawnType(), SpawnType::InfiltratorPod);
    // The record must point at the action restored in this world, the same object that its storage
    // holds.
    EXPECT_EQ(pod->Action(), world.storage->Entities().front());

    // Completing the restored action removes the record, so the load brought back the working link
    // and not just the reference.
    world.Step(1.0f);
    EXPECT_TRUE(world.stored->Entities().empty());
}

}  // namespace
