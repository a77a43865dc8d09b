/*
 * Tests commands and their binding to buttons, using small commands that count or record their
 * runs. Execute asks CanExecute first and then runs ExecuteImpl; a command with a parameter
 * exposes it as Value during both. A view connects a command to a button under a label, and a fake
 * button triggers the click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "mvrp/Command/Command.h"
#include "mvrp/View/UIView.h"
#include "reactive/Event.h"

using namespace Quor::MVRP::Command;
using Quor::MVRP::Exceptions::QuorMVRPException;
using Quor::MVRP::View::IButton;
using Quor::MVRP::View::UIView;

namespace {

class Toggle final : public Command {
public:
    bool allowed = false;
    int runs = 0;
    bool CanExecute() override { return allowed; }
    // Sets the flag before notifying, so a listener that asks CanExecute already gets true.
    // Writing the flag directly sends no notification.
    void Allow() {
        allowed = true;
        NotifyCanExecuteChanged();
    }

protected:
    void ExecuteImpl() override { ++runs; }
};

class Recorder final : public CommandOf<int> {
public:
    std::vector<int> seenInCanExecute, seenInExecute, valueAfterInner;
    bool reenter = false;
    bool fail = false;
    using CommandOf<int>::CanExecute;
    bool CanExecute() override {
        seenInCanExecute.push_back(Value);
        return true;
    }

protected:
    void ExecuteImpl() override {
        seenInExecute.push_back(Value);
        if (fail) {
            throw std::runtime_error("failed");
        }
        if (reenter) {
            // Cleared before the inner call, so the command re-enters itself once and not without
            // end.
            reenter = false;
            CommandOf<int>::Execute(9);
            valueAfterInner.push_back(Value);
        }
    }

public:
    int CurrentValue() const { return Value; }
};

class FakeButton final : public IButton {
public:
    Quor::Reactive::HandlerId AddClickListener(std::function<void()> l) override {
        return clicked.Add(std::move(l));
    }
    void RemoveClickListener(Quor::Reactive::HandlerId id) override { clicked.Remove(id); }
    void Click() { clicked.Raise(); }
    Quor::Reactive::Event<> clicked;
};

class TestView final : public UIView {};

}  // namespace

TEST(Command, RunsOnlyWhenItCanAndNotifiesChanges) {
    Toggle t;
    int notified = 0;
    (void)t.SubscribeCanExecuteChanged([&](ICommand& c) {
        ++notified;
        EXPECT_TRUE(c.CanExecute());
    });
    t.Execute();
    EXPECT_EQ(t.runs, 0);
    EXPECT_EQ(notified, 0);
    t.Allow();
    t.Execute();
    EXPECT_EQ(t.runs, 1);
    // The single notification comes from Allow; neither call to Execute adds one.
    EXPECT_EQ(notified, 1);
}

TEST(CommandOf, ValueHoldsTheParameterOnlyDuringTheCall) {
    Recorder r;
    r.Execute(5);
    EXPECT_TRUE(r.CanExecute(6));
    EXPECT_EQ(r.seenInCanExecute, (std::vector<int>{5, 6}));
    EXPECT_EQ(r.seenInExecute, (std::vector<int>{5}));
    // Value is back to 0 once a call ends normally.
    EXPECT_EQ(r.CurrentValue(), 0);

    r.reenter = true;
    r.Execute(3);
    // The inner call with 9 resets Value when it ends, so the outer call, started with 3, finds 0
    // afterwards.
    EXPECT_EQ(r.valueAfterInner, (std::vector<int>{0}));

    r.fail = true;
    EXPECT_THROW(r.Execute(4), std::runtime_error);
    // A throw from ExecuteImpl skips the reset, so the 4 remains.
    EXPECT_EQ(r.CurrentValue(), 4);
}

TEST(UIView, ButtonRunsItsCommandOnlyWhenItCanAndLabelsAreUnique) {
    TestView view;
    FakeButton button;
    Toggle t;
    view.AddCommandToButton(button, "fire", t);
    button.Click();
    EXPECT_EQ(t.runs, 0);
    // Changed without a notification, so the click must ask the command at that moment.
    t.allowed = true;
    button.Click();
    EXPECT_EQ(t.runs, 1);

    Toggle other;
    EXPECT_THROW(view.AddCommandToButton(button, "fire", other), QuorMVRPException);
    button.Click();
    // The rejected binding leaves the first one in place, and the click still runs it.
    EXPECT_EQ(t.runs, 2);
    EXPECT_EQ(other.runs, 0);

    view.RemoveCommandFromButton(button, "fire");
    button.Click();
    EXPECT_EQ(t.runs, 2);
    // Removing an unknown label does nothing, and a removed label can be used again.
    view.RemoveCommandFromButton(button, "missing");
    view.AddCommandToButton(button, "fire", other);
}
