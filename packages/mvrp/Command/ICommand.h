#pragma once

#include <functional>

#include "reactive/Fwd.h"

namespace Quor::MVRP::Command {

class ICommand;
// Told that a command's executability may have changed; ask CanExecute again.
using CommandChangeNotification = std::function<void(ICommand&)>;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual Reactive::HandlerId SubscribeCanExecuteChanged(CommandChangeNotification handler) = 0;
    virtual void UnsubscribeCanExecuteChanged(Reactive::HandlerId id) = 0;
    virtual void Execute() = 0;
    virtual bool CanExecute() = 0;
};

// A command that takes a parameter.
template <class TParam>
class ICommandOf : public ICommand {
public:
    virtual void Execute(TParam param) = 0;
    virtual bool CanExecute(TParam param) = 0;
    using ICommand::CanExecute;
    using ICommand::Execute;
};

// A command whose change subscription the command manages itself.
class IValidatingCommand : public ICommand {
public:
    virtual Reactive::HandlerId SubscribeToCanExecuteChanged(CommandChangeNotification subscription) = 0;
    virtual void UnsubscribeFromCanExecuteChanged(Reactive::HandlerId subscription) = 0;
};

}  // namespace Quor::MVRP::Command
