/*
 * Checks how game actions turn into bytes or a saved match and how they are read back, refusals
 * included. The first three tests work on the patch of a single action. The next two save one
 * GameActionWorld to a string and load it into a second world, so what the second world shows has
 * come through the save. The last builds a broken composite directly, without a save. Children are
 * stored ahead of their composite, so the tests find the parent by its position in the storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "GameActionWorld.h"
#include "mvrp/Serialization/Bytes.h"

namespace {

namespace MS = Quor::MVRP::Serialization;
using Quorvel::GameActions::GameActionInitializationData;
using Quorvel::GameActions::GameActionModel;
using Quorvel::GameActions::GameActionState;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;
using Quorvel::Testing::GameActionWorld;

TEST(SavedAction, PatchHoldsTheEntriesInTheirFixedOrderWithTheOwnerLast) {
    GameActionWorld world;
    auto action = world.factory->Create(9, 2.5f, GameActionType::Research, false);
    action->SetSpeedMultiplier(0.5f);
    action->SetProgress(0.25f);
    // Pausing moves State to 3 but leaves IsActive true, which is why the expected bytes hold
    // both.
    action->Pause(true);

    // Put together by hand from the values set above, so an entry that is moved, dropped or
    // resized fails the comparison.
    MS::ByteBuffer expected;
    MS::Bytes::AppendFloat(expected, 2.5f);   // Duration
    MS::Bytes::AppendFloat(expected, 0.5f);   // SpeedMultiplier
    MS::Bytes::AppendFloat(expected, 0.25f);  // Progress
    MS::Bytes::AppendInt(expected, 128);      // Type
    MS::Bytes::AppendInt(expected, 3);        // State
    MS::Bytes::AppendBool(expected, false);   // IsChild
    MS::Bytes::AppendInt(expected, 0);        // InnerActions: no ids
    MS::Bytes::AppendInt(expected, 0);        // _currentIndex
    MS::Bytes::AppendBool(expected, true);    // IsActive
    MS::Bytes::AppendInt(expected, 9);        // Owner
    EXPECT_EQ(action->GetPatchByMask(MS::AllEntries, nullptr), expected);
}

TEST(SavedAction, AStateOutsideTheFourFailsTheRead) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    auto bytes = action->GetPatchByMask(MS::AllEntries, nullptr);
    // Duration, SpeedMultiplier, Progress and Type take four bytes each, so State starts at 4 * 4
    // = 16. The rest of the patch stays as written, which leaves this byte as the only cause of
    // the throw.
    bytes[16] = 9;  // the State entry
    GameActionModel fresh(0);
    MS::ByteArrayConverter converter(bytes);
    EXPECT_THROW(fresh.ApplyPatch(MS::AllEntries, converter, nullptr), std::out_of_range);
}

// A saved type is known flags only: one, or a combination such as an aircraft's outbound leg
// (Attack | Expand).
TEST(SavedAction, ASavedTypeMustBeKnownFlags) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    const auto bytes = action->GetPatchByMask(MS::AllEntries, nullptr);
    // Only 4096 and 2 | 8 = 10 are accepted. Zero is refused because it holds no flag, and 8192 |
    // 2 because one unknown bit spoils the value even beside a known one.
    for (const std::int32_t type : {0, -1, 8192, 8192 | 2, INT32_MIN, 4096, 2 | 8}) {
        SCOPED_TRACE(type);
        auto altered = bytes;
        const auto typeBytes = MS::Bytes::OfInt(type);
        // Three four-byte floats come first, so Type fills bytes 12 to 15.
        std::copy(typeBytes.begin(), typeBytes.end(), altered.begin() + 12);  // the Type entry
        GameActionModel fresh(0);
        MS::ByteArrayConverter converter(altered);
        // The low four bits pick Duration, SpeedMultiplier, Progress and Type, so the read ends at
        // the altered entry and nothing after it can cause the throw.
        constexpr std::uint64_t upToType = 0b1111;
        if (type == 4096 || type == (2 | 8)) {
            fresh.ApplyPatch(upToType, converter, nullptr);
            EXPECT_EQ(static_cast<std::int32_t>(fresh.Type()), type);
        } else {
            EXPECT_THROW(fresh.ApplyPatch(upToType, converter, nullptr), std::out_of_range);
        }
    }
}

TEST(SavedAction, ContinuedMatchRestoresTheRunningChildAndEveryOwner) {
    std::string saved;
    std::vector<int> ids;
    {
        // This world ends with the inner block. Only the string and the ids outlive it, so the
        // second world cannot lean on live objects of the first.
        GameActionWorld world;
        auto parent = world.factory->Create(
            std::vector<GameActionInitializationData>{{3, 2.0f, GameActionType::Attack},
                                                      {3, 3.0f, GameActionType::Return},
                                                      {3, 1.0f, GameActionType::Return}});
        auto paused = world.factory->Create(5, 20.0f, GameActionType::Construct, false);
        paused->SetSpeedMultiplier(2.0f);
        // Four steps of 0.5 make 2.0 seconds, the full length of the attack. The fourth step also
        // moves the next child, whose progress becomes 0.5 / 3 = 1/6.
        world.frames->StepFrames(4, 0.5f);  // the return flight is one step in
        // Paused only after the steps, so that the save holds an action stopped partway and not
        // one still at zero.
        paused->Pause(true);
        // These two checks stop the test before saving if the second step is not the running one,
        // since the later expectations depend on it.
        ASSERT_EQ(parent->InnerActions()[1]->State(), GameActionState::Started);
        ASSERT_EQ(parent->Type(), GameActionType::Return);
        for (const auto& action : world.storage->Entities()) {
            ids.push_back(action->Id());
        }
        saved = world.Save();
    }

    GameActionWorld world;
    world.Load(saved);
    std::vector<int> loaded;
    for (const auto& action : world.storage->Entities()) {
        loaded.push_back(action->Id());
        EXPECT_EQ(action->Owner(), action->Type() == GameActionType::Construct ? 5 : 3)
            << "the owner is kept";
    }
    // Compares the order as well as the values: the positions used below rely on the storage
    // keeping its sequence.
    EXPECT_EQ(loaded, ids);
    // The three children hold positions 0 to 2, the parent follows at 3, and the separately made
    // construction is at 4.
    auto parent = world.storage->Entities()[3];
    auto paused = world.storage->Entities()[4];
    ASSERT_TRUE(parent->IsParent());
    auto children = parent->InnerActions().Items();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], world.storage->Entities()[0]);
    EXPECT_EQ(children[0]->State(), GameActionState::Completed);
    EXPECT_TRUE(children[1]->IsActive());
    EXPECT_FALSE(children[2]->IsActive()) << "a step that has not begun stays inactive";
    EXPECT_EQ(parent->Type(), GameActionType::Return);
    // The parent shows the progress of its running child, 1/6 here, and not its share of the whole
    // sequence.
    EXPECT_FLOAT_EQ(parent->Progress(), children[1]->Progress());
    EXPECT_NEAR(children[1]->Progress(), 1.0f / 6.0f, 1e-6f);
    // The parent's duration is the sum of its steps: 2 + 3 + 1.
    EXPECT_FLOAT_EQ(parent->Duration(), 6.0f);
    EXPECT_EQ(paused->State(), GameActionState::Paused);
    EXPECT_FLOAT_EQ(paused->SpeedMultiplier(), 2.0f);
    // Four steps of 0.5 at double speed count as 4 seconds, and 4 / 20 = 0.2.
    EXPECT_NEAR(paused->Progress(), 0.2f, 1e-6f);

    // The restored child runs, and the parent follows it to the end.
    std::vector<float> mirrored;
    auto watch =
        parent->GetProperty<float>("Progress").Subscribe([&](const float& p) { mirrored.push_back(p); });
    // The step adds 1.5 / 3 = 0.5 to the child, and the subscription on the parent must receive
    // the new value.
    world.Step(1.5f);
    EXPECT_NEAR(mirrored.back(), 1.0f / 6.0f + 0.5f, 1e-6f);
    int frames = 0;
    // The limit of 20 frames makes a parent that never completes fail the check below instead of
    // hanging the test.
    while (parent->State() == GameActionState::Started && frames < 20) {
        world.Step(0.5f);
        ++frames;
    }
    EXPECT_EQ(parent->State(), GameActionState::Completed);
    // Completed actions stay stored until a later update, so one more step is needed before
    // counting.
    world.Step(0.5f);
    EXPECT_EQ(world.storage->Entities().size(), 1u) << "only the paused action is left";
}

TEST(SavedAction, AFinishedCompositeComesBackWithoutARunningChildAndIsDisposed) {
    std::string saved;
    {
        GameActionWorld world;
        auto parent = world.factory->Create(
            std::vector<GameActionInitializationData>{{3, 1.0f, GameActionType::Attack}});
        world.Step(1.0f);
        ASSERT_EQ(parent->State(), GameActionState::Completed);
        // Saved before another step can remove the finished actions, so the string still holds
        // both the child and the parent.
        saved = world.Save();
    }
    GameActionWorld world;
    world.Load(saved);
    ASSERT_EQ(world.storage->Entities().size(), 2u);
    auto parent = world.storage->Entities()[1];
    EXPECT_EQ(parent->State(), GameActionState::Completed);
    EXPECT_EQ(parent->Type(), GameActionType::Composite) << "a single step never replaced its type";
    world.Step(0.1f);
    EXPECT_TRUE(world.storage->Entities().empty());
}

TEST(SavedAction, ACompositeWhoseRunningChildIsMissingIsCancelledWithAnError) {
    Quorvel::Testing::CapturingLog log;
    GameActionWorld world;
    // The list's one child is null, so there is nothing to start at step 0. Create still returns
    // the parent, already cancelled, and the next step removes it from the storage.
    auto parent = world.factory->Create(3, 1.0f, GameActionType::Composite,
                                        Quorvel::GameActions::GameActionList{nullptr}, false);
    EXPECT_EQ(parent->State(), GameActionState::Cancelled);
    EXPECT_TRUE(log.Contains("The composite action GameActionModel#" + std::to_string(parent->Id()) +
                             " has no child at step 0 and is cancelled"));
    world.Step(0.1f);
    EXPECT_TRUE(world.storage->Entities().empty());
}

}  // namespace
