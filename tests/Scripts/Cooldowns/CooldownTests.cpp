/*
 * Checks that a cooldown holder and the timed action it wraps live and end together. The factory
 * makes a holder for an existing action, and each of the two is kept in its own entity storage.
 * Completing the action removes the holder, disposing the holder removes the action, and a reload
 * must join the two again. The last test covers the factory that makes cooldown actions of one
 * fixed owner and duration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Cooldowns/CooldownKind.h"
#include "Cooldowns/CooldownsInstaller.h"
#include "Cooldowns/FixedTimeCooldownFactory.h"
#include "GameActionWorld.h"

namespace {

using Quorvel::Cooldowns::CooldownsInstaller;
using Quorvel::Cooldowns::FixedTimeCooldownFactory;
using Quorvel::Cooldowns::ICooldown;
using Quorvel::GameActions::GameActionState;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;
using Quorvel::Testing::GameActionWorld;

struct CooldownWorld : GameActionWorld {
    CooldownWorld() : GameActionWorld(0, [](Quor::DI::Container& c) { c.Install(CooldownsInstaller{}); }) {}
    // These members resolve from scene, which the base class has set up by the time they are
    // initialised. The cooldown installer must therefore be passed to the base constructor, as
    // above.
    std::shared_ptr<Quor::MVRP::Model::IModelFactory<ICooldown, std::shared_ptr<IGameAction>>> cooldowns =
        scene->Resolve<Quor::MVRP::Model::IModelFactory<ICooldown, std::shared_ptr<IGameAction>>>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICooldown>> holders =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<ICooldown>>();
};

TEST(Cooldown, CompletedActionTakesItsHolderAlong) {
    CooldownWorld world;
    auto action = world.factory->Create(2, 1.0f, GameActionType::Cooldown, false);
    auto holder = world.cooldowns->Create(action);
    EXPECT_EQ(holder->Action(), action);
    ASSERT_EQ(world.holders->Entities().size(), 1u);

    // One step as long as the whole duration is enough to complete the action.
    world.Step(1.0f);
    // The test's own shared pointers keep both objects alive, so their state can still be read
    // after they have left the storages.
    EXPECT_EQ(action->State(), GameActionState::Completed);
    EXPECT_TRUE(action->IsDisposing()) << "disposed at the end of the completing update";
    EXPECT_TRUE(holder->IsDisposing());
    EXPECT_TRUE(world.holders->Entities().empty());
}

TEST(Cooldown, DisposingTheHolderDisposesItsRunningAction) {
    CooldownWorld world;
    auto action = world.factory->Create(2, 10.0f, GameActionType::Cooldown, false);
    auto holder = world.cooldowns->Create(action);
    // One of ten seconds has passed, so the holder is disposed while its action is still running.
    world.Step(1.0f);
    holder->Dispose();
    EXPECT_TRUE(action->IsDisposing());
    // Both storages are empty straight after Dispose, with no further step.
    EXPECT_TRUE(world.storage->Entities().empty());
    EXPECT_TRUE(world.holders->Entities().empty());
}

TEST(Cooldown, ContinuedMatchRelinksTheHolderAndCompletionRemovesBoth) {
    std::string saved;
    // Only the id is carried over, because the action object itself ends with the first world.
    int actionId = 0;
    {
        CooldownWorld world;
        auto action = world.factory->Create(2, 2.0f, GameActionType::Cooldown, false);
        actionId = action->Id();
        (void)world.cooldowns->Create(action);
        world.Step(1.0f);
        saved = world.Save();
    }
    CooldownWorld world;
    world.Load(saved);
    ASSERT_EQ(world.holders->Entities().size(), 1u);
    auto holder = world.holders->Entities().front();
    ASSERT_TRUE(holder->Action());
    EXPECT_EQ(holder->Action()->Id(), actionId);
    // The holder must point at the very object in the action storage. A second copy with the same
    // id would run or be disposed apart from it.
    EXPECT_EQ(holder->Action(), world.storage->Entities().front());

    // The second before the save and this one make up the 2 second duration. Had the timer started
    // over, both entities would still be there.
    world.Step(1.0f);
    EXPECT_TRUE(world.storage->Entities().empty());
    EXPECT_TRUE(world.holders->Entities().empty());
}

TEST(FixedTimeCooldownFactory, EveryCallMakesANewTopLevelActionOfTheSameOwnerAndTime) {
    CooldownWorld world;
    auto provider = world.scene->Resolve<FixedTimeCooldownFactory::Provider>();
    // The provider fixes owner 4 and 12.5 seconds for the factory it returns; later calls pass
    // only the action type.
    auto factory = provider->Create(4, 12.5f);
    auto first = factory->Create(GameActionType::Cooldown);
    auto second = factory->Create(GameActionType::Cooldown);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Id(), second->Id());
    for (const auto& action : {first, second}) {
        EXPECT_EQ(action->Owner(), 4);
        EXPECT_FLOAT_EQ(action->Duration(), 12.5f);
        EXPECT_EQ(action->Type(), GameActionType::Cooldown);
        EXPECT_FALSE(action->IsChild());
    }
    // Both actions are stored at once: the second call neither replaces nor reuses the first.
    EXPECT_EQ(world.storage->Entities().size(), 2u);
}

}  // namespace
