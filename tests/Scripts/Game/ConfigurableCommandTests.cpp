/*
 * Checks commands built from two callables, an action and an optional condition. Execute asks the
 * condition itself and skips the action on a refusal, so a caller need not ask CanExecute first;
 * without a condition the action runs. The typed variant also lends its argument to the condition
 * through CurrentValue for as long as the call lasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hotkeys/ConfigurableCommand.h"

namespace Quorvel::Hotkeys {
namespace {

TEST(ConfigurableCommand, RunsItsActionOnlyWhileItsConditionHolds) {
    int runs = 0;
    ConfigurableCommand always([&] { ++runs; });
    EXPECT_TRUE(always.CanExecute());
    always.Execute();
    EXPECT_EQ(runs, 1);

    bool allowed = false;
    ConfigurableCommand guarded([&] { ++runs; }, [&] { return allowed; });
    guarded.Execute();
    EXPECT_EQ(runs, 1);
    allowed = true;
    guarded.Execute();
    EXPECT_EQ(runs, 2);

    // The command never tells of a changed condition by itself; its owner does.
    int notified = 0;
    guarded.SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++notified; });
    allowed = false;
    EXPECT_EQ(notified, 0);
    guarded.NotifyCanExecuteChanged();
    EXPECT_EQ(notified, 1);
}

TEST(ConfigurableCommandOf, PassesTheArgumentWhichIsVisibleOnlyDuringTheCall) {
    std::vector<int> received;
    ConfigurableCommandOf<int>* self = nullptr;
    std::vector<int> seenByCondition;
    bool allowed = true;
    ConfigurableCommandOf<int> command([&](int value) { received.push_back(value); },
                                       [&] {
                                           seenByCondition.push_back(self->CurrentValue());
                                           return allowed;
                                       });
    // The condition reads the command through this pointer, so it must be set before the first
    // CanExecute or Execute.
    self = &command;

    command.Execute(7);
    EXPECT_EQ(received, std::vector<int>{7});
    EXPECT_EQ(command.CurrentValue(), 0);
    allowed = false;
    EXPECT_FALSE(command.CanExecute(9));
    command.Execute(11);
    EXPECT_EQ(received, std::vector<int>{7});
    EXPECT_EQ(command.CurrentValue(), 0);
    // Each call asks once: 7 ran, 9 was just asked about, 11 was refused.
    EXPECT_EQ(seenByCondition, (std::vector<int>{7, 9, 11}));
}

}  // namespace
}  // namespace Quorvel::Hotkeys
