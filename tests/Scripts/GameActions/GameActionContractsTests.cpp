/*
 * Pins down small contracts around game actions: when state subscriptions call back, which view
 * call a state leads to, which symbol a type gets and what a command decorator passes on. The
 * subscription test runs on actions from a test world. The others need no world and use tables of
 * cases or doubles that record what reached them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameActionWorld.h"
#include "GameActions/EmptyExecuteGlobeActionCommandDecorator.h"
#include "GameActions/GameActionExtensions.h"
#include "GameActions/GameActionTypeExtensions.h"
#include "mvrp/Command/Command.h"

namespace {

using namespace Quorvel::GameActions;
using Quorvel::Testing::GameActionWorld;

TEST(GameActionExtensions, SubscribeToStateCallsAtOnceAndOnEveryMatchingValue) {
    GameActionWorld world;
    auto action = world.factory->Create(1, 1.0f, GameActionType::Attack, false);
    std::vector<std::string> seen;
    // The comparison is written as 1 or 0, so the text also proves that the handler receives the
    // very action it was subscribed to.
    auto started = GameActionExtensions::SubscribeToState(
        *action, GameActionState::Started,
        [&](IGameAction& a) { seen.push_back("started " + std::to_string(a.Id() == action->Id())); });
    // The action is Started now, which is not in this list, so the subscription stays silent until
    // the first pause.
    auto finished = GameActionExtensions::SubscribeToState(
        *action, std::vector<GameActionState>{GameActionState::Paused, GameActionState::Cancelled},
        [&](IGameAction&) { seen.push_back("paused or cancelled"); });
    EXPECT_EQ(seen, std::vector<std::string>{"started 1"});

    action->Pause(true);
    action->Pause(false);
    action->Interrupt();
    EXPECT_EQ(seen, (std::vector<std::string>{"started 1", "paused or cancelled", "started 1",
                                              "paused or cancelled"}));

    started.Dispose();
    auto completed = world.factory->Create(1, 0.0f, GameActionType::Attack, false);
    // Completes the action without a frame being stepped, so the subscription that follows comes
    // after the event.
    completed->SetProgress(1.0f);
    int calls = 0;
    auto late = GameActionExtensions::SubscribeToStateCompleted(*completed, [&](IGameAction&) { ++calls; });
    EXPECT_EQ(calls, 1) << "an action already completed calls back at once";
}

struct RecordingView final : IGameActionView {
    std::vector<std::string> calls;
    void OnStarted() override { calls.push_back("started"); }
    // Recorded although no case expects it, so a state that led to a progress call would show up
    // in the comparison.
    void OnProgress(float) override { calls.push_back("progress"); }
    void OnCompleted() override { calls.push_back("completed"); }
    void OnInterrupted() override { calls.push_back("interrupted"); }
};

TEST(GameActionExtensions, ReactToStateChangeMapsStatesToTheView) {
    const std::vector<std::pair<GameActionState, std::vector<std::string>>> cases{
        {GameActionState::Started, {"started"}},
        {GameActionState::Completed, {"completed"}},
        {GameActionState::Cancelled, {"interrupted"}},
        {GameActionState::Paused, {}},
    };
    for (const auto& [state, expected] : cases) {
        // A new view for each case keeps the calls of one state out of the next comparison.
        RecordingView view;
        GameActionExtensions::ReactToStateChange(view, state);
        EXPECT_EQ(view.calls, expected) << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(state);
    }
    RecordingView view;
    // Paused is accepted without a view call, whereas a value that is no known state throws; the
    // two must not end in one silent default.
    EXPECT_THROW(GameActionExtensions::ReactToStateChange(view, static_cast<GameActionState>(4)),
                 std::out_of_range);
}

// The type is compared as a whole, not flag by flag: Attack gives M and Expand gives E, yet their
// combination gives the blank, as do types without a symbol.
TEST(GameActionTypeExtensions, SymbolsOfTheNationActivities) {
    const std::vector<std::pair<GameActionType, std::string>> cases{
        {GameActionType::Attack, "M"},      {GameActionType::Construct, "M"},
        {GameActionType::Deconstruct, "M"}, {GameActionType::Defend, "M"},
        {GameActionType::Cooldown, "M"},    {GameActionType::Research, "R"},
        {GameActionType::Expand, "E"},      {GameActionType::Stun, " "},
        {GameActionType::Composite, " "},   {GameActionType::Attack | GameActionType::Expand, " "},
    };
    for (const auto& [type, glyph] : cases) {
        EXPECT_EQ(GameActionTypeExtensions::GetSymbol(type), glyph)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type);
    }
}

// CanExecute without arguments judges the payload held in Value, so x = 1 passes and x = -1 fails.
// The using declaration keeps the other overloads of the base visible, which the override would
// otherwise hide.
class AimedCommand final : public Quor::MVRP::Command::CommandOf<GlobeActionPayload, IGlobeActionCommand> {
public:
    using CommandOf::CanExecute;
    bool IsAvailable() override { return available; }
    bool CanExecute() override { return Value.Target.x > 0.0f; }
    void NotifyCanExecuteChanged() override { CommandOf::NotifyCanExecuteChanged(); }
    bool available = true;
    int executed = 0;

protected:
    void ExecuteImpl() override { ++executed; }
};

TEST(EmptyExecuteGlobeActionCommandDecorator, ForwardsEverythingButExecution) {
    auto inner = std::make_shared<AimedCommand>();
    EmptyExecuteGlobeActionCommandDecorator decorator(inner);
    int notified = 0;
    auto id = decorator.SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++notified; });

    EXPECT_TRUE(decorator.CanExecute(GlobeActionPayload{{1.0f, 0.0f, 0.0f}}));
    EXPECT_FALSE(decorator.CanExecute(GlobeActionPayload{{-1.0f, 0.0f, 0.0f}}));
    inner->available = false;
    EXPECT_FALSE(decorator.IsAvailable());
    // Both forms of Execute, with a payload and without, must stop at the decorator.
    decorator.Execute(GlobeActionPayload{{1.0f, 0.0f, 0.0f}});
    decorator.Execute();
    EXPECT_EQ(inner->executed, 0);
    decorator.NotifyCanExecuteChanged();
    EXPECT_EQ(notified, 1);
    decorator.UnsubscribeCanExecuteChanged(id);
    // Raised on the inner command this time, to show that the handler is no longer reached from
    // there either.
    inner->NotifyCanExecuteChanged();
    EXPECT_EQ(notified, 1);

    // A direct call does run, even with available still false, so the zero above is the
    // decorator's doing.
    inner->Execute(GlobeActionPayload{{1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(inner->executed, 1);
}

}  // namespace
