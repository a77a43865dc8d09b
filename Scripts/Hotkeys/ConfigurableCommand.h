#pragma once

#include <functional>
#include <utility>

#include "mvrp/Command/Command.h"

namespace Quorvel::Hotkeys {

// A command made of an action and an optional condition (for buttons and hotkeys).
class ConfigurableCommand final : public Quor::MVRP::Command::Command {
public:
    explicit ConfigurableCommand(std::function<void()> action, std::function<bool()> condition = nullptr)
        : _action(std::move(action)), _condition(std::move(condition)) {}
    bool CanExecute() override { return !_condition || _condition(); }

protected:
    void ExecuteImpl() override {
        if (_action) {
            _action();
        }
    }

private:
    std::function<void()> _action;
    std::function<bool()> _condition;
};

}  // namespace Quorvel::Hotkeys
