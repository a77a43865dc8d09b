/*
 * Drives composite actions, whose child steps run one after another, through simulated frames and
 * checks what the parent shows to its watchers. The children carry the elapsed time; the parent
 * mirrors the progress of the running child and moves to the next one when that child completes.
 * An interruption travels both ways between the parent and the running child, while steps that
 * have not begun stay untouched. The last group reads progress that nobody watches, which must be
 * just as exact as a watched one. The tests share no state: apart from one that wires its models
 * by hand, each builds its own world.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameActionWorld.h"
#include "GameActions/GameActionModel.h"
#include "time/Update/IUpdateable.h"

namespace {

using Quorvel::GameActions::GameActionInitializationData;
using Quorvel::GameActions::GameActionState;
using Quorvel::GameActions::GameActionType;
using Quorvel::GameActions::IGameAction;
using Quorvel::Testing::GameActionWorld;
using Quorvel::Testing::ProgressText;

// A game-time subscriber that records how many actions the storage holds when it runs.
struct StorageProbe final : Quor::QuorTime::Update::IUpdateable {
    // Stays subscribed for the probe's whole lifetime. The world must outlive the probe, because
    // the destructor detaches through the stored reference; a probe declared after its world gets
    // that order, as locals are destroyed in reverse.
    explicit StorageProbe(GameActionWorld& world) : world_(world) {
        world_.loop->SubscribeTimeDependant(*this);
    }
    ~StorageProbe() override { world_.loop->Detach(*this); }
    // The elapsed time is ignored and one size is appended per call, so the number of entries also
    // tells how many updates ran.
    void OnUpdate(float) override { sizes.push_back(world_.storage->Entities().size()); }
    std::vector<std::size_t> sizes;

private:
    GameActionWorld& world_;
};

// Builds a 2 s attack followed by a 3 s return, both for owner 3. The tests below rely on these
// durations: a frame of 0.5 s is 0.5 / 2 = 0.25 of the attack but only 0.5 / 3 = 0.17 of the
// return.
std::shared_ptr<IGameAction> AttackAndReturn(GameActionWorld& world) {
    return world.factory->Create(std::vector<GameActionInitializationData>{
        {3, 2.0f, GameActionType::Attack}, {3, 3.0f, GameActionType::Return}});
}

TEST(CompositeAction, AttackThenReturnFullTrace) {
    GameActionWorld world;
    auto parent = AttackAndReturn(world);
    // Fatal on a wrong count, because the indexing that follows needs both children.
    ASSERT_EQ(parent->InnerActions().Count(), 2u);
    auto attack = parent->InnerActions()[0];
    auto ret = parent->InnerActions()[1];
    // The duration is the sum of the steps, 2 + 3 = 5 s, although the progress is measured against
    // the running child alone.
    EXPECT_FLOAT_EQ(parent->Duration(), 5.0f);
    EXPECT_EQ(parent->Owner(), 3);
    EXPECT_EQ(parent->Type(), GameActionType::Composite);
    EXPECT_TRUE(parent->IsParent());
    EXPECT_FALSE(parent->IsChild());
    EXPECT_TRUE(attack->IsChild() && ret->IsChild());
    EXPECT_TRUE(attack->IsActive());
    EXPECT_FALSE(ret->IsActive()) << "only the running child is active";
    EXPECT_EQ(world.storage->Entities().back(), parent) << "children enter the storage first";
    EXPECT_EQ(parent->WhenType(GameActionType::Attack), attack);
    EXPECT_EQ(parent->WhenType(GameActionType::Return), ret);
    // The parent's own type wins over its children: it is Composite at this point, so a mask with
    // that flag yields the parent even though the attack child matches too.
    EXPECT_EQ(parent->WhenType(GameActionType::Attack | GameActionType::Composite), parent);
    EXPECT_EQ(parent->WhenType(GameActionType::Stun), nullptr);

    std::vector<std::string> trace;
    auto progress = parent->GetProperty<float>("Progress").Subscribe([&](const float& p) {
        trace.push_back(ProgressText(p) + " " +
                        Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(parent->Type()));
    });
    // The state watch writes into the same trace, so the comparison below also proves that the
    // parent changes no state when it passes from one child to the next.
    auto state = parent->GetProperty<GameActionState>("State").Subscribe([&](const GameActionState& s) {
        trace.push_back(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(s));
    });
    // Subscribing reports the current value at once, so the entries made by the two subscriptions
    // are dropped before stepping.
    trace.clear();

    // Four frames of 0.5 s finish the 2 s attack exactly. In the fourth the parent reports 1.00,
    // goes back to 0.00 while its type is still Composite, and then reports the first step of the
    // return, 0.5 / 3 = 0.17, under the type Return.
    world.frames->StepFrames(4, 0.5f);
    // The return flight stands later in the storage, so it already ran a full step.
    EXPECT_EQ(trace, (std::vector<std::string>{"0.25 Composite", "0.50 Composite", "0.75 Composite",
                                               "1.00 Composite", "0.00 Composite", "0.17 Return"}));
    EXPECT_EQ(parent->Type(), GameActionType::Return);
    EXPECT_EQ(attack->State(), GameActionState::Completed);
    EXPECT_TRUE(ret->IsActive());
    EXPECT_EQ(parent->WhenType(GameActionType::Attack), attack);
    // The parent has taken over the type Return, so the same lookup that gave the child before the
    // first frame now gives the parent itself.
    EXPECT_EQ(parent->WhenType(GameActionType::Return), parent);
    EXPECT_FALSE(attack->IsDisposing()) << "a child is never disposed alone";

    // The cap of 10 ends the loop even if the parent never completes; the range check below then
    // fails instead of the test hanging.
    int frames = 0;
    while (parent->State() != GameActionState::Completed && frames < 10) {
        world.Step(0.5f);
        ++frames;
    }
    // The return stands at 1/6 and gains 1/6 per frame, so five more frames reach 1. A sixth is
    // allowed because sixths are rounded in float and their sum may fall just short.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(trace.back(), "Completed");
    EXPECT_EQ(parent->Type(), GameActionType::Return) << "keeps the type of its last step";
    EXPECT_EQ(world.storage->Entities().size(), 3u) << "still there at the end of the completing frame";

    // The probe joins the loop after the completing frame, so its single entry is the size seen
    // during the next one: 0, where 3 were counted a moment ago.
    StorageProbe probe(world);
    world.Step(0.5f);
    EXPECT_EQ(probe.sizes, std::vector<std::size_t>{0}) << "disposed at the start of the next frame";
    EXPECT_TRUE(parent->IsDisposing() && attack->IsDisposing() && ret->IsDisposing());
}

// Twelve frames of 0.5 s give 6 s, more than the 5 s the composite needs, so the zero on the
// parent is not a matter of too little time: not even a threshold of 0.0 fires there. A callback
// for a step has to be registered on the child, which WhenType finds.
TEST(CompositeAction, CallbacksOnTheParentNeverFireOnItsChildTheyDo) {
    GameActionWorld world;
    auto parent = AttackAndReturn(world);
    int onParent = 0;
    int onChild = 0;
    world.callbacks->AddCallback(*parent, 0.0f, [&] { ++onParent; });
    world.callbacks->AddCallback(*parent->WhenType(GameActionType::Attack), 0.5f, [&] { ++onChild; });
    world.frames->StepFrames(12, 0.5f);
    EXPECT_EQ(onParent, 0);
    EXPECT_EQ(onChild, 1);
}

TEST(CompositeAction, InterruptingTheRunningChildCancelsTheParent) {
    GameActionWorld world;
    auto parent =
        world.factory->Create(std::vector<GameActionInitializationData>{{3, 1.0f, GameActionType::Attack},
                                                                        {3, 1.0f, GameActionType::Return},
                                                                        {3, 1.0f, GameActionType::Return}});
    // Brings the 1 s attack to 0.5; the next frame would carry it to 1.25, so it completes there
    // and the second child starts within that same frame.
    world.Step(0.5f);
    world.Step(0.75f);  // the second child runs
    // Fetched before the interruption, since the next step empties the storage and the children
    // are still examined after it.
    auto children = parent->InnerActions().Items();
    children[1]->Interrupt();

    EXPECT_EQ(parent->State(), GameActionState::Cancelled);
    EXPECT_EQ(children[0]->State(), GameActionState::Completed);
    EXPECT_EQ(children[1]->State(), GameActionState::Cancelled);
    EXPECT_EQ(children[2]->State(), GameActionState::Started) << "a step that never began keeps its state";
    EXPECT_FALSE(parent->IsDisposing());

    // The cancelled parent takes all three children with it, including the one that never began.
    world.Step(0.5f);
    EXPECT_TRUE(world.storage->Entities().empty());
    for (const auto& child : children) {
        EXPECT_TRUE(child->IsDisposing());
    }
}

TEST(CompositeAction, InterruptingOrPausingTheParentReachesTheRunningChildOnly) {
    GameActionWorld world;
    auto parent = AttackAndReturn(world);
    auto attack = parent->InnerActions()[0];
    auto ret = parent->InnerActions()[1];
    world.Step(0.5f);

    parent->Pause(true);
    EXPECT_EQ(attack->State(), GameActionState::Paused);
    EXPECT_EQ(ret->State(), GameActionState::Started);
    // The paused child gains nothing here, so the parent stays at 0.5 / 2 = 0.25 and goes on from
    // there to 0.5 after the resume.
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(parent->Progress(), 0.25f);
    parent->Pause(false);
    EXPECT_EQ(attack->State(), GameActionState::Started);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(parent->Progress(), 0.5f);

    parent->Interrupt();
    EXPECT_EQ(parent->State(), GameActionState::Cancelled);
    EXPECT_EQ(attack->State(), GameActionState::Cancelled);
    EXPECT_EQ(ret->State(), GameActionState::Started);
}

TEST(CompositeAction, AnEmptyStepListIsRefused) {
    GameActionWorld world;
    // The refusal must come before anything is stored, which the check for an empty storage
    // confirms.
    EXPECT_THROW(world.factory->Create(std::vector<GameActionInitializationData>{}), std::invalid_argument);
    EXPECT_TRUE(world.storage->Entities().empty());
}

}  // namespace

TEST(CompositeAction, RunningChildSetFromOutsideMovesTheParentAndOutlivesItSafely) {
    using Quorvel::GameActions::GameActionList;
    using Quorvel::GameActions::GameActionModel;
    // Both children are held outside the inner block, so they outlive the parent that is destroyed
    // at its end.
    auto attack =
        std::make_shared<GameActionModel>(0, 1, 1.0f, GameActionType::Attack, GameActionList{}, true);
    auto ret = std::make_shared<GameActionModel>(0, 1, 1.0f, GameActionType::Return, GameActionList{}, true);
    {
        auto parent = std::make_shared<GameActionModel>(0, 1, 2.0f, GameActionType::Attack,
                                                        GameActionList{attack, ret});
        // There is no storage here to announce the parent, so the test makes the call itself
        // before it expects the parent to follow the attack.
        parent->OnAddedToStorage();
        attack->SetProgress(0.4f);
        EXPECT_FLOAT_EQ(parent->Progress(), 0.4f);
        // Reaching 1 through a direct set completes the child and activates the next one, just as
        // a frame does.
        attack->SetProgress(1.0f);
        EXPECT_EQ(attack->State(), GameActionState::Completed);
        EXPECT_TRUE(ret->IsActive());
        ret->SetProgress(0.3f);
        EXPECT_FLOAT_EQ(parent->Progress(), 0.3f) << "the parent follows the next child";
        // The finished attack is made to look like a running child again, active, started and at
        // 0.1, to show that the parent goes by its place in the sequence and not by the state of
        // the child.
        attack->SetIsActive(true);
        attack->SetState(GameActionState::Started);
        attack->SetProgress(0.1f);
        EXPECT_FLOAT_EQ(parent->Progress(), 0.3f) << "a finished child is no longer followed";
    }
    ret->SetProgress(0.6f);  // the composite is gone without being disposed: nothing calls it
    EXPECT_FLOAT_EQ(ret->Progress(), 0.6f);
}

// A watch taken between updates, or a composite stopped from outside while its child runs,
// is honoured at the next step.
TEST(CompositeAction, WatchesTakenBetweenUpdatesAndAStoppedCompositeAreHonoured) {
    GameActionWorld world;
    auto parent = AttackAndReturn(world);  // the attack takes 2 s
    auto attack = parent->InnerActions()[0];
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(parent->Progress(), 0.1f);

    int changes = 0;
    std::vector<float> seen;
    // ValueChanged makes no call on subscribing, so two frames count as two changes. The typed
    // subscription further down does call at once, which is why one frame after it gives two
    // entries, 0.2 and 0.3.
    auto changed = attack->GetProperty("Progress").ValueChanged().Subscribe([&] { ++changes; });
    world.Step(0.2f);
    auto observed =
        parent->GetProperty<float>("Progress").Subscribe([&](const float& p) { seen.push_back(p); });
    world.Step(0.2f);
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.2f) << "the current value on subscribing";
    EXPECT_FLOAT_EQ(seen[1], 0.3f);
    changed.Dispose();
    observed.Dispose();

    parent->SetState(GameActionState::Paused);  // the composite alone: its child runs on
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(attack->Progress(), 0.4f);
    EXPECT_FLOAT_EQ(parent->Progress(), 0.3f) << "a stopped composite takes no progress";
    // The parent goes from 0.3 straight to 0.5: it takes the child's value instead of adding time
    // of its own, so the 0.4 reached while it was stopped is skipped.
    parent->SetState(GameActionState::Started);
    world.Step(0.2f);
    EXPECT_FLOAT_EQ(parent->Progress(), 0.5f) << "and follows again once started";
}

namespace {

// Steps of 1/8 on actions of 1 s add up exactly.
constexpr float EighthStep = 0.125f;

// Both steps last 1 s, so a frame of EighthStep adds exactly 0.125 and the tests can compare with
// EXPECT_EQ, without a float tolerance.
std::shared_ptr<IGameAction> QuickAttackAndReturn(GameActionWorld& world) {
    return world.factory->Create(std::vector<GameActionInitializationData>{
        {3, 1.0f, GameActionType::Attack}, {3, 1.0f, GameActionType::Return}});
}

// Nobody watches these between updates: every way of reading their progress gives the exact
// value, and saving and continuing keeps it.
TEST(UnwatchedProgress, ReadsBetweenUpdatesAreExact) {
    // Declared outside the block so that the first world is gone before its saved text is loaded
    // into another.
    std::string saved;
    {
        GameActionWorld world;
        auto plain = world.factory->Create(1, 1.0f, GameActionType::Cooldown, false);
        auto parent = QuickAttackAndReturn(world);
        auto attack = parent->InnerActions()[0];
        for (int i = 0; i < 3; ++i) {
            world.Step(EighthStep);
        }
        for (const auto& action : {plain, attack, parent}) {
            EXPECT_EQ(action->Progress(), 0.375f) << action->ToString();
            EXPECT_EQ(action->GetProperty("Progress").ToString(), Quor::MVRP::Model::ToText(0.375f));
        }
        parent->Pause(true);  // both stop where they stood
        // The pause covers the composite and its running child but not the plain action, which
        // keeps going. It gets five frames in all, 5 / 8 = 0.625, while the composite gets four,
        // 0.5.
        world.Step(EighthStep);
        EXPECT_EQ(attack->Progress(), 0.375f);
        EXPECT_EQ(parent->Progress(), 0.375f);
        parent->Pause(false);
        world.Step(EighthStep);
        EXPECT_EQ(parent->Progress(), 0.5f);
        saved = world.Save();
    }
    GameActionWorld continued;
    continued.Load(saved);
    // The plain action, the two children and the parent.
    ASSERT_EQ(continued.storage->Entities().size(), 4u);
    for (const auto& action : continued.storage->Entities()) {
        const bool plainAction = !action->IsParent() && !action->IsChild();
        const bool returning = action->IsChild() && action->Type() == GameActionType::Return;
        // The return has not begun and must load at 0; the running attack and the parent that
        // mirrors it share 0.5.
        const float expected = plainAction ? 0.625f : returning ? 0.0f : 0.5f;
        EXPECT_EQ(action->Progress(), expected) << action->ToString();
    }
}

// A watch taken between updates (an observer, a first handler) sees the exact current value and
// then every change, as a set from outside does.
TEST(UnwatchedProgress, WatchesAndSetsBetweenUpdatesTakeTheExactValue) {
    GameActionWorld world;
    auto plain = world.factory->Create(1, 1.0f, GameActionType::Cooldown, false);
    auto parent = QuickAttackAndReturn(world);
    world.Step(EighthStep);
    world.Step(EighthStep);

    std::vector<float> plainSeen;
    // Two unwatched frames have passed, so the first entry must already be 2 / 8 = 0.25 and not an
    // older value; the next two frames add 0.375 and 0.5.
    auto plainWatch =
        plain->GetProperty<float>("Progress").Subscribe([&](const float& p) { plainSeen.push_back(p); });
    int parentChanges = 0;
    auto parentWatch = parent->GetProperty("Progress").ValueChanged().Subscribe([&] { ++parentChanges; });
    world.Step(EighthStep);
    world.Step(EighthStep);
    EXPECT_EQ(plainSeen, (std::vector<float>{0.25f, 0.375f, 0.5f}));
    EXPECT_EQ(parentChanges, 2);
    plainWatch.Dispose();
    parentWatch.Dispose();

    // Brings the attack to 0.625 unobserved, so the set to 0.25 goes backwards and the parent has
    // to follow it down.
    world.Step(EighthStep);  // nobody watches again
    auto attack = parent->InnerActions()[0];
    attack->SetProgress(0.25f);
    EXPECT_EQ(parent->Progress(), 0.25f) << "the composite takes a value set from outside";
    std::vector<float> parentSeen;
    auto again =
        parent->GetProperty<float>("Progress").Subscribe([&](const float& p) { parentSeen.push_back(p); });
    world.Step(EighthStep);
    EXPECT_EQ(parentSeen, (std::vector<float>{0.25f, 0.375f}));
    // Six frames of 0.125; setting the attack left the plain action alone.
    EXPECT_EQ(plain->Progress(), 0.75f);
}

// A child that ran ahead on its own is followed from its current value once its composite reaches it.
TEST(UnwatchedProgress, AChildRunningAloneIsFollowedOnceItsCompositeReachesIt) {
    GameActionWorld world;
    auto parent = QuickAttackAndReturn(world);
    auto attack = parent->InnerActions()[0];
    auto ret = parent->InnerActions()[1];
    ret->SetIsActive(true);  // runs ahead on its own
    world.Step(EighthStep);
    world.Step(EighthStep);
    // The handover takes the return's current value, 2 / 8 = 0.25, and does not put the child back
    // to 0.
    attack->SetProgress(1.0f);
    EXPECT_EQ(parent->Progress(), 0.25f) << "the composite moved on to its next child";
    // One frame adds 0.125 once: being followed must not advance the child a second time.
    world.Step(EighthStep);
    EXPECT_EQ(ret->Progress(), 0.375f);
    EXPECT_EQ(parent->Progress(), 0.375f);
}

}  // namespace
