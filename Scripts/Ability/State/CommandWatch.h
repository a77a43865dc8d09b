/*
 * Keeps at most one subscription to a command's CanExecuteChanged: Start stores the command with
 * the handler id it gets back, and End returns that id to the same command, which the shared
 * pointer keeps alive until then.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::Ability::State {

// A handler on a command's CanExecuteChanged that ends with this object (or on End).
class CommandWatch {
public:
    CommandWatch() = default;
    // A copy would hold the same id and unsubscribe it a second time.
    CommandWatch(const CommandWatch&) = delete;
    CommandWatch& operator=(const CommandWatch&) = delete;
    ~CommandWatch() { End(); }

    void Start(std::shared_ptr<Quor::MVRP::Command::ICommand> command, std::function<void()> onChanged) {
        End();
        if (!command) {
            return;
        }
        command_ = std::move(command);
        id_ = command_->SubscribeCanExecuteChanged(
            [onChanged = std::move(onChanged)](Quor::MVRP::Command::ICommand&) { onChanged(); });
    }
    void End() {
        // Emptying command_ first makes a repeated End() do nothing.
        if (auto command = std::exchange(command_, nullptr)) {
            command->UnsubscribeCanExecuteChanged(id_);
        }
    }
    bool Active() const { return command_ != nullptr; }

private:
    std::shared_ptr<Quor::MVRP::Command::ICommand> command_;
    Quor::Reactive::HandlerId id_ = 0;
};

}  // namespace Quorvel::Ability::State
