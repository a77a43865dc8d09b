#pragma once

#include <functional>
#include <utility>

#include "mvrp/Command/Command.h"

namespace Quorvel::Hotkeys {

// A command made of an action and an optional condition (for buttons and hotkeys). It never
// raises CanExecuteChanged by itself: whoever owns a condition that can change notifies.
class ConfigurableCommand final : public Quor::MVRP::Command::Command {
public:
    explicit ConfigurableCommand(std::function<void()> action, std::function<bool()> condition = nullptr)
        : action_(std::move(action)), condition_(std::move(condition)) {}
    bool CanExecute() override { return !condition_ || condition_(); }
    using Quor::MVRP::Command::Command::NotifyCanExecuteChanged;

protected:
    void ExecuteImpl() override {
        if (action_) {
            action_();
        }
    }

private:
    std::function<void()> action_;
    std::function<bool()> condition_;
};

// The same with one argument: the action receives it, the condition does not see it.
template <class TParam>
class ConfigurableCommandOf final : public Quor::MVRP::Command::CommandOf<TParam> {
    using Base = Quor::MVRP::Command::CommandOf<TParam>;

public:
    explicit ConfigurableCommandOf(std::function<void(TParam)> action,
                                   std::function<bool()> condition = nullptr)
        : action_(std::move(action)), condition_(std::move(condition)) {}
    bool CanExecute() override { return !condition_ || condition_(); }
    using Base::CanExecute;
    using Base::NotifyCanExecuteChanged;

    // The argument of the call in progress (the type's default between calls).
    const TParam& CurrentValue() const { return this->Value; }

protected:
    void ExecuteImpl() override {
        if (action_) {
            action_(this->Value);
        }
    }

private:
    std::function<void(TParam)> action_;
    std::function<bool()> condition_;
};

}  // namespace Quorvel::Hotkeys
