/*
 * Forwards availability queries and change notifications to a wrapped command, while both forms of
 * Execute are empty. It keeps no state of its own, so its answers are those the wrapped command
 * gives at that moment.
 */
#pragma once

#include <memory>
#include <utility>

#include "GameActions/IGlobeActionCommand.h"

namespace Quorvel::GameActions {

// Hands out a command's availability without its effect: everything but Execute goes to
// the wrapped command; Execute does nothing.
class EmptyExecuteGlobeActionCommandDecorator final : public IGlobeActionCommand {
public:
    // The wrapped command must not be null, as it is used without a check.
    explicit EmptyExecuteGlobeActionCommandDecorator(std::shared_ptr<IGlobeActionCommand> wrapped)
        : wrapped_(std::move(wrapped)) {}

    bool IsAvailable() override { return wrapped_->IsAvailable(); }
    bool CanExecute() override { return wrapped_->CanExecute(); }
    bool CanExecute(GlobeActionPayload payload) override { return wrapped_->CanExecute(payload); }
    void Execute() override {}
    void Execute(GlobeActionPayload) override {}
    // The returned id belongs to the wrapped command, and so does the handler.
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification handler) override {
        return wrapped_->SubscribeCanExecuteChanged(std::move(handler));
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId id) override {
        wrapped_->UnsubscribeCanExecuteChanged(id);
    }
    // Also reaches handlers that were subscribed to the wrapped command directly.
    void NotifyCanExecuteChanged() override { wrapped_->NotifyCanExecuteChanged(); }

private:
    std::shared_ptr<IGlobeActionCommand> wrapped_;
};

}  // namespace Quorvel::GameActions
